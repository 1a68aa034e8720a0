/*
 * Runs the shell inside two nested screen scopes, so that the screen is back before anything is
 * reported.
 */
#include "app/Shell.h"

#include "app/App.h"
#include "dos/ChildProgram.h"
#include "kit/ColoursAndCursor.h"
#include "kit/Input.h"
#include "kit/ModalScope.h"
#include "ui/Dialogs.h"
#include "ui/ChildRunner.h"

namespace kestrel {

void RunShell(App& app) {
  kit::Kit& kit = app.kit;
  kit::ModalScope hidden(kit, kit::ModalOptions{});
  int status = 0;
  {
    // This scope ends with the inner block, ahead of the cursor reset and the message.
    kit::ModalScope screen(kit, kit::PlainWindow(kit::WholeScreen, 0x0F), {.hidePointer = false});
    // Host shells know "exit", not "EXIT".
    kit.screen.Write("Type exit to return to Kestrel");
    kit.screen.NewLine();
    SetCursorLines(app.kit, 6, 7);
    status = RunChild(app.kit, app.drives, "");
    // Keys left over from the shell would otherwise reach Kestrel as commands.
    kit::DiscardKeys(kit);
  }
  SetCursorLines(app.kit, 32, 0);
  if (status == dos::ChildNotStarted) ShowMessage(kit, "The command processor could not be started");
}

}  // namespace kestrel
