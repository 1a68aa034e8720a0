// Following the menu commands of the current menu to the menus they name
// (F1, F3, the hot keys) and going back (F2, the Return entries).
#pragma once

#include <string>
#include <string_view>

#include "editor/GridEditor.h"

namespace kestrel {

// The menu name in a Goto's data: the text before its first blank (the
// whole text when there is none or it starts with one).
std::string FirstWord(std::string_view text);

// Goto New Menu, Gosub New Menu, Clear Gosub and Goto.
bool IsMenuLink(uint8_t type);

// F1: the named menu, with the current one kept to come back to.
void FollowMenuLink(GridEditor& editor, const MenuEntry& entry);
// F2: the menu left last.
void GoBackMenu(GridEditor& editor);
// F3: the named menu, with nothing kept.
void GoToMenu(GridEditor& editor, const MenuEntry& entry);

}  // namespace kestrel
