// TEMPORARY stand-in for the pull-down menu while its real implementation
// is written elsewhere; only what the type picker needs: vertical lists,
// Up/Down/Home/End, Enter, Esc, highlighted letters, ending keys and
// preselect. Drop this file when the real PullDownMenu.cpp lands.
#include <cctype>

#include "kit/Kit.h"
#include "kit/PullDownMenu.h"

namespace kit {

// lastChoice_ grows in step with levels_, so one index serves both.
int PullDownMenu::AddLevel(const MenuLevel& level) {
  levels_.push_back(level);
  lastChoice_.push_back(0);
  return LevelCount() - 1;
}

void PullDownMenu::AddItem(int level, const MenuItem& item) { levels_[level].items.push_back(item); }

void PullDownMenu::Preselect(int code) {
  // Depth-first search for the path of levels that leads to the code.
  std::vector<Open> path;
  auto find = [&](auto&& self, int level) -> bool {
    const MenuLevel& l = levels_[level];
    for (int i = 0; i < static_cast<int>(l.items.size()); ++i) {
      path.push_back({level, i});
      // Only a leaf can match; the code of an item with a submenu is passed over. Of several
      // leaves with the same code, the first in depth-first order wins.
      if (l.items[i].submenu < 0 && l.items[i].code == code) return true;
      if (l.items[i].submenu >= 0 && self(self, l.items[i].submenu)) return true;
      path.pop_back();
    }
    return false;
  };
  // An unknown code leaves an earlier preselection in place.
  if (!levels_.empty() && find(find, 0)) preselect_ = path;
}

void PullDownMenu::DrawLevel(Kit& kit, const Open& open) {
  const MenuLevel& l = levels_[open.level];
  int width = l.width;
  // Without a set width the widest label decides: "Open" and "Save as" give 7 + 2 = 9. OpenLevel
  // sizes the frame by the same rule, and the two must agree.
  if (width == 0)
    for (const MenuItem& item : l.items) width = std::max(width, static_cast<int>(item.label.size()) + 2);
  for (int i = 0; i < static_cast<int>(l.items.size()); ++i) {
    const MenuItem& item = l.items[i];
    uint8_t attr = i == open.current ? colours.selected : colours.body;
    std::string text = " " + item.label;
    // Pads a short label, so that the selected colour spans the row, and cuts one that is too long
    // for the width.
    text.resize(width, ' ');
    kit.screen.FastWrite(l.col + 1, l.row + 1 + i, text, attr);
    if (item.highlightPos > 0 && i != open.current)
      kit.screen.Put(l.col + item.highlightPos, l.row + 1 + i,
                     Cell{static_cast<uint8_t>(item.label[item.highlightPos - 1]), colours.highlight});
  }
}

void PullDownMenu::OpenLevel(Kit& kit, int level, int current) {
  const MenuLevel& l = levels_[level];
  int width = l.width;
  if (width == 0)
    for (const MenuItem& item : l.items) width = std::max(width, static_cast<int>(item.label.size()) + 2);
  // The level's frame characters stand in kit.frame only during OpenWindow; the caller's are put
  // back afterwards.
  FrameChars saved = kit.frame;
  kit.frame = l.frame;
  WindowSpec spec;
  // The border adds one cell on each side: column 10, row 5, width 9 and 3 items give right 20 and
  // bottom 9, with the items in rows 6 to 8.
  spec.outer = Rect{l.col, l.row, l.col + width + 1, l.row + static_cast<int>(l.items.size()) + 1};
  spec.frameAttr = colours.frame;
  spec.bodyAttr = colours.body;
  spec.shadow = l.shadow;
  spec.shadowAttr = colours.shadow;
  kit.OpenWindow(spec);
  kit.frame = saved;
  open_.push_back({level, current});
  DrawLevel(kit, open_.back());
}

void PullDownMenu::CloseTopLevel(Kit& kit) {
  if (open_.empty()) return;
  // Saved before the pop, so that the level opens on this item next time.
  lastChoice_[open_.back().level] = open_.back().current;
  open_.pop_back();
  kit.EraseTopWindow();
}

void PullDownMenu::Erase(Kit& kit) {
  while (!open_.empty()) CloseTopLevel(kit);
}

MenuResult PullDownMenu::Run(Kit& kit) {
  // A preselection waits while levels are open; it is used once the menu has been erased.
  if (open_.empty()) {
    if (!preselect_.empty()) {
      for (const Open& o : preselect_) OpenLevel(kit, o.level, o.current);
      preselect_.clear();
    } else {
      OpenLevel(kit, 0, lastChoice_[0]);
    }
  }
  for (;;) {
    // Taken anew on each pass, because opening or closing a level changes open_ and would leave an
    // old reference dangling.
    Open& top = open_.back();
    const MenuLevel& l = levels_[top.level];
    int count = static_cast<int>(l.items.size());
    Key key = kit.ReadKeyEvent();
    // Tested first, so an ending key loses its other meaning here, be it Enter, Esc or a letter.
    for (const Key& end : endKeys)
      if (end == key) return MenuResult{l.items[top.current].code, key};
    int chosen = -1;
    if (key.Extended()) {
      // Adding count - 1 avoids a negative remainder: with 4 items, 0 goes to 3 % 4 = 3.
      if (key.scan == scan::Up) top.current = (top.current + count - 1) % count;
      if (key.scan == scan::Down) top.current = (top.current + 1) % count;
      if (key.scan == scan::Home) top.current = 0;
      if (key.scan == scan::End) top.current = count - 1;
    } else if (key.ch == ch::Enter) {
      chosen = top.current;
    } else if (key.ch == ch::Esc) {
      if (open_.size() == 1) return MenuResult{0, key};
      CloseTopLevel(kit);
      continue;
    } else {
      // The first item with the letter wins.
      for (int i = 0; i < count && chosen < 0; ++i) {
        const MenuItem& item = l.items[i];
        if (item.highlightPos > 0 &&
            std::toupper(static_cast<unsigned char>(item.label[item.highlightPos - 1])) == std::toupper(key.ch))
          chosen = i;
      }
    }
    if (chosen >= 0) {
      top.current = chosen;
      const MenuItem& item = l.items[chosen];
      // Drawn before the submenu opens or Run returns, so that an item picked by its letter shows
      // as selected.
      DrawLevel(kit, top);
      if (item.submenu >= 0) {
        OpenLevel(kit, item.submenu, lastChoice_[item.submenu]);
        continue;
      }
      return MenuResult{item.code, Char(ch::Enter)};
    }
    DrawLevel(kit, open_.back());
  }
}

}  // namespace kit
