// F7 in the grid: every menu of the menu directory checked, the
// findings listed, and the grid taken to the menu and entry of the one the
// sysop picks.
#pragma once

#include "editor/GridEditorState.h"

namespace kestrel {

// The check reads the menus from disk, so an unsaved menu is offered for
// saving first (Esc there: no check). The list opens at the first finding
// of the current menu at or below the current row. A finding of the menu
// being edited goes straight to its entry; one of another menu loads that
// menu through the program (its save question, the menu stack emptied as
// after F3). Entry 0, the menu as a whole, is the first row.
void CheckMenusFromGrid(GridEditor& editor);

}  // namespace kestrel
