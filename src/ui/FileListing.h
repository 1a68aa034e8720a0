// The names of one directory as the file selector lists them: the files
// that match the wildcard, sorted, then the sub-directories, each with a
// backslash behind it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dos/Errors.h"

namespace dos {
class Drives;
}

namespace kestrel {

// The list holds no more than DOS could; a fuller directory is refused
// whole rather than shown in part.
constexpr int MaxListedFiles = 285;
constexpr int MaxListedNames = 300;
// Columns of a cell that a name may use (the 15th keeps cells apart).
constexpr int CellTextWidth = 14;

struct ListedName {
  std::string host;        // the host's own name of the file or directory
  bool directory = false;
  std::string listed;      // in capitals, without ".MNU" in menu mode, "\" behind a directory
  std::string cell;        // what its cell shows, at most CellTextWidth characters
};

enum class ListingLimit { None, Files, Names };

struct [[nodiscard]] FileListing {
  std::vector<ListedName> names;  // files first
  dos::DosError error;            // of a search that failed
  ListingLimit overLimit = ListingLimit::None;
};

// Lists directory (a DOS path ending in a backslash) through mask. Hidden,
// system and "." entries are left out, and so is ".." at a drive's root.
// Files are sorted by their listed names; two names that would read the
// same in capitals are shown in their own spelling, and a name too long
// for its cell ends in '~'. In menu mode a file is listed without its
// extension.
FileListing ListDirectory(const dos::Drives& drives, std::string_view directory, std::string_view mask,
                          bool menuMode);

}  // namespace kestrel
