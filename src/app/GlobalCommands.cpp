#include "app/GlobalCommands.h"

#include <algorithm>
#include <optional>

#include "app/App.h"
#include "app/CurrentMenu.h"
#include "dos/Drives.h"
#include "editor/GridDisplay.h"
#include "global/GlobalCommands.h"
#include "app/SaveQuestion.h"
#include "dos/File.h"
#include "kit/FindText.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr int SaveQuestionColumn = 29, SaveQuestionRow = 12;

struct GlobalCommandName {
  CommandCode code;
  GlobalCommandRow command;
};

// EditFirst and EditSecond stand for different entries by operation: for Add, the first is the
// entry to locate by and the second the new entry. Delete works on one entry, so it has no
// EditSecond row. RunGlobalCommand ignores a code that is not in this table.
constexpr GlobalCommandName GlobalCommands[] = {
    {CommandCode::ReplaceUseMenus, {GlobalOperation::Replace, GlobalAction::Wildcard}},
    {CommandCode::ReplaceSearchFor, {GlobalOperation::Replace, GlobalAction::EditFirst}},
    {CommandCode::ReplaceWith, {GlobalOperation::Replace, GlobalAction::EditSecond}},
    {CommandCode::ReplaceClear, {GlobalOperation::Replace, GlobalAction::Clear}},
    {CommandCode::ReplaceGo, {GlobalOperation::Replace, GlobalAction::Go}},
    {CommandCode::AddUseMenus, {GlobalOperation::Add, GlobalAction::Wildcard}},
    {CommandCode::AddLocateBy, {GlobalOperation::Add, GlobalAction::EditFirst}},
    {CommandCode::AddNewEntry, {GlobalOperation::Add, GlobalAction::EditSecond}},
    {CommandCode::AddClear, {GlobalOperation::Add, GlobalAction::Clear}},
    {CommandCode::AddGo, {GlobalOperation::Add, GlobalAction::Go}},
    {CommandCode::DeleteUseMenus, {GlobalOperation::Delete, GlobalAction::Wildcard}},
    {CommandCode::DeletePattern, {GlobalOperation::Delete, GlobalAction::EditFirst}},
    {CommandCode::DeleteClear, {GlobalOperation::Delete, GlobalAction::Clear}},
    {CommandCode::DeleteGo, {GlobalOperation::Delete, GlobalAction::Go}},
};

std::optional<GlobalCommandRow> GlobalCommandOf(CommandCode code) {
  for (const GlobalCommandName& row : GlobalCommands)
    if (row.code == code) return row.command;
  return std::nullopt;
}

// Whether the run wrote the file of the menu being edited. An unnamed
// menu has no file, whatever a file of that name holds.
bool ChangedCurrentMenu(const App& app, const GlobalRunSummary& summary) {
  const std::string& name = app.openMenu.Document().fileName;
  if (kit::Contains(name, "NONAME")) return false;
  std::string current = MenuFilePath(app, name);
  return std::any_of(summary.changedPaths.begin(), summary.changedPaths.end(),
                     [&](const std::string& path) { return dos::SameFile(app.drives, path, current); });
}

// The menu is read again only when the run changed its file, so that
// edits that were not saved stay otherwise.
void AfterGlobalRun(App& app, const std::optional<GlobalRunSummary>& summary, CommandCode code) {
  // Back home as before the run; the menu is read again by its whole path.
  dos::IgnoreError(ChangeDirectory(app.drives, app.state.homeDirectory));
  if (summary && ChangedCurrentMenu(app, *summary)) {
    const std::string& name = app.openMenu.Document().fileName;
    if (dos::DosError error = ReadCurrentMenu(app, name)) ShowFileError(app.kit, name, error);
    KeepGridInMenu(app.grid, app.openMenu.Document().entryCount);
  }
  app.menuBar.Erase(app.kit);
  Grid grid = GridOf(app);
  RedrawGrid(grid);
  ClearGridHint(grid);
  // The bar comes back with the Global menus open on Go.
  app.menuBar.Preselect(Code(code));
  app.menuBar.Show(app.kit);
}

}  // namespace

void InitGlobalOperations(App& app) { InitGlobalOperations(app.global, app.kit.monochrome); }

void RunGlobalCommand(App& app, CommandCode code) {
  std::optional<GlobalCommandRow> command = GlobalCommandOf(code);
  if (!command) return;
  GlobalContext context{app.kit, app.drives, app.typePicker, app.bbs.menuPath,
                        GlobalRunOptions{.backupMode = app.settings.backupMode,
                                         .manualMode = app.settings.manualMode}};
  if (command->action != GlobalAction::Go) {
    GlobalCommand(context, app.global, *command);
    return;
  }
  if (!ReadyToGo(app.global, command->operation)) return;
  if (!AskSaveMenu(app, app.openMenu.Document().fileName, SaveQuestionColumn, SaveQuestionRow)) return;
  // The run names the menu directory whole and does not use the current one.
  dos::IgnoreError(ChangeDirectory(app.drives, app.state.homeDirectory));
  std::optional<GlobalRunSummary> summary = GlobalCommand(context, app.global, *command);
  AfterGlobalRun(app, summary, code);
}

}  // namespace kestrel
