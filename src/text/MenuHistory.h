// Undo and redo over the menu being edited: its header, its entries and
// its text screen. Each step keeps the whole state from before it, so an
// undo puts back exactly what was there, whatever the change was.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "menu/MenuRecord.h"
#include "text/TextScreen.h"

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

struct MenuHistory {
  std::vector<MenuState> undo;  // the state before each step, the latest last
  std::vector<MenuState> redo;  // the states undone from, the latest last
  std::vector<uint8_t> savedImage;  // the file as the last load or save left it
  int openRun = 0;  // the typed run the next typed key may join; 0 none
};

MenuState StateOf(const MenuDocument& menu, const TextScreen& text);

// A menu loaded or made: no steps, and the menu as it is counts as saved.
void StartHistory(MenuHistory& history, const MenuDocument& menu, const TextScreen& text);
// The menu has just been written: undoing or redoing back to this state
// makes it count as saved again.
void MarkSaved(MenuHistory& history, const MenuDocument& menu, const TextScreen& text);

// A step from before to the menu as it is now, kept only when something
// changed, which leaves the menu unsaved. A run (not 0) joins the step
// before when that was the same run and nothing came between, so a word
// typed on a line is undone at once.
void RecordStep(MenuHistory& history, const MenuState& before, MenuDocument& menu, const TextScreen& text,
                int run = 0);
// The next typed key starts a step of its own.
void EndTypedRun(MenuHistory& history);

// Runs change as one step.
void RunAsOneStep(MenuHistory& history, MenuDocument& menu, TextScreen& text, const std::function<void()>& change);

// The step before (undo) or after (redo) put in place; false when there
// is none. saved is true exactly when the menu would now write the bytes
// of its last load or save.
bool UndoStep(MenuHistory& history, MenuDocument& menu, TextScreen& text);
bool RedoStep(MenuHistory& history, MenuDocument& menu, TextScreen& text);

// The first entry (1 to 50) or text line that differs between two states;
// 0 when they are the same there.
int FirstChangedEntry(const MenuState& a, const MenuState& b);
int FirstChangedLine(const MenuState& a, const MenuState& b);

}  // namespace kestrel
