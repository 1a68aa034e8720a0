#include "app/SaveQuestion.h"

#include "app/App.h"
#include "app/CurrentMenu.h"
#include "ui/Dialogs.h"
#include "ui/Utilities.h"

namespace kestrel {

SaveAnswer AskToSaveMenu(App& app, const std::string& name, int x, int y) {
  MenuDocument& doc = app.document;
  if (name.empty() || doc.saved) return SaveAnswer::NotNeeded;
  char answer = AskChoice(app.kit, x, y, "Save menu " + name + " (Y/N)", YesNoEsc);
  if (answer == kit::ch::Esc) return SaveAnswer::Cancelled;
  if (!IsYes(answer)) return SaveAnswer::Declined;

  std::string saveName = name;
  if (Contains(saveName, "NONAME")) {
    std::string typed = InputLine(app.kit, true, x, y, 25, "Save Name", "NONAME.MNU", FileNameInput);
    // Esc at the name keeps the menu as it is, unsaved, and the caller stays.
    if (IsCancelled(typed)) return SaveAnswer::Cancelled;
    saveName = ForceExtension(typed, "MNU");
  }
  if (!SaveMenuUnder(app, saveName)) return SaveAnswer::Cancelled;
  doc.fileName = saveName;
  doc.previousFileName = saveName;
  return SaveAnswer::Saved;
}

bool AskSaveMenu(App& app, const std::string& name, int x, int y) {
  return AskToSaveMenu(app, name, x, y) != SaveAnswer::Cancelled;
}

}  // namespace kestrel
