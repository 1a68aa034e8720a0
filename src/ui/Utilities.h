// Small operations that nearly every part of Kestrel uses: texts and names,
// the current directory, the cursor, the colours and the mouse pointer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kit {
class Kit;
}

namespace kestrel {

void SetTextColours(kit::Kit& kit, int foreground, int background);
// First line 32 hides the cursor; 6 and 7 give the normal one.
void SetCursorLines(kit::Kit& kit, int first, int last);
void ShowMouse(kit::Kit& kit);
void HideMouse(kit::Kit& kit);
// Forgets button presses that arrived so far, so that no stale click
// reaches the next dialog.
void DrainMouseClicks(kit::Kit& kit);
// Waits until a key is waiting or a mouse button is pressed. A key stays to
// be read; a click is used up once the buttons are up again, so that it
// does not reach what lies beneath.
void WaitForKeyOrClick(kit::Kit& kit);

}  // namespace kestrel
