// The clipboard of entries: commands copied or cut from a menu, each with
// its line of the text screen, to be pasted into this menu or another one
// loaded later. It lives for the whole run.
#pragma once

#include <vector>

#include "menu/MenuRecord.h"
#include "menu/TextScreen.h"

namespace kestrel {

// An entry and its display text with the text's colours: line k of the
// text screen belongs to entry k, so the line travels with the entry.
struct ClippedEntry {
  MenuEntry entry;
  TextLine line;
};

struct EntryClipboard {
  std::vector<ClippedEntry> entries;
};

// Entries first to last (within the menu) and their lines; what the
// clipboard held before is gone.
void CopyEntries(const MenuDocument& menu, const TextScreen& text, int first, int last, EntryClipboard& clipboard);

// Takes entries first to last out, with their lines: the entries and the
// lines below move up, so each line stays with its entry.
void RemoveEntries(MenuDocument& menu, TextScreen& text, int first, int last);

enum class PasteRefusal {
  None,
  TooManyEntries,  // the menu would pass 50 entries
  LinesWouldPass,  // lines of text would be pushed past line 50
};

// Whether the clipboard fits in before entry index (the empty row appends).
PasteRefusal CheckPaste(const MenuDocument& menu, const TextScreen& text, int index, const EntryClipboard& clipboard);

// Inserts the clipboard before entry index, its lines before line index;
// the entries and lines from there move down. CheckPaste first.
void PasteEntries(MenuDocument& menu, TextScreen& text, int index, const EntryClipboard& clipboard);

}  // namespace kestrel
