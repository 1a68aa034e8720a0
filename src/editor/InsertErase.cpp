/*
 * Opens or closes a gap in the menu's entries and redraws the grid from there down. Both calls
 * turn back on the empty row, ask their question, mark the menu unsaved and then move the entries
 * one slot. Entries count from 1, and the slot after the last is the empty row.
 */
#include "editor/InsertErase.h"

#include "editor/GridDisplay.h"
#include "editor/GridPlace.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr int QuestionX = 23, QuestionY = 12;

int LastLineIndex(const GridView& view) { return view.topRow + GridLines - 1; }

}  // namespace

bool InsertEntry(const Grid& grid, MenuDocument& menu) {
  GridView& view = grid.view;
  if (OnEmptyRow(grid) || menu.entryCount >= InsertLimit) return false;
  if (!IsYes(AskChoice(grid.kit, QuestionX, QuestionY, "Insert Command (Y/N)", YesNoEsc))) return false;
  menu.saved = false;
  view.currentColumn = TypeColumn;
  // Runs from the end down, so no entry is overwritten before it is copied: with 5 entries and row
  // 3 current, 5 goes to 6, 4 to 5, 3 to 4.
  for (int i = menu.entryCount; i >= view.currentRow; --i) menu.Entry(i + 1) = menu.Entry(i);
  MenuEntry blank;
  MakeEmptySlot(blank);
  blank.foreground = 0;
  blank.background = 0;
  menu.Entry(view.currentRow) = blank;
  ++menu.entryCount;
  for (int index = view.currentRow; index <= LastLineIndex(view); ++index) DrawGridRow(grid, index, false);
  return true;
}

void EraseEntry(const Grid& grid, MenuDocument& menu) {
  GridView& view = grid.view;
  if (OnEmptyRow(grid)) return;
  if (!IsYes(AskChoice(grid.kit, QuestionX, QuestionY, "Erase Command (Y/N)", YesNoEsc))) return;
  menu.saved = false;
  for (int i = view.currentRow; i < menu.entryCount; ++i) menu.Entry(i) = menu.Entry(i + 1);
  // The last slot still holds an old entry after the shift.
  MakeEmptySlot(menu.Entry(menu.entryCount));
  --menu.entryCount;
  // On the last page the page comes up a line, so it still ends at the empty row.
  bool pulledUp = menu.entryCount + 1 < LastLineIndex(view) && view.topRow > 1;
  if (pulledUp) --view.topRow;
  // A pulled-up page has moved on every line; otherwise the lines above the current row still
  // stand.
  for (int index = pulledUp ? view.topRow : view.currentRow; index <= LastLineIndex(view); ++index)
    DrawGridRow(grid, index, false);
  view.lastDrawnTop = view.topRow;
  DrawGridCell(grid, view.currentRow, true);
}

}  // namespace kestrel
