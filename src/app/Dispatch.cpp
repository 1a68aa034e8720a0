/*
 * Looks a command code up in one table of handlers and runs what it finds; a code without an entry
 * does nothing. Handlers receive only the App, so commands that need their own code have it bound
 * in beforehand. The depth of the window stack is compared before and after each run, so that a
 * window left behind is reported and removed. The two switches and Setup are carried out here:
 * they change the settings held in app and then bring the screen up to date.
 */
#include "app/Dispatch.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "app/App.h"
#include "app/GlobalCommands.h"
#include "app/Shell.h"
#include "app/TextCommands.h"
#include "app/ViewCommands.h"
#include "dos/Drives.h"
#include "app/Configuration.h"
#include "app/EditorCommands.h"
#include "editor/GridDisplay.h"
#include "app/FileCommands.h"
#include "app/MenuBar.h"

namespace kestrel {

namespace {

using Handler = std::function<void(App&)>;

// Binds the code into a handler, since RunGlobalCommand is told by the code what to do while a
// table entry is called with app alone.
Handler Global(CommandCode code) {
  return [code](App& app) { RunGlobalCommand(app, code); };
}

const std::unordered_map<CommandCode, Handler>& DispatchTable() {
  // Built on the first call and shared by DispatchCommand and IsKnownCommand, so a code counts as
  // known exactly when it has an entry here. That includes Quit, whose handler is empty.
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
         // A home that is gone leaves the shell where we are, in sight.
         dos::IgnoreError(ChangeDirectory(app.drives, app.state.homeDirectory));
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
      {CommandCode::ReplaceSearchFor, Global(CommandCode::ReplaceSearchFor)},
      {CommandCode::ReplaceWith, Global(CommandCode::ReplaceWith)},
      {CommandCode::ReplaceGo, Global(CommandCode::ReplaceGo)},
      {CommandCode::ReplaceUseMenus, Global(CommandCode::ReplaceUseMenus)},
      {CommandCode::ReplaceClear, Global(CommandCode::ReplaceClear)},
      {CommandCode::AddNewEntry, Global(CommandCode::AddNewEntry)},
      {CommandCode::AddGo, Global(CommandCode::AddGo)},
      {CommandCode::AddUseMenus, Global(CommandCode::AddUseMenus)},
      {CommandCode::AddLocateBy, Global(CommandCode::AddLocateBy)},
      {CommandCode::AddClear, Global(CommandCode::AddClear)},
      {CommandCode::DeleteGo, Global(CommandCode::DeleteGo)},
      {CommandCode::DeleteUseMenus, Global(CommandCode::DeleteUseMenus)},
      {CommandCode::DeletePattern, Global(CommandCode::DeletePattern)},
      {CommandCode::DeleteClear, Global(CommandCode::DeleteClear)},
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
  if (it == table.end()) return;
  kit::Kit& kit = app.kit;
  // A command may close the menu bar's levels, but leaves no window of its
  // own: one left open is a fault, told and mended.
  size_t below = kit.windows.Depth() - app.menuBar.WindowsOnScreen(kit);
  // A handler may throw Termination, as SetupCommand does when the settings cannot be read again;
  // the window check below is then not reached.
  it->second(app);
  // The bar is counted afresh because the command may have closed some of its levels. With 5
  // windows, 3 of them the bar's, below is 2; if the bar shrinks to 1, 3 windows are expected and
  // a depth of 4 is one too many.
  size_t expected = below + app.menuBar.WindowsOnScreen(kit);
  if (kit.windows.Depth() > expected) {
    kit.backend.Fault("command " + std::to_string(static_cast<int>(code)) + " left a window open");
    while (kit.windows.Depth() > expected) kit.windows.EraseTop(kit.screen);
  }
}

bool IsKnownCommand(CommandCode code) { return DispatchTable().count(code) > 0; }

// Flips the working switch and not backupFlag, and writes no file: the next ReadConfiguration, for
// example after Setup, sets it from the flag again. The labels are renewed before the redraw that
// shows them.
void SwitchBackup(App& app) {
  app.settings.backupMode = !app.settings.backupMode;
  RelabelSwitchItems(app);
  app.menuBar.RedrawOpenLevel(app.kit);
}

// Works as SwitchBackup does, with manualFlag as the value that comes back.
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
  // Setup may have switched the grid's layout through flagsEditFlag, so the grid has to be drawn
  // again.
  RedrawGrid(grid);
  ClearGridHint(grid);
}

}  // namespace kestrel
