// DOS drives and paths on a host file system. Kestrel keeps DOS paths
// inside (drive letter, backslashes, names without regard to case) and
// translates them here, at one place, when it touches the host.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "dos/Errors.h"

namespace dos {

class Drives {
 public:
  Drives();  // Z: is the host's root until mapped otherwise

  // Maps a drive letter (either case) to a host directory, made absolute;
  // the drive's current directory becomes its root.
  void Map(char drive, const std::filesystem::path& hostDir);
  // "X=DIR" as given to --drive; false (nothing mapped) when malformed.
  bool MapSpec(std::string_view mapping);
  // "C=/srv/bbs;D=/mnt/d" as in KESTREL_DRIVES; maps every well-formed
  // item and gives false when one was malformed.
  bool MapList(std::string_view list);
  bool IsMapped(char drive) const;
  std::optional<std::filesystem::path> MappingOf(char drive) const;

  // Makes a host directory (the host's current directory or --home) the
  // start: the current drive and directory become its DOS form through the
  // mappings (the longest mapping that contains it; Z: otherwise). Names
  // keep the host's spelling ("C:\RA" for /srv/bbs/RA). When Z: is mapped
  // elsewhere and no mapping contains the start, the last free letter
  // before Z: is mapped to the host's root for it.
  void SetStart(const std::filesystem::path& hostDir);
  std::filesystem::path StartHost() const { return startHost_; }

  // A drive that the BBS configuration names but that has no mapping gets
  // the nearest ancestor of the start directory under which the configured
  // path exists (the start itself counts, names without regard to case).
  // Does nothing for a mapped drive or a path without a drive letter. The
  // start keeps its DOS form; call SetStart again to express it through
  // the new mapping. True when a mapping was made.
  bool AutoMapFor(std::string_view dosPath);

  char CurrentDrive() const { return currentDrive_; }
  // "C:\RA": the current directory of the current drive.
  std::string CurrentDirectory() const;
  // The current directory of a drive, e.g. "C:\" or "C:\BBS"; its names
  // are spelled as they were found on the host.
  std::string CurrentDirectoryOf(char drive) const;
  // DOS semantics: "D:" alone changes the drive; "D:\X" changes drive and
  // its directory; a relative path goes from the current directory. 0 or
  // the error number (3 path not found, 15 invalid drive).
  DosError ChangeDirectory(std::string_view dosPath);
  DosError MakeDirectory(std::string_view dosPath);

  // The absolute DOS form of a path ("C:\BBS\MENU\TOP.MNU"), "." and ".."
  // resolved, separators as backslashes (forward slashes accepted).
  std::string Absolute(std::string_view dosPath) const;
  // The host path of a DOS path; each component is matched without regard
  // to case when no exact match exists, missing ones keep the given name.
  // 0, 15 for a drive without mapping, 3 for a name holding a NUL byte.
  DosError ToHost(std::string_view dosPath, std::filesystem::path& host) const;

 private:
  std::array<std::optional<std::filesystem::path>, 26> map_;
  std::array<std::string, 26> cwd_;  // per drive, without the drive: "\" or "\BBS\MENU"
  char currentDrive_ = 'Z';
  std::filesystem::path startHost_;
};

// Makes the path current (its drive first); 0 or the error number. An
// empty path changes nothing.
DosError ChangeDirectory(Drives& drives, std::string_view path);

}  // namespace dos
