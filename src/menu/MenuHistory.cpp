#include "menu/MenuHistory.h"

#include <algorithm>

namespace kestrel {

namespace {

// What the grid shows of an entry; its display text lives in the text screen.
bool SameCommand(const MenuEntry& a, const MenuEntry& b) {
  return a.type == b.type && a.security == b.security && a.flags == b.flags && a.hotKey == b.hotKey &&
         a.data == b.data;
}

}  // namespace

MenuState StateOf(const MenuDocument& menu, const TextScreen& text) {
  return MenuState{menu.header, menu.slots, menu.entryCount, text.lines};
}

int FirstChangedEntry(const MenuState& a, const MenuState& b) {
  int last = std::max(a.entryCount, b.entryCount);
  for (int k = 1; k <= last; ++k) {
    bool inA = k <= a.entryCount, inB = k <= b.entryCount;
    if (inA != inB || !SameCommand(a.slots[k], b.slots[k])) return k;
  }
  return 0;
}

int FirstChangedLine(const MenuState& a, const MenuState& b) {
  for (int k = 1; k <= TextLineCount; ++k)
    if (a.lines[k] != b.lines[k]) return k;
  return 0;
}

}  // namespace kestrel
