#include "app/GlobalCommands.h"

#include <algorithm>
#include <filesystem>

#include "app/App.h"
#include "app/CurrentMenu.h"
#include "editor/GridDisplay.h"
#include "global/GlobalCommands.h"
#include "menu/MenuCommands.h"
#include "ui/Dialogs.h"
#include "ui/Utilities.h"

namespace kestrel {

namespace {

constexpr int SaveQuestionColumn = 29, SaveQuestionRow = 12;

// Whether the run wrote the file of the menu being edited. An unnamed
// menu has no file, whatever a file of that name holds.
bool ChangedCurrentMenu(const App& app, const GlobalRunSummary& summary) {
  if (Contains(app.document.fileName, "NONAME")) return false;
  std::filesystem::path current;
  if (app.drives.ToHost(MenuFilePath(app, app.document.fileName), current)) return false;
  return std::any_of(summary.changedPaths.begin(), summary.changedPaths.end(), [&](const std::string& path) {
    std::filesystem::path changed;
    return app.drives.ToHost(path, changed) == 0 && changed == current;
  });
}

// The menu is read again only when the run changed its file, so that
// edits that were not saved stay otherwise.
void AfterGlobalRun(App& app, const std::optional<GlobalRunSummary>& summary, CommandCode code) {
  ChangeDirectory(app.drives, app.state.homeDirectory);
  if (summary && ChangedCurrentMenu(app, *summary)) {
    if (int error = ReadCurrentMenu(app, app.document.fileName)) ShowErrorCode(app.kit, error);
    GridView& grid = app.grid;
    grid.currentRow = static_cast<int16_t>(std::min<int>(grid.currentRow, app.document.entryCount + 1));
    grid.topRow = std::min(grid.topRow, grid.currentRow);
  }
  app.mainMenu.Erase(app.kit);
  DrawGridFrame(app);
  DrawGridStatus(app);
  ClearGridHint(app);
  app.grid.forceRedraw = true;
  RedrawVisibleRows(app);
  // The bar comes back with the Global menus open on Go.
  app.mainMenu.Preselect(code);
  app.mainMenu.Show(app.kit);
}

}  // namespace

void InitGlobalOperations(App& app) { InitGlobalOperations(app.global, app.kit.monochrome); }

void RunGlobalCommand(App& app, CommandCode code) {
  std::optional<GlobalCommandRow> command = FindGlobalCommand(code);
  if (!command) return;
  GlobalContext context{app.kit, app.drives, app.typePicker, app.bbs.menuPath,
                        GlobalRunOptions{.backupMode = app.settings.backupMode,
                                         .manualMode = app.settings.manualMode}};
  if (command->action != GlobalAction::Go) {
    GlobalCommand(context, app.global, code);
    return;
  }
  if (!ReadyToGo(app.global, command->operation)) return;
  if (!AskSaveMenu(app, app.document.fileName, SaveQuestionColumn, SaveQuestionRow)) return;
  ChangeDirectory(app.drives, app.state.homeDirectory);
  std::optional<GlobalRunSummary> summary = GlobalCommand(context, app.global, code);
  AfterGlobalRun(app, summary, code);
}

}  // namespace kestrel
