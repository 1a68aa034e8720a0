// Many files of one directory, read and saved with the directory found
// once: the host directory is resolved and opened when this opens, and
// names are looked up without regard to case in a listing taken then, so
// a run over thousands of files searches no directory per file. Names
// that others create meanwhile are not seen; such a name is used as given.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dos/Drives.h"
#include "dos/Errors.h"
#include "dos/File.h"

namespace dos {

class DirectoryFiles {
 public:
  DirectoryFiles() = default;
  DirectoryFiles(const DirectoryFiles&) = delete;
  DirectoryFiles& operator=(const DirectoryFiles&) = delete;
  ~DirectoryFiles();

  // dosDirectory as FindFiles takes the directory part of a pattern:
  // "C:\BBS\MENU\", "C:" or "" for the current directory. 0, or 3 (path
  // not found), 15 (invalid drive).
  DosError Open(const Drives& drives, std::string_view dosDirectory);

  // A whole file; 5 for a directory.
  DosError Read(std::string_view name, std::vector<uint8_t>& bytes);
  // As SaveFileSafely: a temporary file renamed over the old one, its
  // permissions kept, a read-only file refused with 5, a stale temporary
  // file of the same name removed. A new name is created as given.
  DosError Save(std::string_view name, std::span<const uint8_t> bytes, const SaveOptions& options);
  // Those of a file of the directory (through a link); nothing when it is
  // not there.
  std::optional<FilePermissions> PermissionsOf(std::string_view name) const;
  // Everything written flushed to the disk.
  DosError Flush();

 private:
  std::string HostName(std::string_view name) const;
  static constexpr size_t ReadChunk = 64 * 1024;

  const Drives* drives_ = nullptr;
  std::string dosDirectory_;
  int dirFd_ = -1;
  std::unordered_set<std::string> names_;                     // as the host spells them
  std::unordered_set<std::string> links_;                     // those that are symbolic links
  std::unordered_map<std::string, std::string> byCapitals_;  // a name in capitals -> the host's
  std::vector<std::string> temporaries_;                      // left by saves, perhaps stale
  std::vector<uint8_t> buffer_;                               // one read's worth
};

}  // namespace dos
