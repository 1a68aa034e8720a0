#include "editor/EditorCommands.h"

#include "app/App.h"
#include "editor/GridDisplay.h"

namespace kestrel {

// The grid editor's keys are not built yet: it takes the grid, shows its
// status line and gives the keyboard straight back to the menu bar.
void RunGridEditor(App& app) {
  app.kit.screen.SetCursorShape(kit::CursorShape::Hidden);
  app.kit.screen.SetWindow(kit::WholeScreen);
  DrawGridStatus(app);
  ClearGridHint(app);
}

// Not built yet.
void ReplaceData(App&) {}
void ReplaceFlags(App&) {}
void ReplaceSecurity(App&) {}

}  // namespace kestrel
