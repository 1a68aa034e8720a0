/*
 * Edits one cell of the grid and leaves the menu either with the accepted entry or with the old
 * one. EditCurrentCell goes in through the menu's Change, EditCell makes the working copy and
 * RunFieldEditor hands it to the column's editor. After a change of type the later columns are
 * edited in turn, and the menu's entry is rewritten after each so that the grid shows it. That is
 * why a backup is needed.
 */
#include "editor/CellEdit.h"

#include "editor/FieldEditors.h"
#include "editor/GridDisplay.h"
#include "editor/GridPlace.h"
#include "editor/InsertErase.h"
#include "kit/Input.h"
#include "editor/CommandKinds.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {


// A column without an editor gives false, which EditCell treats like Esc.
bool RunFieldEditor(GridEditor& editor, int column, MenuEntry& entry) {
  FieldLine line = CurrentLine(editor.view);
  switch (column) {
    case TypeColumn: return PickType(editor.kit, editor.typePicker, entry);
    case DataColumn:
      return EditData(editor.kit, line, entry,
                      DataSources{editor.boards, editor.fileAreas, editor.drives, editor.homeDirectory});
    case KeyColumn: return EditHotKey(editor.kit, line, entry);
    case SecColumn: return EditSecurity(editor.kit, line, entry);
    case FlagsColumn: return EditFlags(editor.kit, line, entry);
  }
  return false;
}

}  // namespace

void StartAppendedField(const MenuDocument& menu, int index, int column, MenuEntry& entry) {
  if (column == DataColumn) {
    int kind = DataKindOfType(entry.type);
    if (kind == 0) return;
    for (int above = index - 1; above >= 1; --above) {
      const MenuEntry& other = menu.Entry(above);
      if (DataKindOfType(other.type) == kind) {
        entry.data = other.data;
        return;
      }
    }
  } else if (column == SecColumn && index > 1) {
    // The first entry has none above it, so its security stays as it came in.
    entry.security = menu.Entry(index - 1).security;
  } else if (column == FlagsColumn) {
    entry.flags = index > 1 ? menu.Entry(index - 1).flags : menu.header.flags;
  }
}

namespace {

// The cell edit on the menu given by the open menu's door; true when it
// was accepted, which counts as a change even when nothing differs.
bool EditCell(GridEditor& editor, Grid& grid, MenuDocument& menu) {
  GridView& view = editor.view;
  int index = view.currentRow;
  bool emptyRow = OnEmptyRow(grid);
  // Only a type starts an entry, and never a 51st.
  if (emptyRow && (view.currentColumn != TypeColumn || menu.entryCount >= MaxEntries)) {
    // On the Type column only a full menu leads here; on the other columns the key is dropped
    // without a message.
    if (view.currentColumn == TypeColumn) ShowMessage(editor.kit, FullMenuText);
    DrawGridCell(grid, index, true);
    return false;
  }

  DrawGridRow(grid, index, false);
  MenuEntry working = EntryOrBlank(menu, index);
  const MenuEntry backup = working;
  bool accepted = true;
  bool appended = false;
  // An accepted type picker counts even when the chain after it is undone.
  bool counts = false;
  if (view.currentColumn == TypeColumn) {
    accepted = PickType(editor.kit, editor.typePicker, working);
    if (emptyRow) {
      // The count goes up before the picker's answer is looked at, and the refusal branch below
      // takes it back. With 7 entries it becomes 8, and Esc at any step makes it 7 again.
      ++menu.entryCount;
      appended = true;
    }
    counts = accepted;
    // Accepting the type the entry already had opens no further editors.
    if (accepted && working.type != backup.type) {
      menu.Entry(index) = working;
      DrawGridCell(grid, index, false);
      for (int column = DataColumn; column <= LastColumn(view) && accepted; ++column) {
        view.currentColumn = static_cast<uint8_t>(column);
        // Filled in before the editor opens, so the editor starts from the carried-over value and
        // Esc still discards it.
        if (appended) StartAppendedField(menu, index, column, working);
        accepted = RunFieldEditor(editor, column, working);
        menu.Entry(index) = working;
        DrawGridCell(grid, index, false);
      }
      // The chain moved the current column along; it goes back to Type whether the chain was
      // finished or left.
      view.currentColumn = TypeColumn;
    }
  } else {
    accepted = RunFieldEditor(editor, view.currentColumn, working);
    counts = accepted;
  }

  if (accepted) {
    menu.Entry(index) = working;
  } else {
    // The chain may already have written several fields into the menu, so the whole entry is put
    // back, its type included.
    menu.Entry(index) = backup;
    if (appended) --menu.entryCount;
  }
  DrawGridRow(grid, index, false);
  DrawGridCell(grid, index, true);
  // The click that ended an editor must not reach the grid as well.
  kit::WaitForButtonsUp(editor.kit);
  return counts;
}

}  // namespace

void EditCurrentCell(GridEditor& editor) {
  Grid grid = editor.AsGrid();
  editor.menu.Change([&](MenuDocument& menu, TextScreen&) { return EditCell(editor, grid, menu); });
}

}  // namespace kestrel
