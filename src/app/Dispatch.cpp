#include "app/Dispatch.h"

#include <functional>
#include <unordered_map>

#include "app/App.h"
#include "app/GlobalCommands.h"
#include "app/SecurityLevel.h"
#include "app/Shell.h"
#include "ui/Utilities.h"
#include "config/SetupDialog.h"
#include "editor/EditorCommands.h"
#include "editor/GridDisplay.h"
#include "menu/MenuCommands.h"
#include "print/PrinterDumps.h"
#include "simulation/Simulation.h"
#include "text/TextCommands.h"

namespace kestrel {

namespace {

using Handler = std::function<void(App&)>;

Handler Global(CommandCode code) {
  return [code](App& app) { RunGlobalCommand(app, code); };
}

const std::unordered_map<CommandCode, Handler>& DispatchTable() {
  static const std::unordered_map<CommandCode, Handler> table = {
      {1, LoadCommand},
      {2, ViewTextCommand},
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
      {28, RunRelatedAnsiEditor},
      {29, RunRelatedAsciiEditor},
      {39, RunAsciiEditor},
      {41, EditPromptLine},
      {42, EditPromptColours},
      {globalcode::ReplaceSearch, Global(globalcode::ReplaceSearch)},
      {globalcode::ReplaceWith, Global(globalcode::ReplaceWith)},
      {globalcode::ReplaceGo, Global(globalcode::ReplaceGo)},
      {globalcode::ReplaceWildcard, Global(globalcode::ReplaceWildcard)},
      {globalcode::ReplaceClear, Global(globalcode::ReplaceClear)},
      {globalcode::AddNew, Global(globalcode::AddNew)},
      {globalcode::AddGo, Global(globalcode::AddGo)},
      {globalcode::AddWildcard, Global(globalcode::AddWildcard)},
      {globalcode::AddLocate, Global(globalcode::AddLocate)},
      {globalcode::AddClear, Global(globalcode::AddClear)},
      {globalcode::DeleteGo, Global(globalcode::DeleteGo)},
      {globalcode::DeleteWildcard, Global(globalcode::DeleteWildcard)},
      {globalcode::DeleteSearch, Global(globalcode::DeleteSearch)},
      {globalcode::DeleteClear, Global(globalcode::DeleteClear)},
      {204, SwitchBackup},
      {205, SwitchManual},
      {51, PrintMenuTable},
      {52, PrintTextScreen},
      {53, PrintRelatedTexts},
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

void SimulateTextCommand(App& app, int code) {
  if (!AskSecurityLevel(app, code)) return;
  kit::Kit& kit = app.kit;
  kit.OpenWindow(kit::PlainWindow(kit::WholeScreen, 0x0F));
  SetCursorLines(app.kit, 6, 7);
  ShowMenuScreen(app, app.state.simulationLevel, code == 321 ? ".ANS" : ".ASC");
  SetCursorLines(app.kit, 32, 0);
  kit.EraseTopWindow();
}

void SimulateBbsCommand(App& app, int code) {
  if (!AskSecurityLevel(app, code)) return;
  SimulateBbs(app, app.state.simulationLevel, code);
}

}  // namespace kestrel
