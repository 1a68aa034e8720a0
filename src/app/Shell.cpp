#include "app/Shell.h"

#include "app/App.h"
#include "dos/ChildProgram.h"
#include "kit/ColoursAndCursor.h"
#include "kit/MousePointer.h"
#include "ui/Dialogs.h"
#include "ui/ChildRunner.h"

namespace kestrel {

void RunShell(App& app) {
  kit::Kit& kit = app.kit;
  HideMouse(app.kit);
  kit.OpenWindow(kit::PlainWindow(kit::WholeScreen, 0x0F));
  // Host shells know "exit", not "EXIT".
  kit.screen.Write("Type exit to return to Kestrel");
  kit.screen.NewLine();
  SetCursorLines(app.kit, 6, 7);
  int status = RunChild(app.kit, app.drives, "");
  kit.DiscardKeys();
  kit.EraseTopWindow();
  SetCursorLines(app.kit, 32, 0);
  if (status == dos::ChildNotStarted) ShowMessage(kit, "The command processor could not be started");
  ShowMouse(app.kit);
}

}  // namespace kestrel
