/*
 * Moves the edited menu between memory and its file, keeping the undo history and the rescue
 * file's name in step with it.
 */
#include "app/CurrentMenu.h"

#include "app/App.h"
#include "app/MenuSteps.h"
#include "app/RescueFile.h"
#include "menu/MenuFile.h"
#include "text/MenuText.h"
#include "ui/Dialogs.h"
#include "ui/Utilities.h"

namespace kestrel {

std::string MenuFilePath(const App& app, std::string_view name) { return PathIn(app.bbs.menuPath, name); }

int ReadCurrentMenu(App& app, std::string_view name) {
  int error = ReadMenu(app.drives, MenuFilePath(app, name), app.document, app.textScreen);
  if (error == 0) {
    // A failed read skips this, so the old menu keeps its history.
    StartMenuHistory(app);
    app.rescueFile.clear();
  }
  return error;
}

bool SaveMenuUnder(App& app, const std::string& name) {
  // Set ahead of the write because WriteMenu and MarkSaved are both handed the document; a failure
  // takes it back below.
  app.document.saved = true;
  int error = WriteMenu(app.drives, MenuFilePath(app, name), app.document, app.textScreen);
  if (error == 0) {
    MarkSaved(app.history, app.document, app.textScreen);
    RemoveSavedRescueFile(app);
    return true;
  }
  // The menu stays in memory, unsaved, so that nothing the sysop did is lost.
  app.document.saved = false;
  ShowErrorCode(app.kit, error);
  return false;
}

void ClearCurrentMenu(App& app) {
  ClearMenu(app.document);
  ClearTextScreen(app.textScreen);
  app.rescueFile.clear();
  MoveGridToTop(app.grid);
  // Comes last, so that the history starts from the emptied menu.
  StartMenuHistory(app);
}

}  // namespace kestrel
