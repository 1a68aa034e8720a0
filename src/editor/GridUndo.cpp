#include "editor/GridUndo.h"

#include "editor/GridMoves.h"

namespace kestrel {

namespace {

using HistoryStep = bool (*)(MenuHistory&, MenuDocument&, TextScreen&);

void ShowStep(GridEditor& editor, HistoryStep step) {
  const MenuState before = StateOf(editor.menu, editor.textScreen);
  if (!step(editor.history, editor.menu, editor.textScreen)) return;
  // Entries may have come or gone: a mark would no longer mean the same rows.
  editor.view.markRow = 0;
  // A change of the text screen or the header alone leaves the page where it is.
  int changed = FirstChangedEntry(before, StateOf(editor.menu, editor.textScreen));
  ShowChangedEntry(editor.AsGrid(), changed != 0 ? changed : editor.view.currentRow);
}

}  // namespace

void UndoInGrid(GridEditor& editor) { ShowStep(editor, UndoStep); }
void RedoInGrid(GridEditor& editor) { ShowStep(editor, RedoStep); }

}  // namespace kestrel
