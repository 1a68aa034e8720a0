/*
 * Opens or closes a gap in the current menu's entry list. Both operations refuse the empty row,
 * ask first, alter the entries inside one Change call and redraw afterwards, so the rows show the
 * new list. The current row number stays put, so after an erase it names the entry that followed,
 * or the empty row.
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

bool InsertEntry(Grid& grid) {
  GridView& view = grid.View();
  if (OnEmptyRow(grid)) return false;
  if (int count = grid.Menu().entryCount; count >= InsertLimit) {
    ShowMessage(grid.Kit(), count >= MaxEntries ? FullMenuText
                                                : "Ins stops at 49 commands: the 50th goes on the empty row below them");
    return false;
  }
  if (!IsYes(AskChoice(grid.Kit(), QuestionX, QuestionY, "Insert Command (Y/N)", YesNoEsc))) return false;
  view.currentColumn = TypeColumn;
  grid.Open().Change([&](MenuDocument& menu, TextScreen&) {
    // Copying runs from the end down, or each entry would overwrite the next before it was moved;
    // with 48 entries the first write is to slot 49.
    for (int i = menu.entryCount; i >= view.currentRow; --i) menu.Entry(i + 1) = menu.Entry(i);
    MenuEntry blank;
    MakeEmptySlot(blank);
    blank.foreground = 0;
    blank.background = 0;
    menu.Entry(view.currentRow) = blank;
    ++menu.entryCount;
    return true;
  });
  for (int index = view.currentRow; index <= LastLineIndex(view); ++index) DrawGridRow(grid, index, false);
  return true;
}

void EraseEntry(Grid& grid) {
  GridView& view = grid.View();
  if (OnEmptyRow(grid)) return;
  if (!IsYes(AskChoice(grid.Kit(), QuestionX, QuestionY, "Erase Command (Y/N)", YesNoEsc))) return;
  grid.Open().Change([&](MenuDocument& menu, TextScreen&) {
    for (int i = view.currentRow; i < menu.entryCount; ++i) menu.Entry(i) = menu.Entry(i + 1);
    MakeEmptySlot(menu.Entry(menu.entryCount));
    --menu.entryCount;
    return true;
  });
  // On the last page the page comes up a line, so it still ends at the empty row.
  bool pulledUp = grid.Menu().entryCount + 1 < LastLineIndex(view) && view.topRow > 1;
  if (pulledUp) --view.topRow;
  // A pulled-up page shifts every line, so redrawing starts at the top; otherwise the rows above
  // the current one are unchanged.
  for (int index = pulledUp ? view.topRow : view.currentRow; index <= LastLineIndex(view); ++index)
    DrawGridRow(grid, index, false);
  view.lastDrawnTop = view.topRow;
  DrawGridCell(grid, view.currentRow, true);
}

}  // namespace kestrel
