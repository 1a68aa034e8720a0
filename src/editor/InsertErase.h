// Ins and Del in the grid: a blank entry before the current one, or the
// current entry taken out, each after its question. The text screen is
// left as it is: its lines stay where they are.
#pragma once

#include "editor/Grid.h"

namespace kestrel {

// Ins leaves room for the 50th entry to be appended, so it stops at 49.
constexpr int InsertLimit = MaxEntries - 1;

// Why no 51st entry goes in, wherever one is refused.
constexpr const char* FullMenuText = "The menu is full: a menu holds at most 50 commands";

// True when the blank entry went in; the caller goes on to edit it.
bool InsertEntry(Grid& grid);
void EraseEntry(Grid& grid);

}  // namespace kestrel
