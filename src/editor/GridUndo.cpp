#include "editor/GridUndo.h"

#include "editor/GridMoves.h"

namespace kestrel {

namespace {

void ShowStep(GridEditor& editor, bool (OpenMenu::*step)()) {
  const MenuState before = editor.menu.State();
  if (!(editor.menu.*step)()) return;
  // Entries may have come or gone: a mark would no longer mean the same rows.
  editor.view.markRow = 0;
  // A change of the text screen or the header alone leaves the page where it is.
  int changed = FirstChangedEntry(before, editor.menu.State());
  Grid grid = editor.AsGrid();
  ShowChangedEntry(grid, changed != 0 ? changed : editor.view.currentRow);
}

}  // namespace

void UndoInGrid(GridEditor& editor) { ShowStep(editor, &OpenMenu::Undo); }
void RedoInGrid(GridEditor& editor) { ShowStep(editor, &OpenMenu::Redo); }

}  // namespace kestrel
