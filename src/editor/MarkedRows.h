// Which entries of the grid are marked: the range between the mark and the
// current entry. Asking draws nothing.
#pragma once

#include "editor/GridView.h"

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

}  // namespace kestrel
