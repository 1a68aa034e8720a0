// The grid editor: the loop that has the keyboard and the mouse while the
// command grid has the focus. It moves over the cells, inserts and erases
// entries, opens the field editors, undoes and redoes, copies, cuts and
// pastes entries, follows menu links and hands related files to the
// external editors.
#pragma once

#include "editor/GridEditorState.h"

namespace kestrel {

enum class GridEditorEnd {
  Left,  // Esc or a right click: the menu bar next
  Quit,  // Alt-X, its save question answered
};

GridEditorEnd RunGridEditor(GridEditor& editor);

}  // namespace kestrel
