#include "app/FileCommands.h"

#include <optional>

#include "app/App.h"
#include "app/CurrentMenu.h"
#include "dos/Errors.h"
#include "text/MenuText.h"
#include "editor/GridDisplay.h"
#include "ui/Dialogs.h"
#include "ui/FileSelector.h"
#include "ui/Utilities.h"

namespace kestrel {

bool LoadMenu(App& app, bool fromBar, const std::string& name) {
  MenuDocument& doc = app.document;
  doc.previousFileName = doc.fileName;
  ChangeDirectory(app.drives, app.bbs.menuPath);

  std::string target;  // the name the menu will have
  std::string path;    // the file to read
  if (name.empty()) {
    std::optional<FileSelection> chosen =
        FileSelector(app.kit, app.drives, "*.MNU", true, EncodeHeader(doc.header));
    if (!chosen) return false;
    target = chosen->name + ".MNU";
    path = chosen->path;
  } else {
    target = UpperCase(ForceExtension(name, "MNU"));
    path = target;
  }

  // The new menu is read before anything is asked, so that a menu that is
  // not there asks nothing and one that cannot be read replaces nothing.
  MenuDocument read = doc;
  TextScreen text = app.textScreen;
  if (int error = ReadMenu(app.drives, MenuFilePath(app, path), read, text)) {
    bool missing = error == dos::FileNotFound || error == dos::PathNotFound;
    if (!missing || name.empty()) ShowErrorCode(app.kit, error);
    return false;
  }
  if (!AskSaveMenu(app, doc.previousFileName, 15, 6)) return false;

  read.fileName = target;
  read.previousFileName = doc.previousFileName;
  doc = std::move(read);
  app.textScreen.lines = text.lines;
  if (fromBar) app.menuBar.Erase(app.kit);
  ShowGridFromTop(GridOf(app), !fromBar);
  return true;
}

void LoadCommand(App& app) {
  if (LoadMenu(app, true, "")) app.menuStack.depth = 0;
}

// The other File commands are not built yet.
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
