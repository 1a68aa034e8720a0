#include "app/Dispatch.h"

#include <functional>
#include <unordered_map>

#include "app/App.h"
#include "app/Shell.h"
#include "app/ViewCommands.h"
#include "ui/Utilities.h"
#include "config/SetupDialog.h"
#include "editor/EditorCommands.h"
#include "editor/GridDisplay.h"
#include "global/GlobalCommands.h"
#include "menu/MenuCommands.h"
#include "text/TextCommands.h"

namespace kestrel {

namespace {

using Handler = std::function<void(App&)>;

Handler Global(GlobalKind kind, int operation) {
  return [kind, operation](App& app) { GlobalCommand(app, kind, operation); };
}

const std::unordered_map<CommandCode, Handler>& DispatchTable() {
  static const std::unordered_map<CommandCode, Handler> table = {
      {1, LoadCommand},
      {2, ViewTextFileCommand},
      {3, NewCommand},
      {4, SaveCommand},
      {5, WriteToCommand},
      {6, DirectoryCommand},
      {81, CopyMenuFileCommand},
      {82, CopyTextFileCommand},
      {91, RenameMenuFileCommand},
      {92, RenameTextFileCommand},
      {10, [](App& app) {
         ChangeDirectory(app.drives, app.state.homeDirectory);
         RunShell(app);
       }},
      {62, [](App&) {}},  // the main loop's quit test follows
      {21, RunGridEditor},
      {22, ReplaceData},
      {43, ReplaceFlags},
      {44, ReplaceSecurity},
      {323, [](App& app) { SimulateBbsCommand(app, 323); }},
      {324, [](App& app) { SimulateBbsCommand(app, 324); }},
      {31, EditTextScreen},
      {321, [](App& app) { SimulateTextCommand(app, 321); }},
      {322, [](App& app) { SimulateTextCommand(app, 322); }},
      {33, ImportTextFile},
      {34, ImportColourFile},
      {35, ExportTextFile},
      {36, ExportColourFile},
      {37, ClearText},
      {28, RunRelatedAnsiEditorCommand},
      {29, RunRelatedAsciiEditorCommand},
      {39, RunAsciiEditorCommand},
      {41, EditPromptLine},
      {42, EditPromptColours},
      {2011, Global(GlobalKind::SearchReplace, 1)},
      {2012, Global(GlobalKind::SearchReplace, 2)},
      {2013, Global(GlobalKind::SearchReplace, 3)},
      {2014, Global(GlobalKind::SearchReplace, 4)},
      {2015, Global(GlobalKind::SearchReplace, 5)},
      {2022, Global(GlobalKind::Add, 2)},
      {2023, Global(GlobalKind::Add, 3)},
      {20211, Global(GlobalKind::Add, 4)},
      {20212, Global(GlobalKind::Add, 5)},
      {2024, Global(GlobalKind::Add, 6)},
      {2033, Global(GlobalKind::Delete, 3)},
      {20311, Global(GlobalKind::Delete, 4)},
      {20312, Global(GlobalKind::Delete, 5)},
      {2034, Global(GlobalKind::Delete, 6)},
      {204, SwitchBackup},
      {205, SwitchManual},
      {51, PrintMenuTableCommand},
      {52, PrintTextScreenCommand},
      {53, PrintRelatedTextsCommand},
      {60, SetupCommand},
  };
  return table;
}

}  // namespace

void DispatchCommand(App& app, CommandCode code) {
  const auto& table = DispatchTable();
  auto it = table.find(code);
  if (it != table.end()) it->second(app);
}

bool IsKnownCommand(CommandCode code) { return DispatchTable().count(code) > 0; }

void SwitchBackup(App& app) {
  app.settings.backupMode = !app.settings.backupMode;
  RelabelSwitchItems(app);
  app.mainMenu.RedrawOpenLevel(app.kit);
}

void SwitchManual(App& app) {
  app.settings.manualMode = !app.settings.manualMode;
  RelabelSwitchItems(app);
  app.mainMenu.RedrawOpenLevel(app.kit);
}

void SetupCommand(App& app) {
  bool layoutBefore = app.grid.flagsEditMode;
  RunSetupDialog(app, false);
  if (app.grid.flagsEditMode != layoutBefore) app.grid.currentColumn = 1;
  app.mainMenu.Erase(app.kit);
  DrawGridFrame(app);
  // The file name comes back; the help hint stays off while the bar has the keyboard.
  DrawGridStatus(app);
  ClearGridHint(app);
  app.grid.forceRedraw = true;
  RedrawVisibleRows(app);
}

}  // namespace kestrel
