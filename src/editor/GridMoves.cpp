/*
 * Moves the highlight and the page under it, with currentRow running from 1 to the empty row at
 * entryCount + 1. The small moves take the highlight off before they change the view, because
 * DrawGridCell finds the old cell by currentRow and currentColumn. Single lines scroll, while
 * larger moves set topRow and currentRow together and redraw the rows.
 */
#include "editor/GridMoves.h"

#include <algorithm>

#include "editor/GridDisplay.h"
#include "editor/GridPlace.h"
#include "kit/Keys.h"

namespace kestrel {

namespace {

constexpr int PageStep = GridLines - 1;  // 22: the old last line becomes the first

void UnHighlight(const Grid& grid) { DrawGridCell(grid, grid.View().currentRow, false); }
void Highlight(const Grid& grid) { DrawGridCell(grid, grid.View().currentRow, true); }

void SetPlace(GridView& view, int top, int current) {
  view.topRow = static_cast<int16_t>(top);
  view.currentRow = static_cast<int16_t>(current);
}

void LineUp(Grid& grid) {
  GridView& view = grid.View();
  if (view.currentRow <= 1) return;
  UnHighlight(grid);
  --view.currentRow;
  if (view.currentRow < view.topRow) ScrollGridOneLine(grid, ScrollDirection::ContentDown);
  Highlight(grid);
}

void LineDown(Grid& grid) {
  GridView& view = grid.View();
  if (view.currentRow >= grid.Menu().entryCount + 1) return;
  UnHighlight(grid);
  ++view.currentRow;
  if (view.currentRow > view.topRow + PageStep) ScrollGridOneLine(grid, ScrollDirection::ContentUp);
  Highlight(grid);
}

void StepColumn(Grid& grid, int delta) {
  GridView& view = grid.View();
  int columns = LastColumn(view);
  UnHighlight(grid);
  // Wraps round at both ends. Adding columns keeps the dividend from going negative: from column 1
  // to the left with 5 columns, (0 - 1 + 5) % 5 + 1 is 5.
  view.currentColumn = static_cast<uint8_t>((view.currentColumn - 1 + delta + columns) % columns + 1);
  Highlight(grid);
}

void PageUp(Grid& grid) {
  GridView& view = grid.View();
  if (view.currentRow <= 1) return;
  UnHighlight(grid);
  int top = view.topRow - PageStep, current = view.currentRow - PageStep;
  // A page that would start above the first entry goes to entry 1, wherever the highlight stood:
  // top 10 and current 15 give 1 and 1, while 30 and 35 give 8 and 13.
  if (top < 1) top = current = 1;
  SetPlace(view, top, current);
  RedrawVisibleRows(grid);
}

void PageDown(Grid& grid) {
  GridView& view = grid.View();
  int emptyRow = grid.Menu().entryCount + 1;
  UnHighlight(grid);
  if (view.topRow + PageStep < emptyRow) {
    int top = view.topRow + PageStep, current = view.currentRow + PageStep;
    // The last page ends on the empty row. With 50 entries, top 23 and current 27 become 45 and 49
    // at first; 51 is less than 67, so the highlight goes to 51 and top to 29. The outer test
    // needs at least 23 entries, so top can't fall below 1 here.
    if (emptyRow < top + PageStep) {
      current = emptyRow;
      top = grid.Menu().entryCount - (PageStep - 1);
    }
    SetPlace(view, top, current);
  } else {
    // The empty row is already on the page, so the page stays and the highlight drops to it.
    view.currentRow = static_cast<int16_t>(emptyRow);
  }
  RedrawVisibleRows(grid);
}

}  // namespace

bool MoveInGrid(Grid& grid, GridCommand command) {
  GridView& view = grid.View();
  switch (command) {
    case GridCommand::LineUp: LineUp(grid); return true;
    case GridCommand::LineDown: LineDown(grid); return true;
    case GridCommand::ColumnLeft: StepColumn(grid, -1); return true;
    case GridCommand::ColumnRight: StepColumn(grid, 1); return true;
    case GridCommand::FirstLine:
      UnHighlight(grid);
      SetPlace(view, 1, 1);
      RedrawVisibleRows(grid);
      return true;
    case GridCommand::EmptyLine:
      UnHighlight(grid);
      SetPlace(view, std::max(grid.Menu().entryCount - (PageStep - 1), 1), grid.Menu().entryCount + 1);
      RedrawVisibleRows(grid);
      return true;
    case GridCommand::PageUp: PageUp(grid); return true;
    case GridCommand::PageDown: PageDown(grid); return true;
    default: return false;
  }
}

bool MoveInGrid(Grid& grid, uint8_t scan) {
  // Fails for an unbound key, and also for a key bound to a command that is no move.
  const kit::KeyBinding<GridCommand>* bound = kit::FindBinding(GridEditorBindings, kit::Ext(scan));
  return bound && MoveInGrid(grid, bound->command);
}

void JumpToEntry(Grid& grid, int index) {
  GridView& view = grid.View();
  UnHighlight(grid);
  view.currentRow = static_cast<int16_t>(index);
  if (index < view.topRow) view.topRow = static_cast<int16_t>(index);
  // One line is kept free below the entry, so that the empty row still shows after a jump to the
  // last entry: from top 1, entry 30 gives top 9 and the page ends at 31.
  if (index > view.topRow + PageStep - 1) view.topRow = static_cast<int16_t>(index - (PageStep - 1));
  RedrawVisibleRows(grid);
}

void ShowChangedEntry(Grid& grid, int index) {
  GridView& view = grid.View();
  const int count = grid.Menu().entryCount;
  const int current = std::clamp(index, 1, count + 1);
  // Pulls the page up when entries have gone: with 30 entries a top of 20 becomes 9, which puts
  // the empty row, 31, on the last line.
  int top = std::min<int>(view.topRow, std::max(count - (PageStep - 1), 1));
  if (current < top) top = current;
  if (current > top + PageStep) top = current - PageStep;
  SetPlace(view, top, current);
  KeepGridInMenu(view, count);
  RedrawGrid(grid);
}

}  // namespace kestrel
