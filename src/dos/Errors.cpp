#include "dos/Errors.h"

#include <cerrno>

namespace dos {

std::string_view ErrorMeaning(int code) {
  switch (code) {
    case Ok: return "";
    case FileNotFound: return "file not found";
    case PathNotFound: return "path not found";
    case TooManyOpenFiles: return "too many open files";
    case AccessDenied: return "access denied";
    case InvalidDrive: return "invalid drive";
    case NotSameDevice: return "not the same device";
    case NoMoreFiles: return "no more files";
    case DiskReadError: return "disk read error";
    case DiskWriteError: return "disk write error";
    case FileNotOpen: return "file not open";
    case WriteProtected: return "disk write-protected";
    default: return "unknown error";
  }
}

bool HasMeaning(int code) { return code != Ok && ErrorMeaning(code) != ErrorMeaning(-1); }

std::string_view DosError::Meaning() const { return ErrorMeaning(code_); }

std::string ErrorCodeText(int code) {
  return "Error Code : " + std::to_string(code) + " (" + std::string(ErrorMeaning(code)) + ")";
}

std::string FileErrorText(std::string_view file, int code) { return std::string(file) + ": " + ErrorCodeText(code); }

DosError ErrorFromErrno(int hostErrno, bool writing) {
  switch (hostErrno) {
    case 0:
      return Ok;
    case ENOENT:
      return FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return PathNotFound;
    case EMFILE:
    case ENFILE:
      return TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY:
      return AccessDenied;
    case EXDEV:
      return NotSameDevice;
    case EROFS:
      return WriteProtected;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return DiskWriteError;
    default:
      return writing ? DiskWriteError : DiskReadError;
  }
}

}  // namespace dos
