// Following the menu commands of the current menu to the menus they name
// (F1, F3, the hot keys) and going back (F2, the Return entries).
#pragma once

#include <string>
#include <string_view>

#include "editor/GridEditorState.h"
#include "menu/MenuLinks.h"

namespace kestrel {

// The named menu through the program's load (the save question first); a
// menu that is not there is said so, by its name. True when it was loaded.
bool LoadNamedMenu(GridEditor& editor, const std::string& name);

// F1: the named menu, with the current one kept to come back to.
void FollowMenuLink(GridEditor& editor, const MenuEntry& entry);
// F2: the menu left last.
void GoBackMenu(GridEditor& editor);
// F3: the named menu, with nothing kept.
void GoToMenu(GridEditor& editor, const MenuEntry& entry);

}  // namespace kestrel
