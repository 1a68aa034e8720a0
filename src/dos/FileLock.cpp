#include "dos/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace dos {

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), device_(other.device_), inode_(other.inode_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    device_ = other.device_;
    inode_ = other.inode_;
  }
  return *this;
}

LockState FileLock::Take(const Drives& drives, std::string_view dosName) {
  Release();
  std::filesystem::path host;
  if (drives.ToHost(dosName, host) != 0) return LockState::None;
  // Never blocks: a FIFO in the menu's place is not waited on.
  int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  if (fd < 0) return LockState::None;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return LockState::None;
  }
  // flock, not fcntl: a lock of the open file itself survives the reads and
  // writes of the same file through other descriptors.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    bool elsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return elsewhere ? LockState::HeldElsewhere : LockState::None;
  }
  fd_ = fd;
  device_ = static_cast<uint64_t>(st.st_dev);
  inode_ = static_cast<uint64_t>(st.st_ino);
  return LockState::Held;
}

void FileLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool FileLock::Holds(const FileIdentity& file) const {
  return fd_ >= 0 && file.exists && file.device == device_ && file.inode == inode_;
}

}  // namespace dos
