// Directory search with DOS wildcards and attribute masks.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "dos/Drives.h"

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
// every name, also one without a dot.
bool WildcardMatch(std::string_view pattern, std::string_view name);

// Lists what a path with a wildcard names ("C:\BBS\MENU\*.MNU", "*.A??").
// Normal files always; directories and hidden entries only when their bit
// is in the mask (names starting with "." other than ".." are hidden). In a
// directory other than a drive's root, "." and ".." come first when
// directories are asked for. Sorted by name. 0, or 2 (nothing matched),
// 3 (path not found), 15 (invalid drive).
int FindFiles(const Drives& drives, std::string_view pattern, uint8_t attributeMask,
              std::vector<DirEntry>& found);

}  // namespace dos
