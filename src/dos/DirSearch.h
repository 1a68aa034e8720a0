// Directory search with DOS wildcards and attribute masks.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "dos/Drives.h"
#include "dos/Errors.h"

namespace dos {

namespace attr {
constexpr uint8_t ReadOnly = 0x01, Hidden = 0x02, System = 0x04, Volume = 0x08, Directory = 0x10,
                  Archive = 0x20;
}

struct DirEntry {
  std::string name;  // the host's name as it is
  uint8_t attributes = 0;
  uint64_t size = 0;
  std::time_t modified = 0;
};

// DOS wildcard match without regard to case: '*' and '?' work within the
// name part and the extension part (split at the last dot) separately; '?'
// matches one character or nothing at the end of its part; "*.*" matches
// every name, also one without a dot. A '*' matches any run within its
// part, also before more characters ("*B.MNU" wants names ending in B; DOS
// ignored what followed the star, today's names are longer). A pattern
// part without wildcards matches only the same part: "TOP" only names
// without an extension, ".MNU" (an empty name part) only the name ".MNU".
// "." and ".." have no extension.
bool WildcardMatch(std::string_view pattern, std::string_view name);

// Lists what a path with a wildcard names ("C:\BBS\MENU\*.MNU", "*.A??").
// Normal files always; directories and hidden entries only when their bit
// is in the mask (names starting with "." other than ".." are hidden). In a
// directory other than a drive's root, "." and ".." come first when
// directories are asked for and the pattern matches them. The read-only bit
// is set when the file cannot be written (no write permission for Kestrel,
// or none at all). Entries that cannot be examined (dangling links) are
// left out. A pattern ending in a backslash means "*.*". Sorted by name
// without regard to case. 0, or 2 (nothing matched), 3 (path not found),
// 15 (invalid drive).
DosError FindFiles(const Drives& drives, std::string_view pattern, uint8_t attributeMask,
                   std::vector<DirEntry>& found);

// Every name the pattern matches, whatever it names: also directories,
// FIFOs and devices, and links that lead nowhere or round in a loop, which
// FindFiles leaves out; not "." and "..", nor hidden names. For a report
// that must not pass over what cannot be read. Sorted as FindFiles sorts.
// 0, 2 (nothing matched), 3 (path not found), 15 (invalid drive).
DosError FindNames(const Drives& drives, std::string_view pattern, std::vector<std::string>& names);

}  // namespace dos
