#include "text/MenuHistory.h"

#include <algorithm>
#include <span>

namespace kestrel {

namespace {

void PutState(const MenuState& state, MenuDocument& menu, TextScreen& text) {
  menu.header = state.header;
  menu.slots = state.slots;
  menu.entryCount = state.entryCount;
  text.lines = state.lines;
}

// The bytes the menu would be written as: saving folds the text screen into
// the entries first, so two states that write the same file are the same
// on disk.
std::vector<uint8_t> FileImage(const MenuDocument& menu, const TextScreen& text) {
  MenuDocument folded = menu;
  TextToMenu(folded, text);
  return EncodeMenuFile(folded.header,
                        std::span<const MenuEntry>(folded.slots.data() + 1, static_cast<size_t>(folded.entryCount)));
}

void ForgetOldest(std::vector<MenuState>& steps) {
  if (steps.size() > HistoryDepth) steps.erase(steps.begin(), steps.begin() + (steps.size() - HistoryDepth));
}

// Moves one step from one stack to the other: the state now goes where
// the step came from, so that the way back is kept.
bool Step(MenuHistory& history, std::vector<MenuState>& from, std::vector<MenuState>& to, MenuDocument& menu,
          TextScreen& text) {
  history.openRun = 0;
  if (from.empty()) return false;
  to.push_back(StateOf(menu, text));
  PutState(from.back(), menu, text);
  from.pop_back();
  menu.saved = FileImage(menu, text) == history.savedImage;
  return true;
}

// What the grid shows of an entry; its display text lives in the text screen.
bool SameCommand(const MenuEntry& a, const MenuEntry& b) {
  return a.type == b.type && a.security == b.security && a.flags == b.flags && a.hotKey == b.hotKey &&
         a.data == b.data;
}

}  // namespace

MenuState StateOf(const MenuDocument& menu, const TextScreen& text) {
  return MenuState{menu.header, menu.slots, menu.entryCount, text.lines};
}

void StartHistory(MenuHistory& history, const MenuDocument& menu, const TextScreen& text) {
  history.undo.clear();
  history.redo.clear();
  history.openRun = 0;
  MarkSaved(history, menu, text);
}

void MarkSaved(MenuHistory& history, const MenuDocument& menu, const TextScreen& text) {
  history.savedImage = FileImage(menu, text);
}

void RecordStep(MenuHistory& history, const MenuState& before, MenuDocument& menu, const TextScreen& text,
                int run) {
  bool joins = run != 0 && run == history.openRun && !history.undo.empty();
  MenuState now = StateOf(menu, text);
  if (now == before) {
    // Only a step starts a run.
    if (!joins) history.openRun = 0;
    return;
  }
  // An undo may have made the menu count as saved; a change after it does not.
  menu.saved = false;
  history.redo.clear();
  if (joins) {
    // A run typed and rubbed out again leaves no step behind.
    if (history.undo.back() == now) {
      history.undo.pop_back();
      history.openRun = 0;
    }
    return;
  }
  history.undo.push_back(before);
  ForgetOldest(history.undo);
  history.openRun = run;
}

void EndTypedRun(MenuHistory& history) { history.openRun = 0; }

void RunAsOneStep(MenuHistory& history, MenuDocument& menu, TextScreen& text, const std::function<void()>& change) {
  MenuState before = StateOf(menu, text);
  change();
  RecordStep(history, before, menu, text);
}

bool UndoStep(MenuHistory& history, MenuDocument& menu, TextScreen& text) {
  return Step(history, history.undo, history.redo, menu, text);
}

bool RedoStep(MenuHistory& history, MenuDocument& menu, TextScreen& text) {
  return Step(history, history.redo, history.undo, menu, text);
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
