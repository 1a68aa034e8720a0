// The pointer shown and hidden by dialogs, and presses dropped before one
// starts; all of it does nothing without a mouse.
#pragma once

namespace kit {

class Kit;

void ShowMouse(Kit& kit);
void HideMouse(Kit& kit);
// Forgets button presses that arrived so far, so that no stale click
// reaches the next dialog.
void DrainMouseClicks(Kit& kit);

}  // namespace kit
