// Replacing within the current menu: the data text, the security level or
// the flags of many entries in one pass, each entry offered in turn with
// the grid showing it. The values asked for are remembered for next time.
#pragma once

#include "editor/Grid.h"
#include "editor/ReplaceMemory.h"

namespace kit {
class PullDownMenu;
}

namespace kestrel {

// The menu bar is taken off the screen before the entries are offered.
// Each replace is one step of the menu's history, however many entries the
// sysop said yes to.
void ReplaceData(Grid& grid, ReplaceMemory& memory, kit::PullDownMenu& menuBar);
void ReplaceSecurity(Grid& grid, ReplaceMemory& memory, kit::PullDownMenu& menuBar);
void ReplaceFlags(Grid& grid, ReplaceMemory& memory, kit::PullDownMenu& menuBar);

// The data with the first occurrence of search replaced, cut at 80.
std::string ReplacedData(const std::string& data, const std::string& search, const std::string& replacement,
                         bool caseSensitive);

}  // namespace kestrel
