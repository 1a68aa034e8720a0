#include "editor/EntryClipboard.h"

#include <algorithm>

namespace kestrel {

namespace {

// The last line holding text, 0 when there is none.
int LastTextLine(const TextScreen& text) {
  const int last = LastUsedLine(text);
  return text.Line(last).text.empty() ? 0 : last;
}

}  // namespace

void CopyEntries(const MenuDocument& menu, const TextScreen& text, int first, int last, EntryClipboard& clipboard) {
  clipboard.entries.clear();
  const int lastText = LastTextLine(text);
  for (int k = first; k <= last; ++k) {
    TextLine line = text.Line(k);
    // Below the last text an empty line means "no line of its own", which a
    // save writes as ";"; pasted among other lines it must still mean that.
    if (k > lastText && line.text.empty()) line = TextLine{";", 7, 0};
    clipboard.entries.push_back(ClippedEntry{menu.Entry(k), line});
  }
}

void RemoveEntries(MenuDocument& menu, TextScreen& text, int first, int last) {
  const int n = last - first + 1;
  for (int k = first; k + n <= menu.entryCount; ++k) menu.Entry(k) = menu.Entry(k + n);
  for (int k = menu.entryCount - n + 1; k <= menu.entryCount; ++k) MakeEmptySlot(menu.Entry(k));
  menu.entryCount = static_cast<int16_t>(menu.entryCount - n);
  for (int k = first; k + n <= TextLineCount; ++k) text.Line(k) = text.Line(k + n);
  for (int k = TextLineCount - n + 1; k <= TextLineCount; ++k) text.Line(k) = TextLine{};
}

PasteRefusal CheckPaste(const MenuDocument& menu, const TextScreen& text, int index, const EntryClipboard& clipboard) {
  const int n = static_cast<int>(clipboard.entries.size());
  if (menu.entryCount + n > MaxEntries) return PasteRefusal::TooManyEntries;
  // The lines from index on move down by n; those that would pass line 50
  // must hold nothing.
  for (int k = std::max(index, TextLineCount - n + 1); k <= TextLineCount; ++k)
    if (!text.Line(k).text.empty()) return PasteRefusal::LinesWouldPass;
  return PasteRefusal::None;
}

void PasteEntries(MenuDocument& menu, TextScreen& text, int index, const EntryClipboard& clipboard) {
  const int n = static_cast<int>(clipboard.entries.size());
  // Entries above the paste point that have no line of their own (empty
  // lines below the last text) would come to stand above pasted text and
  // be saved as blank lines: they get the ";" a save gives them now.
  const bool pastesText = std::any_of(clipboard.entries.begin(), clipboard.entries.end(),
                                      [](const ClippedEntry& c) { return !c.line.text.empty(); });
  if (pastesText)
    for (int k = LastTextLine(text) + 1; k < index && k <= menu.entryCount; ++k)
      if (text.Line(k).text.empty()) text.Line(k) = TextLine{";", 7, 0};
  for (int k = menu.entryCount; k >= index; --k) menu.Entry(k + n) = menu.Entry(k);
  for (int k = TextLineCount; k >= index + n; --k) text.Line(k) = text.Line(k - n);
  for (int i = 0; i < n; ++i) {
    const ClippedEntry& clipped = clipboard.entries[static_cast<size_t>(i)];
    MenuEntry entry = clipped.entry;
    // The entry's own copy of its text, as a save would make it.
    entry.display = clipped.line.text;
    entry.foreground = clipped.line.foreground;
    entry.background = clipped.line.background;
    menu.Entry(index + i) = entry;
    text.Line(index + i) = clipped.line;
  }
  menu.entryCount = static_cast<int16_t>(menu.entryCount + n);
}

}  // namespace kestrel
