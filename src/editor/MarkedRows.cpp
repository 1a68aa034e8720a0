/*
 * Turns mark and current row, in either order, into a range of real entries.
 */
#include "editor/MarkedRows.h"

#include <algorithm>

namespace kestrel {

RowRange MarkedRows(const GridView& view, int entryCount) {
  if (view.markRow == 0) return {};
  // With 6 entries, mark and current row both 7 give 7 to 6, which is empty.
  return RowRange{std::min<int>(view.markRow, view.currentRow),
                  std::min<int>(std::max<int>(view.markRow, view.currentRow), entryCount)};
}

RowRange ChosenRows(const GridView& view, int entryCount) {
  if (view.markRow != 0) return MarkedRows(view, entryCount);
  if (view.currentRow > entryCount) return {};
  return RowRange{view.currentRow, view.currentRow};
}

}  // namespace kestrel
