#include "editor/GridMenuCheck.h"

#include <algorithm>
#include <optional>

#include "dos/AsciiCase.h"
#include "dos/Drives.h"
#include "dos/Errors.h"
#include "editor/FindingsList.h"
#include "editor/GridMoves.h"
#include "editor/MenuLinks.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

bool IsCurrentMenu(const GridEditor& editor, const std::string& file) {
  return dos::AsciiUpper(file) == dos::AsciiUpper(editor.menu.Document().fileName);
}

// The menu of the finding, then its entry; the menu as a whole is the
// first row, and an entry the menu no longer has is its empty row.
void GoToFinding(GridEditor& editor, const Finding& finding) {
  if (!IsCurrentMenu(editor, finding.file)) {
    if (!LoadNamedMenu(editor, finding.file)) return;
    editor.stack.Clear();
  }
  const int row = std::clamp(finding.entry, 1, editor.menu.Document().entryCount + 1);
  Grid grid = editor.AsGrid();
  JumpToEntry(grid, row);
}

// Where the list opens: the first finding of the current menu at or below
// the current row, else its first, else the first of all.
int FirstFindingNear(const std::vector<Finding>& findings, const std::string& menuFile, int currentRow) {
  std::optional<int> firstOfMenu;
  for (int i = 0; i < static_cast<int>(findings.size()); ++i) {
    if (dos::AsciiUpper(findings[i].file) != dos::AsciiUpper(menuFile)) continue;
    if (std::max(findings[i].entry, 1) >= currentRow) return i;
    if (!firstOfMenu) firstOfMenu = i;
  }
  return firstOfMenu.value_or(0);
}

}  // namespace

void CheckMenusFromGrid(GridEditor& editor) {
  if (!editor.calls.checkMenus) return;
  if (editor.calls.askSaveMenu && !editor.calls.askSaveMenu(29, 12)) return;
  // The check reads the files: after N, or a save that failed, what was
  // changed in the editor is not among what it saw.
  const bool unsaved = !editor.menu.Saved();
  const std::string notChecked = "not checked: the unsaved changes of " + editor.menu.Document().fileName;
  // The check names every path whole; home is where the sysop is left.
  dos::IgnoreError(ChangeDirectory(editor.drives, editor.homeDirectory));
  std::vector<Finding> findings;
  if (int error = editor.calls.checkMenus(findings)) {
    ShowMessage(editor.kit, error == dos::FileNotFound
                                ? std::string("There is no menu in the menu directory")
                                : "The menu directory cannot be searched: " + dos::ErrorCodeText(error));
    return;
  }
  if (findings.empty()) {
    ShowMessage(editor.kit, unsaved ? "Nothing to report on disk; " + notChecked
                                    : std::string("Every menu checked: nothing to report"));
    return;
  }
  if (unsaved) ShowMessage(editor.kit, "Checked on disk; " + notChecked);
  const int initial = FirstFindingNear(findings, editor.menu.Document().fileName, editor.view.currentRow);
  if (std::optional<int> chosen = ChooseFinding(editor.kit, findings, initial)) GoToFinding(editor, findings[*chosen]);
}

}  // namespace kestrel
