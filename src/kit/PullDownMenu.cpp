// Building, running and remembering the state of a pull-down menu; the
// geometry and drawing are in PullDownDraw.cpp.
#include "kit/PullDownMenu.h"

#include <algorithm>

#include "kit/CharCase.h"
#include "kit/Input.h"
#include "kit/Kit.h"

namespace kit {

int PullDownMenu::AddLevel(const MenuLevel& level) {
  levels_.push_back(level);
  // lastChoice_ grows in step with levels_, because both are indexed by level number.
  lastChoice_.push_back(0);
  return static_cast<int>(levels_.size()) - 1;
}

void PullDownMenu::AddItem(int level, const MenuItem& item) {
  if (level >= 0 && level < LevelCount()) levels_[level].items.push_back(item);
}

void PullDownMenu::Relabel(int code, const std::string& label) {
  for (MenuLevel& level : levels_)
    for (MenuItem& item : level.items)
      if (item.code == code) item.label = label;
}

// Searches depth first and leaves in path the chain of items from the given level down to the
// first enabled item with the code. Marking levels in seen makes the search end even when submenus
// lead back to a level above.
bool PullDownMenu::FindPath(int level, int code, std::vector<Open>& path,
                            std::vector<bool>& seen) const {
  if (level < 0 || level >= LevelCount() || seen[level]) return false;
  seen[level] = true;
  const std::vector<MenuItem>& items = levels_[level].items;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    path.push_back(Open{level, i});
    if (items[i].code == code && !items[i].disabled) return true;
    // A leaf's submenu of -1 fails the range check at the top of the call, so it needs no test
    // here.
    if (FindPath(items[i].submenu, code, path, seen)) return true;
    path.pop_back();
  }
  return false;
}

// Code 0, or a code that no enabled item has, leaves no preselection, and the next start goes on
// as usual.
void PullDownMenu::Preselect(int code) {
  preselect_.clear();
  if (code == 0 || levels_.empty()) return;
  std::vector<bool> seen(levels_.size(), false);
  std::vector<Open> path;
  if (FindPath(0, code, path, seen)) preselect_ = path;
}

bool PullDownMenu::Selectable(int level, int item) const {
  const std::vector<MenuItem>& items = levels_[level].items;
  return item >= 0 && item < static_cast<int>(items.size()) && !items[item].disabled;
}

int PullDownMenu::FirstSelectable(int level) const {
  int count = static_cast<int>(levels_[level].items.size());
  for (int i = 0; i < count; ++i)
    if (Selectable(level, i)) return i;
  // 0 can also mean that nothing is selectable, so the result still has to be checked with
  // Selectable.
  return 0;
}

// The next selectable item from `from` in steps of delta, wrapping; `from`
// itself when there is none.
int PullDownMenu::Step(int level, int from, int delta) const {
  int count = static_cast<int>(levels_[level].items.size());
  for (int n = 1; n <= count; ++n) {
    // Adding count before the second remainder keeps the index from going negative: with 4 items,
    // from 0 in steps of -1, the first try is (-1 + 4) % 4 = 3.
    int i = ((from + delta * n) % count + count) % count;
    if (Selectable(level, i)) return i;
  }
  return from;
}

int PullDownMenu::SubmenuOf(int level, int item) const {
  if (!Selectable(level, item)) return -1;
  int sub = levels_[level].items[item].submenu;
  return sub >= 0 && sub < LevelCount() ? sub : -1;
}

int PullDownMenu::BarBelowTop() const {
  // Begins one below the top, so a bar that is itself the top is not found. With a bar at 0 and
  // two lists above it, the search looks at 1, then returns 0.
  for (int i = static_cast<int>(open_.size()) - 2; i >= 0; --i)
    if (levels_[open_[i].level].kind == LevelKind::Bar) return i;
  return -1;
}

// A saved help row takes a window of its own beside the level's.
size_t PullDownMenu::OwnWindows(const Open& open) { return open.savedHelp ? 2 : 1; }

size_t PullDownMenu::WindowsOnScreen(const Kit& kit) const {
  // The levels lie on the stack one above the other, the root lowest.
  for (auto level = open_.rbegin(); level != open_.rend(); ++level) {
    // Example: the root has base depth 3 and a help row, the list above it base depth 5 and none.
    // At stack depth 6 the list is intact and the answer is 6 - 3 = 3; at depth 5 only the root
    // counts, giving 2. Windows that others put above the menu are left out.
    size_t top = level->baseDepth + OwnWindows(*level);
    if (kit.windows.Depth() >= top) return top - open_.front().baseDepth;
  }
  return 0;
}

void PullDownMenu::Start(Kit& kit) {
  if (levels_.empty()) return;
  // Levels whose windows were erased by someone else are gone from the screen.
  while (!open_.empty() && kit.windows.Depth() < open_.back().baseDepth + OwnWindows(open_.back())) {
    // Kept so that the level can open again on the same item.
    lastChoice_[open_.back().level] = open_.back().current;
    open_.pop_back();
    barDropped_ = false;
  }
  if (!preselect_.empty()) {
    // Taken out of the member so that a preselection serves one start only; the clear is needed
    // because a moved-from vector has no promised contents.
    std::vector<Open> path = std::move(preselect_);
    preselect_.clear();
    size_t common = 0;
    // Only levels are compared, since the loop below sets the items. If the bar is open with list
    // 3 and the path leads to list 2, common is 1: the bar stays, list 3 closes and list 2 opens.
    while (common < open_.size() && common < path.size() && open_[common].level == path[common].level)
      ++common;
    CloseAbove(kit, common);
    for (size_t i = 0; i < path.size(); ++i) {
      if (i < common)
        SetCurrent(kit, i, path[i].current);
      else
        OpenLevel(kit, path[i].level, path[i].current);
    }
    // A path that ends on the bar itself leaves the lists closed.
    barDropped_ = path.size() > 1 && levels_[path[0].level].kind == LevelKind::Bar;
  } else if (open_.empty()) {
    OpenLevel(kit, 0, lastChoice_[0]);
    barDropped_ = false;
  }
  DrawHelp(kit);
}

void PullDownMenu::Show(Kit& kit) { Start(kit); }

void PullDownMenu::Erase(Kit& kit) {
  CloseAbove(kit, 0);
  barDropped_ = false;
}

MenuResult PullDownMenu::Run(Kit& kit) {
  // Looks to the caller like Esc at the root, and keeps the code below from using a root that does
  // not exist.
  if (levels_.empty()) return MenuResult{0, Char(ch::Esc)};
  CursorShape shape = kit.screen.GetCursorShape();
  kit.screen.SetCursorShape(CursorShape::Hidden);
  Start(kit);
  bool useMouse = mouse && kit.mouse.present;
  if (useMouse) ForgetClicks(kit);
  // A button held since before this Run has no press here, so HandleMouse ignores its release.
  dragging_ = false;
  // Ctrl-L repaints unless it ends the menu.
  CtrlL ctrlL = std::find(endKeys.begin(), endKeys.end(), Char(ch::CtrlL)) == endKeys.end() ? CtrlL::Repaints
                                                                                             : CtrlL::Key;
  std::optional<MenuResult> result;
  // Waiting keys are handled before the mouse, and the first result ends the loop. The levels stay
  // open afterwards; just the cursor shape is put back.
  while (!result) {
    WaitForInput(kit);
    while (!result && KeyPressed(kit, ctrlL)) result = HandleKey(kit, ReadKey(kit, ctrlL));
    if (!result && useMouse) result = HandleMouse(kit);
  }
  kit.screen.SetCursorShape(shape);
  return *result;
}

// Acts on the highlighted item of the top level: a leaf ends the menu with its code, while a
// submenu is opened and the empty result keeps Run going.
std::optional<MenuResult> PullDownMenu::Choose(Kit& kit) {
  Open& top = open_.back();
  if (!Selectable(top.level, top.current)) return std::nullopt;
  int sub = SubmenuOf(top.level, top.current);
  if (sub < 0) return MenuResult{levels_[top.level].items[top.current].code, Char(ch::Enter)};
  if (levels_[top.level].kind == LevelKind::Bar) barDropped_ = true;
  OpenLevel(kit, sub, lastChoice_[sub]);
  return std::nullopt;
}

// Moves the highlight of a bar; while its lists are dropped, the new item's
// list opens (levels above the bar are closed first).
void PullDownMenu::MoveOnBar(Kit& kit, size_t barIndex, int item) {
  CloseAbove(kit, barIndex + 1);
  SetCurrent(kit, barIndex, item);
  int sub = SubmenuOf(open_[barIndex].level, item);
  // An item without a submenu shows no list but leaves barDropped_ set, so moving on to the next
  // item drops its list again.
  if (barDropped_ && sub >= 0) OpenLevel(kit, sub, lastChoice_[sub]);
}

std::optional<MenuResult> PullDownMenu::HandleKey(Kit& kit, Key key) {
  Open& top = open_.back();
  const MenuLevel& level = levels_[top.level];
  bool bar = level.kind == LevelKind::Bar;
  // Tested before the menu's own keys, so Esc, Enter or a letter listed in endKeys loses its usual
  // meaning.
  if (std::find(endKeys.begin(), endKeys.end(), key) != endKeys.end()) {
    int code = Selectable(top.level, top.current) ? level.items[top.current].code : 0;
    return MenuResult{code, key};
  }
  if (key == Char(ch::Esc)) {
    if (open_.size() == 1) return MenuResult{0, key};
    CloseTopLevel(kit);
    // Back on the bar, Left and Right only move the highlight until a list is opened again.
    if (levels_[open_.back().level].kind == LevelKind::Bar) barDropped_ = false;
    return std::nullopt;
  }
  if (key == Char(ch::Enter)) return Choose(kit);
  size_t topIndex = open_.size() - 1;
  if (key.Extended()) {
    switch (key.scan) {
      case scan::Left:
      case scan::Right: {
        int delta = key.scan == scan::Left ? -1 : 1;
        if (bar) {
          MoveOnBar(kit, topIndex, Step(top.level, top.current, delta));
        } else if (int b = BarBelowTop(); b >= 0) {
          // Steps from the bar's own item, however deep the list on top is.
          MoveOnBar(kit, b, Step(open_[b].level, open_[b].current, delta));
        } else if (delta < 0 && open_.size() > 1) {
          CloseTopLevel(kit);
        } else if (delta > 0 && SubmenuOf(top.level, top.current) >= 0) {
          return Choose(kit);
        }
        return std::nullopt;
      }
      case scan::Up:
      case scan::Down:
        if (!bar) {
          SetCurrent(kit, topIndex, Step(top.level, top.current, key.scan == scan::Up ? -1 : 1));
        } else if (key.scan == scan::Down && SubmenuOf(top.level, top.current) >= 0) {
          return Choose(kit);
        }
        return std::nullopt;
      case scan::Home:
      case scan::End: {
        int count = static_cast<int>(level.items.size());
        if (count == 0) return std::nullopt;
        // Stepping once past the opposite end wraps round and skips disabled items: with 5 items,
        // Home starts from 4 and tries 0 first, End starts from 0 and tries 4 first.
        int item = key.scan == scan::Home ? Step(top.level, count - 1, 1) : Step(top.level, 0, -1);
        if (bar)
          MoveOnBar(kit, topIndex, item);
        else
          SetCurrent(kit, topIndex, item);
        return std::nullopt;
      }
      default:
        return std::nullopt;
    }
  }
  if (key.ch <= ' ') return std::nullopt;
  uint8_t letter = UpCase437(key.ch);
  std::vector<int> matches;
  for (int i = 0; i < static_cast<int>(level.items.size()); ++i) {
    const MenuItem& item = level.items[i];
    // highlightPos counts from 1, so this check also keeps the index below inside the label.
    if (!Selectable(top.level, i) || item.highlightPos < 1 ||
        item.highlightPos > static_cast<int>(item.label.size()))
      continue;
    if (UpCase437(static_cast<uint8_t>(item.label[item.highlightPos - 1])) == letter) matches.push_back(i);
  }
  if (matches.empty()) return std::nullopt;
  // matches is in ascending order, as the binary search needs. With matches 1, 4 and 6, current 4
  // goes to 6, and current 6 wraps to 1.
  auto next = std::upper_bound(matches.begin(), matches.end(), top.current);
  int item = next == matches.end() ? matches.front() : *next;
  if (bar) {
    bool dropped = barDropped_;
    // If MoveOnBar dropped the list here, that list would become the top level, and Choose below
    // would act on its item instead of the one the letter named.
    barDropped_ = false;  // the letter decides below whether the list opens
    MoveOnBar(kit, topIndex, item);
    barDropped_ = dropped;
  } else {
    SetCurrent(kit, topIndex, item);
  }
  if (matches.size() > 1) return std::nullopt;
  return Choose(kit);
}

// Follows the pointer: the item under it in the topmost level that covers
// it becomes current; levels above that one close, except the submenu the
// item has open. A bar item opens its list; a list item opens its submenu
// only on a press. Returns the open index of a level it opened, or -1.
int PullDownMenu::PointAt(Kit& kit, int col, int row, bool press) {
  std::optional<Hit> hit = HitTest(col, row);
  if (!hit || hit->item < 0) return -1;
  size_t index = static_cast<size_t>(hit->open);
  const Open& open = open_[index];
  if (!Selectable(open.level, hit->item)) return -1;
  int sub = SubmenuOf(open.level, hit->item);
  // The item's submenu is open already, so only deeper levels close. Without this, each movement
  // over the item would close and reopen its list.
  if (open.current == hit->item && index + 1 < open_.size() && open_[index + 1].level == sub) {
    CloseAbove(kit, index + 2);
    return -1;
  }
  bool bar = levels_[open.level].kind == LevelKind::Bar;
  CloseAbove(kit, index + 1);
  SetCurrent(kit, index, hit->item);
  if (sub < 0 || !(bar || press)) return -1;
  if (bar) barDropped_ = true;
  OpenLevel(kit, sub, lastChoice_[sub]);
  return static_cast<int>(open_.size()) - 1;
}

// Press, movement and release may all have come in since the last call, so they are handled in
// that order, with press and release at their own recorded cells rather than where the pointer is
// now.
std::optional<MenuResult> PullDownMenu::HandleMouse(Kit& kit) {
  Mouse& m = kit.mouse;
  // Reading the counter zeroes it, so several right presses waiting together act as one Esc.
  if (m.TakePresses(MouseButton::Right) > 0) return HandleKey(kit, Char(ch::Esc));
  if (m.TakePresses(MouseButton::Left) > 0) {
    int col = m.PressColumn(MouseButton::Left), row = m.PressRow(MouseButton::Left);
    dragging_ = true;
    press_ = Press{col, row, PointAt(kit, col, row, true)};
  }
  // While the pointer rests on the pressed cell, a level just opened over it does not take the
  // highlight.
  if (dragging_ && m.ButtonDown(MouseButton::Left) &&
      (m.Column() != press_.col || m.Row() != press_.row))
    PointAt(kit, m.Column(), m.Row(), false);
  // The releases are read before dragging_ is tested, so a stray one is used up instead of ending
  // a later drag.
  if (m.TakeReleases(MouseButton::Left) == 0 || !dragging_) return std::nullopt;
  dragging_ = false;
  int col = m.ReleaseColumn(MouseButton::Left), row = m.ReleaseRow(MouseButton::Left);
  std::optional<Hit> hit = HitTest(col, row);
  int topIndex = static_cast<int>(open_.size()) - 1;
  if (!hit || hit->item < 0 || hit->open > topIndex) return std::nullopt;
  // A level that the press itself opened over the pointer was not aimed at.
  if (col == press_.col && row == press_.row && press_.opened >= 0 && hit->open >= press_.opened)
    return std::nullopt;
  const Open& level = open_[hit->open];
  if (!Selectable(level.level, hit->item)) return std::nullopt;
  if (SubmenuOf(level.level, hit->item) >= 0) {
    // Passed as a press, because a list item reached by dragging would otherwise not open its
    // submenu.
    PointAt(kit, col, row, true);
    return std::nullopt;
  }
  // Choose works on the top level, so the one under the release has to become the top first.
  CloseAbove(kit, static_cast<size_t>(hit->open) + 1);
  SetCurrent(kit, static_cast<size_t>(hit->open), hit->item);
  return Choose(kit);
}

}  // namespace kit
