// TEMPORARY: a plain stand-in for the DOS services that the data layer
// calls, so that it can be built and tested before the real dos/*.cpp
// land. Drop this file when they do.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "dos/Errors.h"
#include "dos/File.h"

namespace fs = std::filesystem;

namespace dos {

namespace {

// 'A' or 'a' gives 0 and 'Z' gives 25. The result is used unchecked as an array index, so callers
// must pass a letter.
int DriveIndex(char drive) { return std::toupper(static_cast<unsigned char>(drive)) - 'A'; }

bool HasDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

// Splits at either slash and drops empty parts: "\RA\\MENUS\" gives RA and MENUS. "." and ".."
// come through as parts; Absolute resolves them.
std::vector<std::string> Components(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

}  // namespace

// The direction matters for ENOENT (path not found when writing, file not found when reading) and
// for codes without a case of their own, which become a general write or read error.
int ErrorFromErrno(int hostErrno, bool writing) {
  switch (hostErrno) {
    case ENOENT:
      return writing ? PathNotFound : FileNotFound;
    case ENOTDIR:
      return PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:
      return AccessDenied;
    case EMFILE:
    case ENFILE:
      return TooManyOpenFiles;
    case EROFS:
      return WriteProtected;
    case ENOSPC:
      return DiskWriteError;
    default:
      return writing ? DiskWriteError : DiskReadError;
  }
}

// The exact spelling wins; otherwise the first directory entry that matches without regard to case
// is returned, in the host's spelling. A directory that cannot be read gives nullopt, just like a
// missing name.
std::optional<std::string> FindNameNoCase(const fs::path& dir, std::string_view name) {
  std::error_code ec;
  if (fs::exists(dir / std::string(name), ec)) return std::string(name);
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string wanted = lower(std::string(name));
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string found = it->path().filename().string();
    if (lower(found) == wanted) return found;
  }
  return std::nullopt;
}

Drives::Drives() {
  // Index 25 is Z:, mapped to the host's root, so that a host path outside the other mappings can
  // still be reached.
  map_[25] = fs::path("/");
  for (auto& dir : cwd_) dir = "\\";
}

void Drives::Map(char drive, const fs::path& hostDir) { map_[DriveIndex(drive)] = hostDir; }
bool Drives::IsMapped(char drive) const { return map_[DriveIndex(drive)].has_value(); }
std::optional<fs::path> Drives::MappingOf(char drive) const { return map_[DriveIndex(drive)]; }

// Makes the drive with the longest root that holds hostDir current. With C: on /srv/bbs, a start
// in /srv/bbs/RA/MENUS gives C: and the directory "\RA\MENUS". AutoMapFor later searches from the
// directory stored here, so this call comes first.
void Drives::SetStart(const fs::path& hostDir) {
  std::error_code ec;
  startHost_ = fs::weakly_canonical(hostDir, ec);
  size_t best = 0;
  int bestDrive = 25;
  fs::path bestRest;
  for (int d = 0; d < 26; ++d) {
    if (!map_[d]) continue;
    fs::path root = fs::weakly_canonical(*map_[d], ec);
    fs::path rest = startHost_.lexically_relative(root);
    // A relative path that begins with ".." leads out of this drive's root, so the drive does not
    // hold the start directory.
    if (rest.empty() || *rest.begin() == "..") continue;
    // Of two drives with equally long roots the later letter wins.
    if (root.string().size() >= best) {
      best = root.string().size();
      bestDrive = d;
      bestRest = rest;
    }
  }
  currentDrive_ = static_cast<char>('A' + bestDrive);
  std::string dir;
  for (const auto& part : bestRest)
    if (part != ".") dir += "\\" + part.string();
  cwd_[bestDrive] = dir.empty() ? "\\" : dir;
}

// Climbs from the start directory to the host's root and maps the drive to the first directory
// under which the whole path exists. For D:\RA\MENUS, when a start in /srv/bbs/RA/MENUS finds it
// only below /srv/bbs, D: becomes /srv/bbs. If nothing fits, the drive stays unmapped.
void Drives::AutoMapFor(std::string_view dosPath) {
  if (!HasDrive(dosPath) || IsMapped(dosPath[0])) return;
  std::string_view rest = dosPath.substr(2);
  // A path without a leading slash depends on the drive's current directory and so cannot show
  // where its root lies.
  if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) return;
  for (fs::path dir = startHost_;; dir = dir.parent_path()) {
    fs::path probe = dir;
    bool found = true;
    for (const auto& part : Components(rest)) {
      auto name = FindNameNoCase(probe, part);
      if (!name) {
        found = false;
        break;
      }
      probe /= *name;
    }
    if (found) {
      Map(dosPath[0], dir);
      return;
    }
    // The root is its own parent, which ends the climb.
    if (dir == dir.parent_path()) return;
  }
}

std::string Drives::CurrentDirectory() const { return CurrentDirectoryOf(currentDrive_); }

std::string Drives::CurrentDirectoryOf(char drive) const {
  return std::string(1, static_cast<char>(std::toupper(drive))) + ":" + cwd_[DriveIndex(drive)];
}

// Works on the text alone, without asking the disk. With \RA current on C:, "..\FILES\.\A.TXT"
// becomes "C:\FILES\A.TXT"; ".." at the root stays there. A drive letter without a slash, as in
// "D:X", starts from that drive's own current directory.
std::string Drives::Absolute(std::string_view dosPath) const {
  char drive = currentDrive_;
  if (HasDrive(dosPath)) {
    drive = static_cast<char>(std::toupper(static_cast<unsigned char>(dosPath[0])));
    dosPath.remove_prefix(2);
  }
  std::vector<std::string> parts;
  if (dosPath.empty() || (dosPath[0] != '\\' && dosPath[0] != '/'))
    parts = Components(cwd_[DriveIndex(drive)]);
  for (const auto& part : Components(dosPath)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string result(1, drive);
  result += ":";
  if (parts.empty()) return result + "\\";
  for (const auto& part : parts) result += "\\" + part;
  return result;
}

int Drives::ToHost(std::string_view dosPath, fs::path& host) const {
  std::string absolute = Absolute(dosPath);
  auto root = map_[DriveIndex(absolute[0])];
  if (!root) return InvalidDrive;
  host = *root;
  for (const auto& part : Components(std::string_view(absolute).substr(2))) {
    auto name = FindNameNoCase(host, part);
    // A part not found on disk is kept as typed, so a file still to be created gets a host path.
    // Ok therefore does not mean that the file exists.
    host /= name ? *name : part;
  }
  return Ok;
}

int Drives::ChangeDirectory(std::string_view dosPath) {
  if (dosPath.empty()) return Ok;
  // A bare "D:" only switches the drive; the directory remembered for it stays.
  if (dosPath.size() == 2 && HasDrive(dosPath)) {
    if (!IsMapped(dosPath[0])) return InvalidDrive;
    currentDrive_ = static_cast<char>(std::toupper(static_cast<unsigned char>(dosPath[0])));
    return Ok;
  }
  std::string absolute = Absolute(dosPath);
  fs::path host;
  if (int err = ToHost(absolute, host)) return err;
  std::error_code ec;
  if (!fs::is_directory(host, ec)) return PathNotFound;
  // The drive and its directory change only after every check has passed, so a failed call leaves
  // both as they were.
  currentDrive_ = absolute[0];
  std::string rest = absolute.substr(2);
  cwd_[DriveIndex(currentDrive_)] = rest;
  return Ok;
}

int Drives::MakeDirectory(std::string_view dosPath) {
  fs::path host;
  if (int err = ToHost(dosPath, host)) return err;
  std::error_code ec;
  // create_directory returns false without an error when the directory is already there; that
  // becomes AccessDenied. Only the last level is made, so the parent must exist.
  if (!fs::create_directory(host, ec)) return ec ? ErrorFromErrno(ec.value(), true) : AccessDenied;
  return Ok;
}

// The descriptor has one owner: -1 in the source keeps its destructor from closing what this
// object now holds.
File::File(File&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}
File::~File() {
  if (fd_ >= 0) ::close(fd_);
}

int File::Open(const Drives& drives, std::string_view dosName, OpenMode mode) {
  fs::path host;
  if (int err = drives.ToHost(dosName, host)) return err;
  int flags = O_RDONLY;
  if (mode == OpenMode::Create) flags = O_WRONLY | O_CREAT | O_TRUNC;
  if (mode == OpenMode::ReadWrite) flags = O_RDWR;
  if (mode == OpenMode::Append) flags = O_WRONLY | O_CREAT | O_APPEND;
  int fd = ::open(host.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) return ErrorFromErrno(errno, mode != OpenMode::Read);
  // The host lets a directory be opened for reading, so it is turned away here with the error that
  // EISDIR gives when writing.
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return AccessDenied;
  }
  fd_ = fd;
  return Ok;
}

// Repeats short reads until n bytes are in or the file ends, so a count below n with Ok means the
// end of the file. got is set only on success.
int File::Read(void* buffer, size_t n, size_t* got) {
  size_t total = 0;
  auto* out = static_cast<uint8_t*>(buffer);
  while (total < n) {
    ssize_t r = ::read(fd_, out + total, n - total);
    if (r < 0) {
      if (errno == EINTR) continue;
      return ErrorFromErrno(errno, false);
    }
    if (r == 0) break;
    total += static_cast<size_t>(r);
  }
  *got = total;
  return Ok;
}

int File::ReadExact(void* buffer, size_t n) {
  size_t got = 0;
  if (int err = Read(buffer, n, &got)) return err;
  // A file that ends early is an error here, unlike in Read.
  return got == n ? Ok : DiskReadError;
}

// The host may take only part of the bytes; the loop goes on with the rest, and a call interrupted
// by a signal is repeated.
int File::Write(const void* buffer, size_t n) {
  const auto* in = static_cast<const uint8_t*>(buffer);
  while (n > 0) {
    ssize_t w = ::write(fd_, in, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return ErrorFromErrno(errno, true);
    }
    in += w;
    n -= static_cast<size_t>(w);
  }
  return Ok;
}

int File::Close() {
  if (fd_ < 0) return Ok;
  int r = ::close(fd_);
  // Forgotten even when close reports an error, so neither a second Close nor the destructor
  // closes the number again.
  fd_ = -1;
  return r == 0 ? Ok : ErrorFromErrno(errno, true);
}

// The end of the file is not an error: got turns false, also when only part of a last record is
// left. The span must have room for recordSize_ bytes.
int RecordFile::ReadRecord(std::span<uint8_t> record, bool* got) {
  size_t n = 0;
  if (int err = file_.Read(record.data(), recordSize_, &n)) return err;
  *got = n == recordSize_;
  return Ok;
}

int RecordFile::WriteRecord(std::span<const uint8_t> record) {
  return file_.Write(record.data(), recordSize_);
}

// Loads the whole file at once; ReadLine and Eof then work on buffer_ alone.
int TextFile::OpenRead(const Drives& drives, std::string_view dosName) {
  if (int err = file_.Open(drives, dosName, OpenMode::Read)) return err;
  buffer_.clear();
  uint8_t chunk[4096];
  for (;;) {
    size_t got = 0;
    if (int err = file_.Read(chunk, sizeof chunk, &got)) return err;
    if (got == 0) break;
    buffer_.insert(buffer_.end(), chunk, chunk + got);
  }
  // Text ends at the first Ctrl-Z (26); without one, find returns the end and nothing is erased.
  auto ctrlZ = std::find(buffer_.begin(), buffer_.end(), uint8_t{26});
  buffer_.erase(ctrlZ, buffer_.end());
  pos_ = 0;
  ended_ = true;
  writing_ = false;
  return Ok;
}

bool TextFile::Eof() { return pos_ >= buffer_.size(); }

// A line ends at LF or CR LF; a CR alone is kept as text. Characters past maxLength are consumed
// but dropped: with 3, "ABCDE" gives "ABC" and the next call starts on the next line. At the end
// of the text it returns an empty line and Ok, so callers must ask Eof.
int TextFile::ReadLine(std::string& line, size_t maxLength) {
  line.clear();
  while (pos_ < buffer_.size()) {
    uint8_t c = buffer_[pos_++];
    if (c == '\n') break;
    if (c == '\r' && pos_ < buffer_.size() && buffer_[pos_] == '\n') {
      ++pos_;
      break;
    }
    if (line.size() < maxLength) line += static_cast<char>(c);
  }
  return Ok;
}

int TextFile::Close() { return file_.Close(); }

// Tests by opening for reading, so a directory or an unreadable file counts as not there.
bool FileExists(const Drives& drives, std::string_view dosName) {
  File file;
  return file.Open(drives, dosName, OpenMode::Read) == Ok;
}

int ReadWholeFile(const Drives& drives, std::string_view dosName, std::vector<uint8_t>& bytes,
                  size_t maxBytes) {
  File file;
  if (int err = file.Open(drives, dosName, OpenMode::Read)) return err;
  bytes.clear();
  uint8_t chunk[4096];
  while (bytes.size() < maxBytes) {
    size_t got = 0;
    // Never asks for more than the limit leaves: with maxBytes 5000 the reads want 4096, then 904.
    // A longer file is cut there and the result is still Ok.
    size_t want = std::min(sizeof chunk, maxBytes - bytes.size());
    if (int err = file.Read(chunk, want, &got)) return err;
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return file.Close();
}

// Writes a temporary file beside the target and renames it over the target at the end, so a
// failure before that leaves the old file untouched.
int SaveFileSafely(const Drives& drives, std::string_view dosName, std::span<const uint8_t> bytes) {
  fs::path target;
  if (int err = drives.ToHost(dosName, target)) return err;
  std::error_code ec;
  if (!fs::is_directory(target.parent_path(), ec)) return PathNotFound;
  fs::path temporary = target;
  temporary += ".~kestrel";
  // O_EXCL refuses a temporary name that already exists; the save then ends before the unlink
  // below, and that file stays.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return ErrorFromErrno(errno, true);
  int err = Ok;
  size_t done = 0;
  while (err == Ok && done < bytes.size()) {
    ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0 && errno != EINTR) err = ErrorFromErrno(errno, true);
    if (w > 0) done += static_cast<size_t>(w);
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete contents.
  if (err == Ok && ::fsync(fd) != 0) err = ErrorFromErrno(errno, true);
  struct stat old {};
  // The new file takes over the old one's permission bits, which the rename would otherwise
  // replace with those from open.
  if (err == Ok && ::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  if (::close(fd) != 0 && err == Ok) err = ErrorFromErrno(errno, true);
  // Both names are in one directory, so rename swaps the file in a single step.
  if (err == Ok && ::rename(temporary.c_str(), target.c_str()) != 0)
    err = ErrorFromErrno(errno, true);
  if (err != Ok) ::unlink(temporary.c_str());
  return err;
}

}  // namespace dos
