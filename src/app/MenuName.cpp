/*
 * Loops until the typed name passes two checks or Esc ends the asking: first no wildcard, then no
 * unwanted overwrite. Nothing is written here; the caller gets only the name and does the saving.
 */
#include "app/MenuName.h"

#include "app/App.h"
#include "app/CurrentMenu.h"
#include "dos/File.h"
#include "dos/PathText.h"
#include "kit/FindText.h"
#include "ui/Dialogs.h"

namespace kestrel {

bool IsPlainName(std::string_view name) { return name.find_first_of("*?") == std::string_view::npos; }

std::optional<std::string> AskMenuName(App& app, int x, int y, std::string_view title,
                                       std::string_view initial) {
  std::string text(initial);
  for (;;) {
    std::string typed = InputLine(app.kit, x, y, 25, title, text, FileNameInput);
    if (IsCancelled(typed)) return std::nullopt;
    // Kept so that a refused name comes back in the field to be corrected, not the initial one.
    text = typed;
    if (!IsPlainName(typed)) {
      ShowMessage(app.kit, "A file name cannot hold * or ?");
      continue;
    }
    std::string name = dos::ForceExtension(typed, "MNU");
    std::string path = MenuFilePath(app, name);
    // An unnamed menu has no file of its own: a NONAME.MNU on disk holds
    // something else.
    bool ownFile = !kit::Contains(app.openMenu.Document().fileName, "NONAME") &&
                   dos::SameFile(app.drives, path, MenuFilePath(app, app.openMenu.Document().fileName));
    // Only Y gets past this; N and Esc both lead back to the name field.
    if (!ownFile && dos::FileExists(app.drives, path) &&
        !IsYes(AskChoice(app.kit, x + 5, y + 2, "File Exist.Overwrite ? (Y/N)", YesNoEsc)))
      continue;
    return name;
  }
}

}  // namespace kestrel
