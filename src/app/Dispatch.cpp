#include "app/Dispatch.h"

#include <functional>
#include <unordered_map>

#include "app/App.h"
#include "app/Shell.h"
#include "app/TextCommands.h"
#include "app/ViewCommands.h"
#include "ui/Utilities.h"
#include "app/Configuration.h"
#include "app/EditorCommands.h"
#include "editor/GridDisplay.h"
#include "global/GlobalCommands.h"
#include "app/FileCommands.h"
#include "app/MenuBar.h"

namespace kestrel {

namespace {

using Handler = std::function<void(App&)>;

Handler Global(GlobalKind kind, int operation) {
  return [kind, operation](App& app) { GlobalCommand(app, kind, operation); };
}

const std::unordered_map<CommandCode, Handler>& DispatchTable() {
  static const std::unordered_map<CommandCode, Handler> table = {
      {CommandCode::Load, LoadCommand},
      {CommandCode::ViewText, ViewTextFileCommand},
      {CommandCode::New, NewCommand},
      {CommandCode::Save, SaveCommand},
      {CommandCode::WriteTo, WriteToCommand},
      {CommandCode::Directory, DirectoryCommand},
      {CommandCode::CopyMenuFile, CopyMenuFileCommand},
      {CommandCode::CopyTextFile, CopyTextFileCommand},
      {CommandCode::RenameMenuFile, RenameMenuFileCommand},
      {CommandCode::RenameTextFile, RenameTextFileCommand},
      {CommandCode::OsShell, [](App& app) {
         ChangeDirectory(app.drives, app.state.homeDirectory);
         RunShell(app);
       }},
      {CommandCode::Quit, [](App&) {}},  // the main loop's quit test follows
      {CommandCode::Edit, RunGridEditor},
      {CommandCode::DataReplace, ReplaceData},
      {CommandCode::FlagsReplace, ReplaceFlags},
      {CommandCode::SecurityReplace, ReplaceSecurity},
      {CommandCode::SimulateBbsAnsi, [](App& app) { SimulateBbsCommand(app, CommandCode::SimulateBbsAnsi); }},
      {CommandCode::SimulateBbsAscii, [](App& app) { SimulateBbsCommand(app, CommandCode::SimulateBbsAscii); }},
      {CommandCode::TextEdit, TextEditCommand},
      {CommandCode::SimulateTextAnsi, [](App& app) { SimulateTextCommand(app, CommandCode::SimulateTextAnsi); }},
      {CommandCode::SimulateTextAscii, [](App& app) { SimulateTextCommand(app, CommandCode::SimulateTextAscii); }},
      {CommandCode::ImportTextFile, ImportTextCommand},
      {CommandCode::ImportColourFile, ImportColourCommand},
      {CommandCode::ExportTextFile, ExportTextCommand},
      {CommandCode::ExportColourFile, ExportColourCommand},
      {CommandCode::ClearText, ClearTextCommand},
      {CommandCode::EditRelatedAnsi, RunRelatedAnsiEditorCommand},
      {CommandCode::EditRelatedAscii, RunRelatedAsciiEditorCommand},
      {CommandCode::EditNoTextName, RunAsciiEditorCommand},
      {CommandCode::PromptLineEdit, PromptLineCommand},
      {CommandCode::PromptColoursEdit, PromptColoursCommand},
      {CommandCode::ReplaceSearchFor, Global(GlobalKind::SearchReplace, 1)},
      {CommandCode::ReplaceWith, Global(GlobalKind::SearchReplace, 2)},
      {CommandCode::ReplaceGo, Global(GlobalKind::SearchReplace, 3)},
      {CommandCode::ReplaceUseMenus, Global(GlobalKind::SearchReplace, 4)},
      {CommandCode::ReplaceClear, Global(GlobalKind::SearchReplace, 5)},
      {CommandCode::AddNewEntry, Global(GlobalKind::Add, 2)},
      {CommandCode::AddGo, Global(GlobalKind::Add, 3)},
      {CommandCode::AddUseMenus, Global(GlobalKind::Add, 4)},
      {CommandCode::AddLocateBy, Global(GlobalKind::Add, 5)},
      {CommandCode::AddClear, Global(GlobalKind::Add, 6)},
      {CommandCode::DeleteGo, Global(GlobalKind::Delete, 3)},
      {CommandCode::DeleteUseMenus, Global(GlobalKind::Delete, 4)},
      {CommandCode::DeletePattern, Global(GlobalKind::Delete, 5)},
      {CommandCode::DeleteClear, Global(GlobalKind::Delete, 6)},
      {CommandCode::SwitchBackup, SwitchBackup},
      {CommandCode::SwitchManual, SwitchManual},
      {CommandCode::MenuDump, PrintMenuTableCommand},
      {CommandCode::TextDumpInner, PrintTextScreenCommand},
      {CommandCode::TextDumpRelated, PrintRelatedTextsCommand},
      {CommandCode::Setup, SetupCommand},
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
  app.menuBar.RedrawOpenLevel(app.kit);
}

void SwitchManual(App& app) {
  app.settings.manualMode = !app.settings.manualMode;
  RelabelSwitchItems(app);
  app.menuBar.RedrawOpenLevel(app.kit);
}

void SetupCommand(App& app) {
  RunSetupDialog(app, false);
  app.menuBar.Erase(app.kit);
  // The file name comes back; the help hint stays off while the bar has the keyboard.
  Grid grid = GridOf(app);
  RedrawGrid(grid);
  ClearGridHint(grid);
}

}  // namespace kestrel
