/*
 * Replaces the current menu with another one, asking first whether unsaved changes should be kept.
 * LoadMenu picks the file, puts the question through AskSaveMenu, reads the menu and redraws the
 * grid; LoadCommand runs it from the menu bar. Until the load succeeds the new file name is
 * provisional, and "!!!.MNU" marks that there is nothing to load.
 */
#include "menu/MenuCommands.h"

#include "app/App.h"
#include "ui/Utilities.h"
#include "dos/File.h"
#include "editor/GridDisplay.h"
#include "app/CurrentMenu.h"
#include "app/Termination.h"
#include "ui/Dialogs.h"
#include "ui/FileSelector.h"

namespace kestrel {

bool AskSaveMenu(App& app, std::string name, int x, int y) {
  // No question is needed without a name or without unsaved changes.
  if (name.empty() || app.document.saved) return true;
  char answer = AskChoice(app.kit, x, y, "Save menu " + name + " (Y/N)", YesNoEsc);
  // 27 is Esc. An answer other than Esc or Y goes on without saving.
  if (answer == 27) return false;
  if (answer == 'Y' || answer == 'y') {
    // A menu still called NONAME has no name of its own yet, so one is asked for, with the plain
    // "NONAME.MNU" offered.
    if (Contains(name, "NONAME")) {
      name = "NONAME.MNU";
      std::string typed = InputLine(app.kit, true, x, y, 25, "Save Name", name, FileNameInput);
      if (IsCancelled(typed)) return true;
      name = ForceExtension(typed, "MNU");
    }
    if (!SaveMenuUnder(app, name)) return false;
  }
  return true;
}

bool LoadMenu(App& app, bool fromBar, const std::string& name) {
  MenuDocument& doc = app.document;
  // Kept before fileName changes: the save question needs the old name, and a load that does not
  // happen restores it.
  doc.previousFileName = doc.fileName;
  ChangeDirectory(app.drives, app.bbs.menuPath);

  if (name.empty()) {
    std::optional<FileSelection> chosen = FileSelector(app.kit, app.drives, "*.MNU", true);
    doc.fileName = chosen ? chosen->path : "!!!.MNU";
  } else {
    doc.fileName = UpperCase(ForceExtension(name, "MNU"));
    // A missing file ends the same way as a cancelled selection.
    if (!dos::FileExists(app.drives, doc.fileName)) doc.fileName = "!!!.MNU";
  }

  bool loaded = false;
  // The order of the test matters: without a file to load, the save question is not asked.
  if (doc.fileName != "!!!.MNU" && AskSaveMenu(app, doc.previousFileName, 15, 6)) {
    ChangeDirectory(app.drives, app.bbs.menuPath);
    Check(ReadCurrentMenu(app, doc.fileName));
    loaded = true;
    // With topRow set to 1 below, -1 cannot match it.
    app.grid.lastDrawnTop = -1;
    if (fromBar) app.mainMenu.Erase(app.kit);
    DrawGridFrame(app);
    app.grid.currentRow = 1;
    app.grid.topRow = 1;
    app.grid.forceRedraw = true;
    if (!fromBar) DrawGridStatusInCurrentColours(app);
    RedrawVisibleRows(app);
  }
  if (!loaded) doc.fileName = doc.previousFileName;
  return loaded;
}

// The other File commands are not built yet.
void LoadCommand(App& app) {
  // The depth is reset only after a real load; a cancelled one leaves it alone.
  if (LoadMenu(app, true, "")) app.menuStack.depth = 0;
}
void ViewTextCommand(App&) {}
void NewCommand(App&) {}
void SaveCommand(App&) {}
void WriteToCommand(App&) {}
void DirectoryCommand(App&) {}
void CopyMenuFileCommand(App&) {}
void CopyTextFileCommand(App&) {}
void RenameMenuFileCommand(App&) {}
void RenameTextFileCommand(App&) {}

}  // namespace kestrel
