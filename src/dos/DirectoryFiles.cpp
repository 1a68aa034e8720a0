#include "dos/DirectoryFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "dos/AsciiCase.h"
#include "dos/Errors.h"
#include "dos/HostNames.h"
#include "dos/SaveInDirectory.h"

namespace fs = std::filesystem;

namespace dos {

DirectoryFiles::~DirectoryFiles() {
  if (dirFd_ >= 0) ::close(dirFd_);
}

DosError DirectoryFiles::Open(const Drives& drives, std::string_view dosDirectory) {
  drives_ = &drives;
  dosDirectory_ = std::string(dosDirectory);
  // Kept ready to have a name put behind it.
  if (!dosDirectory_.empty() && dosDirectory_.back() != '\\' && dosDirectory_.back() != '/' &&
      dosDirectory_.back() != ':')
    dosDirectory_ += '\\';
  fs::path host;
  if (int error = drives.ToHost(dosDirectory_.empty() ? "." : dosDirectory_, host)) return error;
  std::error_code ec;
  if (!fs::is_directory(host, ec)) return PathNotFound;
  dirFd_ = ::open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd_ < 0) return ErrorFromErrno(errno, false);
  // Several spellings may match; the smallest in byte order wins, as
  // when a single name is looked up.
  for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    names_.insert(name);
    if (MayBeTemporary(name)) temporaries_.push_back(name);
    if (it->is_symlink(ec)) links_.insert(name);
    auto [at, added] = byCapitals_.try_emplace(AsciiUpper(name), name);
    if (!added && name < at->second) at->second = name;
  }
  return Ok;
}

std::string DirectoryFiles::HostName(std::string_view name) const {
  std::string given(name);
  if (names_.count(given)) return given;
  auto found = byCapitals_.find(AsciiUpper(name));
  return found != byCapitals_.end() ? found->second : given;
}

DosError DirectoryFiles::Read(std::string_view name, std::vector<uint8_t>& bytes) {
  bytes.clear();
  if (dirFd_ < 0) return FileNotOpen;
  // Not blocking in open, and nothing but a regular file read: a FIFO would
  // hang the run, a link to /dev/zero never end.
  int fd = ::openat(dirFd_, HostName(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return ErrorFromErrno(errno, false);
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return AccessDenied;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // A read of a file that gives less than was asked for has reached its
  // end, so a menu file takes one read and no look at its size.
  buffer_.resize(ReadChunk);
  int error = Ok;
  for (;;) {
    ssize_t got = ::read(fd, buffer_.data(), buffer_.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = ErrorFromErrno(errno, false);
      break;
    }
    bytes.insert(bytes.end(), buffer_.begin(), buffer_.begin() + got);
    if (static_cast<size_t>(got) < buffer_.size()) break;
  }
  ::close(fd);
  if (error) bytes.clear();
  return error;
}

DosError DirectoryFiles::Save(std::string_view name, std::span<const uint8_t> bytes, const SaveOptions& options) {
  if (dirFd_ < 0) return FileNotOpen;
  std::string host = HostName(name);
  // A link is saved through to the file it names, wherever that is, unless
  // it is to give way.
  if (options.links == SaveLinks::Follow && links_.count(host))
    return SaveFileSafely(*drives_, dosDirectory_ + host, bytes, options);
  DosError error = SaveInDirectory(dirFd_, host, bytes, options);
  if (error != Ok) return error;
  if (names_.insert(host).second) byCapitals_.try_emplace(AsciiUpper(host), host);
  links_.erase(host);
  for (const std::string& removed : RemoveStaleTemporaries(dirFd_, host, temporaries_))
    std::erase(temporaries_, removed);
  return Ok;
}

std::optional<FilePermissions> DirectoryFiles::PermissionsOf(std::string_view name) const {
  struct stat st;
  if (dirFd_ < 0 || ::fstatat(dirFd_, HostName(name).c_str(), &st, 0) != 0) return std::nullopt;
  return FilePermissions{.mode = st.st_mode & 07777, .owner = st.st_uid, .group = st.st_gid};
}

DosError DirectoryFiles::Flush() {
  if (dirFd_ < 0) return FileNotOpen;
#ifdef __linux__
  if (::syncfs(dirFd_) != 0) return ErrorFromErrno(errno, true);
#else
  ::sync();
#endif
  return Ok;
}

}  // namespace dos
