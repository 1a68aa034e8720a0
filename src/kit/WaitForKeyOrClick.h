// Waiting for the sysop to answer a screen that only needs acknowledging.
#pragma once

namespace kit {

class Kit;

// Waits until a key is waiting or a mouse button is pressed. A key stays to
// be read; a click is used up once the buttons are up again, so that it
// does not reach what lies beneath.
void WaitForKeyOrClick(Kit& kit);

}  // namespace kit
