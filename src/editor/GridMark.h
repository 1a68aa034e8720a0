// The marked range of the grid: Alt-M sets one end on the current entry,
// moving the highlight sets the other. Copy and cut take the marked
// entries, or the current one when nothing is marked.
#pragma once

#include "editor/Grid.h"
#include "editor/MarkedRows.h"

namespace kestrel {

// Alt-M: a mark on the current entry, or the mark taken away.
void ToggleMark(Grid& grid);
void DropMark(Grid& grid);
// The rows that came into or left the marked range since before, drawn again.
void RedrawMarkChanges(const Grid& grid, RowRange before);

}  // namespace kestrel
