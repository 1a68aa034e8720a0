// The marked range of the grid: Alt-M sets one end on the current entry,
// moving the highlight sets the other. Copy and cut take the marked
// entries, or the current one when nothing is marked.
#pragma once

#include "editor/Grid.h"

namespace kestrel {

struct RowRange {
  int first = 1;
  int last = 0;  // empty while last < first
  bool Empty() const { return last < first; }
  bool Contains(int index) const { return index >= first && index <= last; }
  int Size() const { return Empty() ? 0 : last - first + 1; }
};

// The marked entries; none without a mark.
RowRange MarkedRows(const GridView& view, int entryCount);
// The marked entries, or else the current entry (none on the empty row).
RowRange ChosenRows(const GridView& view, int entryCount);

// Alt-M: a mark on the current entry, or the mark taken away.
void ToggleMark(Grid& grid);
void DropMark(Grid& grid);
// The rows that came into or left the marked range since before, drawn again.
void RedrawMarkChanges(const Grid& grid, RowRange before);

}  // namespace kestrel
