#include "app/EditorCommands.h"

#include "app/App.h"
#include "editor/GridDisplay.h"

namespace kestrel {

// The grid editor's keys are not built yet: it takes the grid, shows its
// status line and gives the keyboard straight back to the menu bar.
void RunGridEditor(App& app) {
  app.kit.screen.SetCursorShape(kit::CursorShape::Hidden);
  app.kit.screen.SetWindow(kit::WholeScreen);
  Grid grid = GridOf(app);
  DrawGridStatus(grid);
  ClearGridHint(grid);
}

// Not built yet.
void ReplaceData(App&) {}
void ReplaceFlags(App&) {}
void ReplaceSecurity(App&) {}

}  // namespace kestrel
