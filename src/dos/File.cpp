#include "dos/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "dos/Errors.h"
#include "dos/HostNames.h"
#include "dos/SaveInDirectory.h"

namespace fs = std::filesystem;

namespace dos {

namespace {

constexpr uint8_t CtrlZ = 0x1A;

int OpenFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read:
      return O_RDONLY;
    case OpenMode::Create:
      return O_RDWR | O_CREAT | O_TRUNC;
    case OpenMode::ReadWrite:
      return O_RDWR;
    case OpenMode::Append:
      return O_WRONLY | O_CREAT | O_APPEND;
  }
  return O_RDONLY;
}

// The error number of a failed open of a host path.
DosError OpenError(int hostErrno, const fs::path& host, bool writing) {
  if (hostErrno == ENOENT) return MissingError(host);
  return ErrorFromErrno(hostErrno, writing);
}

DosError WriteAll(int fd, const void* buffer, size_t n) {
  const char* p = static_cast<const char*>(buffer);
  while (n > 0) {
    ssize_t done = ::write(fd, p, n);
    if (done < 0) {
      if (errno == EINTR) continue;
      return ErrorFromErrno(errno, true);
    }
    if (done == 0) return DiskWriteError;
    p += done;
    n -= static_cast<size_t>(done);
  }
  return Ok;
}

}  // namespace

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

DosError File::Open(const Drives& drives, std::string_view dosName, OpenMode mode) {
  // A handle opened again lets go of the old file, as under DOS.
  if (fd_ >= 0) IgnoreError(Close());
  fs::path host;
  if (int error = drives.ToHost(dosName, host)) return error;
  bool writing = mode != OpenMode::Read;
  // Directories open for reading on the host; under DOS they are not files.
  // Nor is anything else but a regular file when it is read (a FIFO could
  // block, /dev/zero never ends); a character device (/dev/null, a
  // printer port) may be written.
  auto isFile = [writing](const struct stat& st) {
    return S_ISREG(st.st_mode) || (writing && S_ISCHR(st.st_mode));
  };
  struct stat st;
  if (::stat(host.c_str(), &st) == 0) {
    if (!isFile(st)) return AccessDenied;
    // A file without write permission is read-only, as DOS's attribute
    // was, also for root, whom the host would let through.
    if (writing && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0) return AccessDenied;
  }
  // O_NONBLOCK, and the test again on what was opened: a FIFO put in the
  // file's place meanwhile must not hang Kestrel in open either.
  int fd;
  do {
    fd = ::open(host.c_str(), OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return OpenError(errno, host, writing);
  if (::fstat(fd, &st) != 0 || !isFile(st)) {
    ::close(fd);
    return AccessDenied;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
  return Ok;
}

DosError File::Read(void* buffer, size_t n, size_t* got) {
  if (got) *got = 0;
  if (fd_ < 0) return FileNotOpen;
  char* p = static_cast<char*>(buffer);
  size_t total = 0;
  while (total < n) {
    ssize_t done = ::read(fd_, p + total, n - total);
    if (done < 0) {
      if (errno == EINTR) continue;
      if (got) *got = total;
      return ErrorFromErrno(errno, false);
    }
    if (done == 0) break;
    total += static_cast<size_t>(done);
  }
  if (got) *got = total;
  return Ok;
}

DosError File::ReadExact(void* buffer, size_t n) {
  size_t got = 0;
  if (int error = Read(buffer, n, &got)) return error;
  return got == n ? Ok : DiskReadError;
}

DosError File::Write(const void* buffer, size_t n) {
  if (fd_ < 0) return FileNotOpen;
  return WriteAll(fd_, buffer, n);
}

DosError File::Seek(uint64_t position) {
  if (fd_ < 0) return FileNotOpen;
  if (::lseek(fd_, static_cast<off_t>(position), SEEK_SET) < 0) return ErrorFromErrno(errno, false);
  return Ok;
}

DosError File::Truncate() {
  if (fd_ < 0) return FileNotOpen;
  off_t here = ::lseek(fd_, 0, SEEK_CUR);
  if (here < 0) return ErrorFromErrno(errno, true);
  if (::ftruncate(fd_, here) != 0) return ErrorFromErrno(errno, true);
  return Ok;
}

DosError File::Size(uint64_t* size) const {
  if (fd_ < 0) return FileNotOpen;
  struct stat st;
  if (::fstat(fd_, &st) != 0) return ErrorFromErrno(errno, false);
  *size = static_cast<uint64_t>(st.st_size);
  return Ok;
}

DosError File::Close() {
  if (fd_ < 0) return FileNotOpen;
  int fd = fd_;
  fd_ = -1;
  // A delayed write error (a full disk on a network file system) shows here.
  if (::close(fd) != 0 && errno != EINTR) return ErrorFromErrno(errno, true);
  return Ok;
}

DosError RecordFile::ReadRecord(std::span<uint8_t> record, bool* got) {
  *got = false;
  if (record.size() < recordSize_) return DiskReadError;
  size_t n = 0;
  if (int error = file_.Read(record.data(), recordSize_, &n)) return error;
  *got = n == recordSize_;
  return Ok;
}

DosError RecordFile::WriteRecord(std::span<const uint8_t> record) {
  if (record.size() >= recordSize_) return file_.Write(record.data(), recordSize_);
  std::vector<uint8_t> padded(record.begin(), record.end());
  padded.resize(recordSize_, 0);
  return file_.Write(padded.data(), padded.size());
}

// --- text files ---

namespace {
constexpr size_t TextChunk = 64 * 1024;
}

TextFile::~TextFile() {
  // Nobody is left to hear of a failure here; Close is the call that reports.
  if (writing_ && !pending_.empty()) IgnoreError(file_.Write(pending_.data(), pending_.size()));
}

// A text file opened again lets go of the old one, as File::Open does.
DosError TextFile::OpenRead(const Drives& drives, std::string_view dosName) {
  if (IsOpen()) IgnoreError(Close());
  filled_ = 0;
  pos_ = 0;
  ended_ = false;
  writing_ = false;
  readError_ = Ok;
  return file_.Open(drives, dosName, OpenMode::Read);
}

DosError TextFile::OpenWrite(const Drives& drives, std::string_view dosName) {
  if (IsOpen()) IgnoreError(Close());
  pending_.clear();
  writing_ = true;
  return file_.Open(drives, dosName, OpenMode::Create);
}

DosError TextFile::OpenAppend(const Drives& drives, std::string_view dosName) {
  if (IsOpen()) IgnoreError(Close());
  pending_.clear();
  writing_ = true;
  // Text written after an end-of-file mark would never be read back, so a
  // Ctrl-Z among the last 128 bytes is cut off first.
  if (FileExists(drives, dosName)) {
    if (int error = file_.Open(drives, dosName, OpenMode::ReadWrite)) return error;
    uint64_t size = 0;
    if (int error = file_.Size(&size)) return error;
    uint64_t from = size > 128 ? size - 128 : 0;
    uint8_t tail[128];
    size_t got = 0;
    if (int error = file_.Seek(from)) return error;
    if (int error = file_.Read(tail, sizeof tail, &got)) return error;
    const void* mark = std::memchr(tail, CtrlZ, got);
    uint64_t end = mark ? from + static_cast<uint64_t>(static_cast<const uint8_t*>(mark) - tail) : size;
    if (int error = file_.Seek(end)) return error;
    if (mark)
      if (int error = file_.Truncate()) return error;
    return Ok;
  }
  return file_.Open(drives, dosName, OpenMode::Append);
}

DosError TextFile::Fill() {
  if (ended_ || readError_) return readError_;
  // Left uninitialised: a short file touches a page of it, not 64 KB.
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<uint8_t[]>(TextChunk);
  size_t got = 0;
  int error = file_.Read(buffer_.get(), TextChunk, &got);
  filled_ = got;
  pos_ = 0;
  if (error) {
    readError_ = error;
    ended_ = true;
    return error;
  }
  // Read stops short only at the end: no second read to learn it.
  if (got < TextChunk) ended_ = true;
  if (const void* mark = std::memchr(buffer_.get(), CtrlZ, filled_)) {
    filled_ = static_cast<size_t>(static_cast<const uint8_t*>(mark) - buffer_.get());
    ended_ = true;
  }
  return Ok;
}

bool TextFile::Eof() {
  if (writing_ || !IsOpen()) return true;
  while (pos_ >= filled_) {
    if (readError_) return false;  // the next ReadLine reports it
    if (ended_) return true;
    IgnoreError(Fill());  // kept in readError_ for the next ReadLine
  }
  return false;
}

DosError TextFile::ReadLine(std::string& line, size_t maxLength) {
  line.clear();
  if (!IsOpen()) return FileNotOpen;
  if (writing_) return DiskReadError;
  // Up to one byte more than kept is collected: the CR of a line that has
  // exactly maxLength characters.
  size_t keep = maxLength + 1, total = 0;
  bool lastWasCr = false;
  for (;;) {
    if (pos_ >= filled_) {
      if (readError_) {
        int error = readError_;
        readError_ = Ok;
        return error;
      }
      if (ended_) break;
      IgnoreError(Fill());  // kept in readError_, returned at the top of the loop
      continue;
    }
    const uint8_t* start = buffer_.get() + pos_;
    size_t available = filled_ - pos_;
    const void* lf = std::memchr(start, '\n', available);
    size_t take = lf ? static_cast<size_t>(static_cast<const uint8_t*>(lf) - start) : available;
    // A "line" with no end in sight (not a text file at all) stops at the
    // cap, and what follows reads as the next line.
    bool capped = take > MaxTextLineBytes - total;
    if (capped) take = MaxTextLineBytes - total;
    if (take > 0) lastWasCr = start[take - 1] == '\r';
    if (line.size() < keep) line.append(reinterpret_cast<const char*>(start), std::min(take, keep - line.size()));
    total += take;
    pos_ += take;
    if (capped) break;
    if (lf) {
      ++pos_;
      break;
    }
  }
  if (lastWasCr && total == line.size()) line.pop_back();
  if (line.size() > maxLength) line.resize(maxLength);
  return Ok;
}

DosError TextFile::Write(std::string_view text) {
  if (!IsOpen()) return FileNotOpen;
  if (!writing_) return DiskWriteError;
  pending_.append(text);
  if (pending_.size() >= TextChunk) {
    int error = file_.Write(pending_.data(), pending_.size());
    pending_.clear();
    return error;
  }
  return Ok;
}

DosError TextFile::WriteLine(std::string_view text) {
  if (int error = Write(text)) return error;
  return Write("\r\n");
}

DosError TextFile::Close() {
  if (!IsOpen()) return FileNotOpen;
  int error = Ok;
  if (writing_ && !pending_.empty()) error = file_.Write(pending_.data(), pending_.size());
  pending_.clear();
  int closeError = file_.Close();
  writing_ = false;
  filled_ = 0;
  pos_ = 0;
  return error ? error : closeError;
}

// --- whole files ---

bool FileExists(const Drives& drives, std::string_view dosName) {
  File file;
  return file.Open(drives, dosName, OpenMode::Read) == Ok;
}

DosError ReadWholeFile(const Drives& drives, std::string_view dosName, std::vector<uint8_t>& bytes,
                       size_t maxBytes) {
  bytes.clear();
  File file;
  if (int error = file.Open(drives, dosName, OpenMode::Read)) return error;
  uint64_t size = 0;
  if (int error = file.Size(&size)) return error;
  size_t chunk = 64 * 1024;
  // Devices and growing files report no useful size; read until the end.
  while (bytes.size() < maxBytes) {
    size_t want = std::min(maxBytes - bytes.size(), size > bytes.size() ? size - bytes.size() : chunk);
    size_t old = bytes.size();
    bytes.resize(old + want);
    size_t got = 0;
    int error = file.Read(bytes.data() + old, want, &got);
    bytes.resize(old + got);
    if (error) return error;
    if (got < want) break;
  }
  return file.Close();
}

std::optional<FilePermissions> PermissionsOf(const Drives& drives, std::string_view dosName) {
  fs::path host;
  if (drives.ToHost(dosName, host) != Ok) return std::nullopt;
  struct stat st;
  if (::stat(host.c_str(), &st) != 0) return std::nullopt;
  return FilePermissions{.mode = st.st_mode & 07777, .owner = st.st_uid, .group = st.st_gid};
}

DosError SaveFileSafely(const Drives& drives, std::string_view dosName, std::span<const uint8_t> bytes,
                        const SaveOptions& options) {
  fs::path host;
  if (int error = drives.ToHost(dosName, host)) return error;
  std::error_code ec;
  if (options.links == SaveLinks::Follow && fs::is_symlink(host, ec)) {
    fs::path target = fs::canonical(host, ec);
    if (!ec) host = target;
  }
  fs::path dir = host.parent_path();
  if (!fs::is_directory(dir, ec)) return PathNotFound;
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return ErrorFromErrno(errno, true);
  const std::string name = host.filename().string();
  DosError error = SaveInDirectory(dirFd, name, bytes, options);
  if (error == Ok) RemoveStaleTemporaries(dirFd, name, TemporaryCandidates(dirFd));
  ::close(dirFd);
  return error;
}

DosError RenameFile(const Drives& drives, std::string_view fromDos, std::string_view toDos) {
  fs::path from, to;
  if (int error = drives.ToHost(fromDos, from)) return error;
  if (int error = drives.ToHost(toDos, to)) return error;
  std::error_code ec;
  if (fs::symlink_status(from, ec).type() == fs::file_type::not_found) return MissingError(from);
  if (!fs::is_directory(to.parent_path(), ec)) return PathNotFound;
  // DOS never renames over an existing name; the host's spelling of the
  // same file (a change of case only) is the exception.
  if (fs::symlink_status(to, ec).type() != fs::file_type::not_found && !fs::equivalent(from, to, ec))
    return AccessDenied;
  if (::rename(from.c_str(), to.c_str()) != 0) return ErrorFromErrno(errno, true);
  return Ok;
}

DosError DeleteFile(const Drives& drives, std::string_view dosName) {
  fs::path host;
  if (int error = drives.ToHost(dosName, host)) return error;
  std::error_code ec;
  auto status = fs::symlink_status(host, ec);
  if (status.type() == fs::file_type::not_found) return MissingError(host);
  if (status.type() == fs::file_type::directory) return AccessDenied;
  if (::unlink(host.c_str()) != 0) return errno == ENOENT ? MissingError(host) : ErrorFromErrno(errno, true);
  return Ok;
}

bool SameFile(const Drives& drives, std::string_view first, std::string_view second) {
  fs::path a, b;
  if (drives.ToHost(first, a) || drives.ToHost(second, b)) return false;
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

}  // namespace dos
