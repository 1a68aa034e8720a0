// The full-screen editor of the menu's text screen: 50 lines of up to 75
// characters, 24 on the screen, each in its own colours.
//
// Its keys are the table in text/TextEditorBindings.h; a word typed on a
// line is one step of undo. A move of the mouse puts the cursor under the
// pointer; the left button is Enter, the right one leaves.
#pragma once

#include <cstdint>
#include <functional>

namespace kit {
class Kit;
}

namespace kestrel {

class OpenMenu;
struct SecurityLevelTable;

struct TextEditorServices {
  // Draws the menu into the current window as a caller of that level sees
  // it, and waits for the caller's key.
  std::function<void(uint16_t level)> preview;
  // Shows the editor's help page over the whole screen until a key.
  std::function<void()> showHelp;
};

// Runs the editor on the open menu's text screen until the sysop leaves
// it. The menu counts as changed from the start; the highlight colours go
// into the header, the texts into the entries when it ends. Each change is
// a step of history, which the editor's undo can go back through past its
// own start. simulationLevel is the level asked for by the preview, shared
// with the simulations.
void EditTextScreen(kit::Kit& kit, OpenMenu& menu, const SecurityLevelTable& levels, uint16_t& simulationLevel,
                    const TextEditorServices& services);

}  // namespace kestrel
