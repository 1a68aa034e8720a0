/*
 * Places and drops the mark, repainting just the rows that enter or leave the marked range. The
 * range follows from markRow and the current row through MarkedRows, so a caller takes it before
 * its change and passes it to RedrawMarkChanges afterwards.
 */
#include "editor/GridMark.h"

#include <algorithm>

#include "editor/GridDisplay.h"

namespace kestrel {

void ToggleMark(Grid& grid) {
  GridView& view = grid.View();
  if (view.markRow != 0) {
    DropMark(grid);
  } else if (view.currentRow <= grid.Menu().entryCount) {
    view.markRow = view.currentRow;
    DrawGridRow(grid, view.currentRow, false);
    DrawGridCell(grid, view.currentRow, true);
  }
}

void DropMark(Grid& grid) {
  RowRange before = MarkedRows(grid.View(), grid.Menu().entryCount);
  grid.View().markRow = 0;
  RedrawMarkChanges(grid, before);
}

void RedrawMarkChanges(const Grid& grid, RowRange before) {
  const GridView& view = grid.View();
  RowRange after = MarkedRows(view, grid.Menu().entryCount);
  if (before.Empty() && after.Empty()) return;
  bool current = false;
  // Rows in both ranges are skipped: going from 3-5 to 3-7 draws 6 and 7.
  for (int index = std::min(before.first, after.first); index <= std::max(before.last, after.last); ++index) {
    if (before.Contains(index) == after.Contains(index)) continue;
    DrawGridRow(grid, index, false);
    current = current || index == view.currentRow;
  }
  if (current) DrawGridCell(grid, view.currentRow, true);
}

}  // namespace kestrel
