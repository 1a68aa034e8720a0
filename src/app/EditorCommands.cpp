/*
 * Connects the grid editor and the in-menu replace commands to the program. The editor is given
 * the parts of App it works on and a set of callbacks for loading, saving, the shell, related
 * files and checks, so it reaches those without App itself.
 */
#include "app/EditorCommands.h"

#include "app/App.h"
#include "app/ViewCommands.h"
#include "app/CurrentMenu.h"
#include "app/FileCommands.h"
#include "app/SaveQuestion.h"
#include "app/Shell.h"
#include "check/MenuCheck.h"
#include "dos/AsciiCase.h"
#include "dos/File.h"
#include "dos/PathText.h"
#include "editor/GridEditor.h"
#include "editor/InMenuReplace.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

// Each callback holds a reference to app, so app must outlive the returned set.
GridEditorCalls CallsOf(App& app) {
  GridEditorCalls calls;
  calls.loadMenu = [&app](const std::string& name) {
    // LoadMenu says nothing of a menu that is not there; the grid does.
    if (!name.empty() &&
        !dos::FileExists(app.drives, MenuFilePath(app, dos::AsciiUpper(dos::ForceExtension(name, "MNU")))))
      return LoadOutcome::Missing;
    // An empty name skips the test above and is left to LoadMenu.
    return LoadMenu(app, false, name) ? LoadOutcome::Loaded : LoadOutcome::NotLoaded;
  };
  calls.askSaveMenu = [&app](int x, int y) { return AskSaveMenu(app, app.openMenu.Document().fileName, x, y); };
  calls.runShell = [&app] { RunShell(app); };
  calls.editRelatedFile = [&app](const MenuEntry& entry, uint8_t functionKey) {
    EditRelatedFileCommand(app, entry, functionKey);
  };
  // The configuration as start-up read it, as --check reads it anew.
  calls.checkMenus = [&app](std::vector<Finding>& findings) {
    // Put together at each call from the tables app holds at that moment.
    const CheckSetup setup{BbsConfiguration{app.bbs, app.boards, app.fileAreas, app.levels}, app.state.homeDirectory,
                           app.settings.firstMenu};
    return CheckMenus(app.drives, setup, "*.MNU", findings);
  };
  return calls;
}

}  // namespace

void RunGridEditor(App& app) {
  GridEditor editor{app.kit,
                    app.openMenu,
                    app.grid,
                    app.menuStack,
                    app.clipboard,
                    app.typePicker,
                    app.boards,
                    app.fileAreas,
                    app.drives,
                    app.state.homeDirectory,
                    app.helpImages,
                    CallsOf(app)};
  // Only raises the flag; the program ends where the flag is tested, after this command has
  // returned.
  if (RunGridEditor(editor) == GridEditorEnd::Quit) app.state.quitRequested = true;
}

// Shares its name with the grid function it calls; the argument types pick the overload, so this
// is no recursion. The three replace commands use the same replaceMemory.
void ReplaceData(App& app) {
  Grid grid = GridOf(app);
  ReplaceData(grid, app.replaceMemory, app.menuBar);
}
void ReplaceFlags(App& app) {
  Grid grid = GridOf(app);
  ReplaceFlags(grid, app.replaceMemory, app.menuBar);
}
void ReplaceSecurity(App& app) {
  Grid grid = GridOf(app);
  ReplaceSecurity(grid, app.replaceMemory, app.menuBar);
}

}  // namespace kestrel
