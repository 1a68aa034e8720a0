/*
 * Turns the state of the mouse at one poll into highlight moves made here or a key returned to the
 * caller. PointAt handles the left button and uses the key moves of GridMoves where the pointer is
 * on no entry; releases are compared with the caller's GridClicks, which must live on between
 * polls.
 */
#include "editor/GridMouse.h"

#include "editor/GridDisplay.h"
#include "editor/GridLayout.h"
#include "editor/GridMoves.h"
#include "kit/Input.h"
#include "kit/Kit.h"

namespace kestrel {

namespace {

// The entry shown on a screen row, 0 when the row shows none.
int EntryOnRow(const Grid& grid, int row) {
  if (row < GridFirstLine || row >= GridFirstLine + GridLines) return 0;
  int index = grid.View().topRow + row - GridFirstLine;
  return index <= grid.Menu().entryCount ? index : 0;
}

void PointAt(Grid& grid, int col, int row) {
  GridView& view = grid.View();
  int column = GridColumnAt(view.flagsEditMode, col);
  if (column != view.currentColumn) {
    DrawGridCell(grid, view.currentRow, false);
    view.currentColumn = static_cast<uint8_t>(column);
    DrawGridCell(grid, view.currentRow, true);
  }
  if (row == 1) {
    MoveInGrid(grid, kit::scan::Up);
  } else if (int index = EntryOnRow(grid, row)) {
    if (index != view.currentRow) {
      DrawGridCell(grid, view.currentRow, false);
      view.currentRow = static_cast<int16_t>(index);
      DrawGridCell(grid, view.currentRow, true);
    }
  } else {
    MoveInGrid(grid, kit::scan::Down);  // the empty row, below it, the bottom line
  }
}

}  // namespace

int GridColumnAt(bool flagsLayout, int screenColumn) {
  const GridLayout& layout = CurrentLayout(flagsLayout);
  // Each separator belongs to the column on its right.
  int column = TypeColumn;
  // The frame lines at 1 and 79 start no column of their own. With inner separators at 20 and 30,
  // screen column 30 counts both and gives grid column 3.
  for (int separator : layout.separators)
    if (separator > 1 && separator < 79 && separator <= screenColumn) ++column;
  return column;
}

std::optional<kit::Key> PollGridMouse(Grid& grid, GridClicks& clicks) {
  kit::Mouse& mouse = grid.Kit().mouse;
  if (mouse.TakePresses(kit::MouseButton::Right) > 0 || mouse.ButtonDown(kit::MouseButton::Right)) {
    kit::WaitForButtonsUp(grid.Kit());
    return kit::Char(kit::ch::Esc);
  }
  int presses = mouse.TakePresses(kit::MouseButton::Left);
  // A press already released is taken where it happened, as the pointer may have moved on. A
  // button still down follows the pointer at each poll, which keeps the list scrolling.
  if (presses > 0 && !mouse.ButtonDown(kit::MouseButton::Left))
    PointAt(grid, mouse.PressColumn(kit::MouseButton::Left), mouse.PressRow(kit::MouseButton::Left));
  else if (presses > 0 || mouse.ButtonDown(kit::MouseButton::Left))
    PointAt(grid, mouse.Column(), mouse.Row());
  for (int releases = mouse.TakeReleases(kit::MouseButton::Left); releases > 0; --releases) {
    int col = mouse.ReleaseColumn(kit::MouseButton::Left), row = mouse.ReleaseRow(kit::MouseButton::Left);
    // No time is measured: a second release on the same cell counts however late it comes.
    if (col == clicks.col && row == clicks.row && EntryOnRow(grid, row)) {
      clicks = GridClicks{};
      return kit::Char(kit::ch::Enter);
    }
    clicks = GridClicks{col, row};
  }
  return std::nullopt;
}

}  // namespace kestrel
