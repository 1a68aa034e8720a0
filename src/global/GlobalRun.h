// The walk of a global run over every menu file a wildcard names: each
// file is read once, worked out in memory and, when it changes, backed up
// and written back whole through a temporary file renamed over it. A file
// that cannot be read or written is reported and left as it was; nothing
// here ends Kestrel.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dos/DirSearch.h"
#include "dos/DirectoryFiles.h"
#include "global/EntryPattern.h"
#include "global/GlobalColours.h"
#include "global/GlobalOperation.h"
#include "global/GlobalRunSummary.h"

namespace kit {
class Kit;
}

namespace kestrel {

struct GlobalRunOptions {
  bool backupMode = false;  // NAME.BAK holds each changed file as it was
  bool manualMode = false;  // each file's first match waits for acceptance
  // How often the run looks for Esc or the right button between files;
  // the screen is sent at the same pace.
  std::chrono::milliseconds inputPoll{30};
  // Everything is worked out and nothing written, no backup either; the
  // files that would change are counted as changed.
  bool dryRun = false;
  // Told of each file changed (or that would be), once it is written: its
  // name, its bytes before and after.
  std::function<void(const std::string& name, std::span<const uint8_t> before, std::span<const uint8_t> after)>
      onChange = nullptr;
};

// One run's state, kept from file to file.
struct GlobalRun {
  kit::Kit& kit;
  GlobalOperation operation;
  const EntryPattern& first;   // search, locating or delete pattern
  const EntryPattern& second;  // replacement or entry to add
  GlobalRunOptions options;
  GlobalColours colours;
  bool abortRequested = false;
  int listColumn = 1, listRow = 1;       // the next place in the list of modified menus
  std::vector<std::string> backupNames;  // made in this run, in capitals
  GlobalRunSummary summary;
  dos::DirectoryFiles directory;  // where the wildcard's files are read and written
};

// The wildcard as the run takes it: in capitals, with ".MNU" added when
// its name part has no dot.
std::string MenuWildcard(std::string_view wildcard);

// Runs over the files of the wildcard (relative to the menu directory
// unless it names its own drive or directory), in the order of their names
// in capitals: ordinary files only, no hidden ones, never a .BAK file. The
// caller has the run screen up: the list of modified menus inside columns
// 57 to 74, rows 5 to 20, the first pattern's form at column 5, row 4.
GlobalRunSummary RunGlobalOperation(kit::Kit& kit, const dos::Drives& drives, GlobalOperation operation,
                                    const EntryPattern& first, const EntryPattern& second,
                                    std::string_view wildcard, std::string_view menuDirectory,
                                    const GlobalRunOptions& options, const GlobalColours& colours);

// One file of the run as the search found it in the run's directory;
// path is its DOS path.
void ProcessMenuFile(GlobalRun& run, const std::string& path, const dos::DirEntry& found);

// NAME.BAK for a file name: the name in front of its first dot, ".BAK".
std::string BackupNameOf(std::string_view name);

// Writes the file's bytes from before the run into its backup beside it,
// with the menu's permissions. A link at the backup's name gives way to the
// backup and what it named is never written; so does a FIFO or a device.
// 0 or the DOS error number.
dos::DosError BackupMenuFile(dos::DirectoryFiles& directory, std::string_view name, std::span<const uint8_t> original);

}  // namespace kestrel
