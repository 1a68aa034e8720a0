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

bool SaveMenuUnder(App& app, const std::string& name) {
  dos::DosError error = app.openMenu.Save(app.drives, MenuFilePath(app, name));
  // A failed save leaves the menu in memory, unsaved, so that nothing the
  // sysop did is lost.
  if (error) ShowErrorCode(app.kit, error);
  return error == 0;
}

void ClearCurrentMenu(App& app) {
  app.openMenu.New();
  MoveGridToTop(app.grid);
}

}  // namespace kestrel
