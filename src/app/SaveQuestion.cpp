/*
 * Settles what happens to unsaved work through a chain of early returns: no question needed, Esc,
 * N, then the save itself. The menu's names change only at the end of that chain, so every other
 * outcome leaves them alone.
 */
#include "app/SaveQuestion.h"

#include "app/App.h"
#include "app/CurrentMenu.h"
#include "app/MenuName.h"
#include "kit/FindText.h"
#include "ui/Dialogs.h"

namespace kestrel {

SaveAnswer AskToSaveMenu(App& app, const std::string& name, int x, int y) {
  if (name.empty() || app.openMenu.Saved()) return SaveAnswer::NotNeeded;
  char answer = AskChoice(app.kit, x, y, "Save menu " + name + " (Y/N)", YesNoEsc);
  if (answer == kit::ch::Esc) return SaveAnswer::Cancelled;
  if (!IsYes(answer)) return SaveAnswer::Declined;

  std::string saveName = name;
  if (kit::Contains(saveName, "NONAME")) {
    std::optional<std::string> typed = AskMenuName(app, x, y, "Save Name", "NONAME.MNU");
    // Esc at the name keeps the menu as it is, unsaved, and the caller stays.
    if (!typed) return SaveAnswer::Cancelled;
    saveName = *typed;
  }
  // A failed save counts as Cancelled, which keeps the caller from replacing a menu that is not on
  // disk.
  if (!SaveMenuUnder(app, saveName)) return SaveAnswer::Cancelled;
  app.openMenu.SetFileName(saveName);
  app.openMenu.SetPreviousFileName(saveName);
  return SaveAnswer::Saved;
}

bool AskSaveMenu(App& app, const std::string& name, int x, int y) {
  // Declined passes too: N gives up the changes knowingly.
  return AskToSaveMenu(app, name, x, y) != SaveAnswer::Cancelled;
}

}  // namespace kestrel
