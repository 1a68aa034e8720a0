/*
 * Moves between menus by loading the one an entry names, and keeps the stack of menus left in step
 * with loads that succeed.
 */
#include "editor/MenuLinks.h"

#include "dos/AsciiCase.h"
#include "dos/PathText.h"
#include "editor/CommandKinds.h"
#include "ui/Dialogs.h"

namespace kestrel {

bool LoadNamedMenu(GridEditor& editor, const std::string& name) {
  if (!editor.calls.loadMenu) return false;
  LoadOutcome outcome = editor.calls.loadMenu(name);
  if (outcome == LoadOutcome::Missing)
    ShowMessage(editor.kit, "Menu " + dos::AsciiUpper(dos::ForceExtension(name, "MNU")) + " does not exist");
  return outcome == LoadOutcome::Loaded;
}

void FollowMenuLink(GridEditor& editor, const MenuEntry& entry) {
  MenuStack& stack = editor.stack;
  if (!IsMenuLink(entry.type) || !stack.CanPush()) return;
  // Pushed before the load, while the document still carries this menu's name; a failed load takes
  // it off again.
  stack.Push(editor.menu.Document().fileName);
  if (!LoadNamedMenu(editor, FirstWord(entry.data))) {
    stack.Pop();
    return;
  }
  // The save question may have given an unnamed menu its name.
  stack.names[stack.depth] = editor.menu.Document().previousFileName;
}

void GoBackMenu(GridEditor& editor) {
  if (editor.stack.depth == 0) return;
  // Popped only after loading, since Pop clears the very string the load is given by reference; a
  // failed load keeps it.
  if (LoadNamedMenu(editor, editor.stack.Top())) editor.stack.Pop();
}

void GoToMenu(GridEditor& editor, const MenuEntry& entry) {
  if (!IsMenuLink(entry.type)) return;
  if (!LoadNamedMenu(editor, FirstWord(entry.data)))
    return;
  editor.stack.Clear();
}

}  // namespace kestrel
