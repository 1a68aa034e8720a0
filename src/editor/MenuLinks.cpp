#include "editor/MenuLinks.h"

#include "editor/CommandKinds.h"
#include "ui/Dialogs.h"
#include "ui/Utilities.h"

namespace kestrel {

namespace {

// A menu that is not there is said so, by its name.
bool LoadLinked(GridEditor& editor, const std::string& name) {
  if (!editor.calls.loadMenu) return false;
  LoadOutcome outcome = editor.calls.loadMenu(name);
  if (outcome == LoadOutcome::Missing)
    ShowMessage(editor.kit, "Menu " + UpperCase(ForceExtension(name, "MNU")) + " does not exist");
  return outcome == LoadOutcome::Loaded;
}

}  // namespace

std::string FirstWord(std::string_view text) {
  size_t blank = text.find(' ');
  if (blank == std::string_view::npos || blank == 0) return std::string(text);
  return std::string(text.substr(0, blank));
}

bool IsMenuLink(uint8_t type) {
  return type == GotoNewMenuType || type == GosubNewMenuType || type == ClearGosubAndGotoType;
}

void FollowMenuLink(GridEditor& editor, const MenuEntry& entry) {
  MenuStack& stack = editor.stack;
  if (!IsMenuLink(entry.type) || !CanPush(stack)) return;
  Push(stack, editor.menu.fileName);
  if (!LoadLinked(editor, FirstWord(entry.data))) {
    Pop(stack);
    return;
  }
  // The save question may have given an unnamed menu its name.
  stack.names[stack.depth] = editor.menu.previousFileName;
}

void GoBackMenu(GridEditor& editor) {
  if (editor.stack.depth == 0) return;
  if (LoadLinked(editor, Top(editor.stack))) Pop(editor.stack);
}

void GoToMenu(GridEditor& editor, const MenuEntry& entry) {
  if (!IsMenuLink(entry.type)) return;
  if (!LoadLinked(editor, FirstWord(entry.data)))
    return;
  while (editor.stack.depth > 0) Pop(editor.stack);
}

}  // namespace kestrel
