// The history of the open menu: its header, its entries and its text
// screen. Each step keeps the whole state from before it, so an undo puts
// back exactly what was there, whatever the change was. The open menu
// (menu/OpenMenu.h) is the only one that records and takes steps.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "menu/MenuRecord.h"
#include "menu/TextScreen.h"

namespace kestrel {

// How many steps back the sysop can go; the oldest is forgotten beyond.
constexpr size_t HistoryDepth = 500;

// What an undo puts back. The file names are no part of it.
struct MenuState {
  MenuHeader header;
  std::array<MenuEntry, MaxEntries + 1> slots;
  int16_t entryCount = 0;
  std::array<TextLine, TextLineCount + 1> lines;
  bool operator==(const MenuState&) const = default;
};

// A state the menu was in, with the revision that names it: every change
// makes a new revision, and the menu counts as saved exactly when it stands
// at the revision it was last read or written at.
struct HistoryStep {
  MenuState state;
  uint64_t revision = 0;
};

struct MenuHistory {
  std::vector<HistoryStep> undo;  // the state before each step, the latest last
  std::vector<HistoryStep> redo;  // the states undone from, the latest last
  int openRun = 0;  // the typed run the next typed key may join; 0 none
};

MenuState StateOf(const MenuDocument& menu, const TextScreen& text);

// The first entry (1 to 50) or text line that differs between two states;
// 0 when they are the same there.
int FirstChangedEntry(const MenuState& a, const MenuState& b);
int FirstChangedLine(const MenuState& a, const MenuState& b);

}  // namespace kestrel
