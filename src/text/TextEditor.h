// The full-screen editor of the menu's text screen: 50 lines of up to 75
// characters, 24 on the screen, each in its own colours.
//
// Keys: the cursor keys, Home, End, PgUp, PgDn, Ctrl+Home and Ctrl+End
// move; Ins switches insert and overwrite; Del and Backspace delete;
// Enter goes to the next line; Ctrl+Left/Right change the line's
// foreground, Ctrl+PgUp/PgDn its background; Alt+C and Alt+H choose the
// line's and the highlight colours; Alt+I and Alt+D insert and delete a
// line; Alt+F1 to Alt+F6 choose the character set that F1 to F10 type;
// Alt+S previews the menu for a security level; Alt+U and Alt+R undo and
// redo (a word typed on a line is one step); Alt+F10 is the help page;
// Esc or Ctrl+Q leave. A move of the mouse puts the cursor under the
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
