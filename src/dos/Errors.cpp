/*
 * Folds the many host errno values into a few DOS numbers; writing decides only for values without
 * a case of their own.
 */
#include "dos/Errors.h"

#include <cerrno>

namespace dos {

int ErrorFromErrno(int hostErrno, bool writing) {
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
      // EIO, for example, lands here: 101 when writing, 100 when reading.
      return writing ? DiskWriteError : DiskReadError;
  }
}

}  // namespace dos
