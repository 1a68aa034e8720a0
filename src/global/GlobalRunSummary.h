// What a global run did, for the summary at its end and for the caller
// that must know whether the menu in the editor was among the changed.
#pragma once

#include <string>
#include <vector>

#include "dos/Errors.h"

namespace kestrel {

struct SkippedMenu {
  std::string name;  // with its extension
  std::string reason;
  bool notAMenu = false;  // a backup or a file of no whole records: no run changes it
};

struct [[nodiscard]] GlobalRunSummary {
  int lookedAt = 0;                       // files the run took up
  std::vector<std::string> changed;       // names with extension, in the order done
  std::vector<std::string> changedPaths;  // the same files as the DOS paths written
  std::vector<SkippedMenu> skipped;
  bool aborted = false;
  dos::DosError searchError;  // the wildcard's directory could not be searched
  std::string searchPattern;  // the wildcard with its directory
  dos::DosError flushError;   // the changed files could not be flushed to the disk
  std::string directory;      // where the changed files are
};

}  // namespace kestrel
