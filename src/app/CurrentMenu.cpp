#include "app/CurrentMenu.h"

#include "app/App.h"
#include "dos/PathText.h"
#include "ui/Dialogs.h"

namespace kestrel {

std::string MenuFilePath(const App& app, std::string_view name) { return dos::PathIn(app.bbs.menuPath, name); }

dos::DosError ReadCurrentMenu(App& app, std::string_view name) {
  IncomingMenu incoming;
  if (dos::DosError error = ReadIncomingMenu(app.drives, MenuFilePath(app, name), app.openMenu, incoming))
    return error;
  app.openMenu.Open(std::move(incoming));
  return dos::Ok;
}

namespace {

constexpr int QuestionX = 5, QuestionY = 12;

}  // namespace

bool SaveMenuUnder(App& app, const std::string& name) {
  const std::string path = MenuFilePath(app, name);
  // Another Kestrel, the BBS's own tools or a script may have written the
  // file meanwhile: their work is not undone without a word.
  if (app.openMenu.ChangedOnDisk(app.drives, path) &&
      !IsYes(AskChoice(app.kit, QuestionX, QuestionY,
                       name + " was changed on disk since it was read. Overwrite (Y/N)", YesNoEsc)))
    return false;
  dos::DosError error = app.openMenu.Save(app.drives, path);
  // A failed save leaves the menu in memory, unsaved, so that nothing the
  // sysop did is lost.
  if (error) ShowFileError(app.kit, name, error);
  return error == 0;
}

void TellIfOpenElsewhere(App& app, bool openElsewhere) {
  if (openElsewhere) ShowMessage(app.kit, app.openMenu.Document().fileName + " is open in another Kestrel");
}

void ClearCurrentMenu(App& app) {
  app.openMenu.New();
  MoveGridToTop(app.grid);
}

}  // namespace kestrel
