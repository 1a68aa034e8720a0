// The title screen, the closing screen and the two help pages: pictures
// decoded over the whole screen; the help pages wait for a key or a click.
#pragma once

#include <string_view>

#include "help/HelpImages.h"

namespace kit {
class Kit;
}

namespace kestrel {

constexpr int TitleScreen = 1;      // at start-up; does not wait
constexpr int ClosingScreen = 2;    // at every end of Kestrel; does not wait
constexpr int GridHelpScreen = 3;   // Alt-F10 in the command grid
constexpr int TextHelpScreen = 4;   // Alt-F10 in the text screen editor

constexpr std::string_view PressAnyKeyText = "Press any key to return to Kestrel";
constexpr uint8_t PressAnyKeyAttr = 0x0C;

// Shows a screen over the whole screen. The caller keeps what lay beneath
// (a window over the whole screen) where it wants it back. A help page
// returns after a key (every waiting key is dropped) or a mouse press (once
// the buttons are up again, so the click does not reach what lies beneath).
// The cursor goes back where it was; hidden, except after screen 4, which
// belongs to an editor with a cursor. The mouse pointer stays hidden.
void ShowHelpScreen(kit::Kit& kit, const HelpImageStore& store, int number);

}  // namespace kestrel
