// Alt-U and Alt-R in the grid: the last change undone or the last undo
// redone, with the grid turned to the first entry that changed.
#pragma once

#include "editor/GridEditorState.h"

namespace kestrel {

void UndoInGrid(GridEditor& editor);
void RedoInGrid(GridEditor& editor);

}  // namespace kestrel
