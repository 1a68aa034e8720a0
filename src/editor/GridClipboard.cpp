/*
 * Copies, cuts and pastes runs of menu entries between the open menu and the editor's clipboard.
 * Copy and cut take the chosen rows and do nothing when there are none. Cut and paste alter the
 * menu inside one Change call, then clear the mark and show the row where the change began.
 */
#include "editor/GridClipboard.h"

#include <string>

#include "editor/GridMark.h"
#include "editor/GridMoves.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

std::string Commands(int n) { return std::to_string(n) + (n == 1 ? " command" : " commands"); }

// Why a paste cannot go in, in the sysop's words; empty when it can.
std::string RefusalText(const GridEditor& editor, int index) {
  const int n = static_cast<int>(editor.clipboard.entries.size());
  const MenuDocument& menu = editor.menu.Document();
  switch (CheckPaste(menu, editor.menu.Text(), index, editor.clipboard)) {
    case PasteRefusal::TooManyEntries:
      return "Cannot paste " + Commands(n) + ": the menu has " + std::to_string(menu.entryCount) +
             " and holds at most 50";
    case PasteRefusal::LinesWouldPass:
      return "Cannot paste " + Commands(n) + ": text lines would be pushed past line 50";
    case PasteRefusal::None: break;
  }
  return {};
}

}  // namespace

void CopyToClipboard(GridEditor& editor) {
  RowRange rows = ChosenRows(editor.view, editor.menu.Document().entryCount);
  if (rows.Empty()) return;
  // Copying leaves the menu as it is; only the mark goes.
  CopyEntries(editor.menu.Document(), editor.menu.Text(), rows.first, rows.last, editor.clipboard);
  Grid grid = editor.AsGrid();
  DropMark(grid);
}

void CutToClipboard(GridEditor& editor) {
  RowRange rows = ChosenRows(editor.view, editor.menu.Document().entryCount);
  if (rows.Empty()) return;
  // The copy comes first, as the entries are gone after the removal.
  CopyEntries(editor.menu.Document(), editor.menu.Text(), rows.first, rows.last, editor.clipboard);
  editor.menu.Change([&](MenuDocument& menu, TextScreen& text) {
    RemoveEntries(menu, text, rows.first, rows.last);
    return true;
  });
  // The row numbers have shifted, so the old mark would now stand for other entries.
  editor.view.markRow = 0;
  Grid grid = editor.AsGrid();
  // With rows 3 to 5 cut, row 3 holds what was entry 6, or is the empty row if 5 was the last.
  ShowChangedEntry(grid, rows.first);
}

void PasteFromClipboard(GridEditor& editor) {
  if (editor.clipboard.entries.empty()) {
    ShowMessage(editor.kit, "The clipboard is empty: Alt-C copies commands, Alt-E cuts them");
    return;
  }
  // On the empty row the entries are appended.
  const int index = std::min<int>(editor.view.currentRow, editor.menu.Document().entryCount + 1);
  // Checked before Change, so a refused paste leaves the menu, the mark and the clipboard
  // untouched.
  if (std::string refusal = RefusalText(editor, index); !refusal.empty()) {
    ShowMessage(editor.kit, refusal);
    return;
  }
  editor.menu.Change([&](MenuDocument& menu, TextScreen& text) {
    PasteEntries(menu, text, index, editor.clipboard);
    return true;
  });
  editor.view.markRow = 0;
  Grid grid = editor.AsGrid();
  ShowChangedEntry(grid, index);
}

}  // namespace kestrel
