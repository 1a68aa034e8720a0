// An advisory lock that other Kestrels see on a file they open. It is held
// on the file itself, so it leaves nothing behind and works in a directory
// Kestrel may not write; it goes when the lock object goes.
#pragma once

#include <cstdint>
#include <string_view>

#include "dos/Drives.h"
#include "dos/FileIdentity.h"

namespace dos {

enum class LockState {
  None,           // no file there, or one that cannot be opened
  Held,           // this lock holds it
  HeldElsewhere,  // another program holds it
};

class FileLock {
 public:
  FileLock() = default;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  ~FileLock() { Release(); }

  // Gives up what was held and locks the file at dosName now (through
  // links), without waiting for another holder.
  LockState Take(const Drives& drives, std::string_view dosName);
  void Release();
  // True when this lock holds that very file (not only one of its name).
  bool Holds(const FileIdentity& file) const;

 private:
  int fd_ = -1;
  uint64_t device_ = 0;
  uint64_t inode_ = 0;
};

}  // namespace dos
