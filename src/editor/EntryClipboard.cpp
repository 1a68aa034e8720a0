#include "editor/EntryClipboard.h"

#include <algorithm>

namespace kestrel {

void CopyEntries(const MenuDocument& menu, const TextScreen& text, int first, int last, EntryClipboard& clipboard) {
  clipboard.entries.clear();
  const int lastText = LastUsedLine(text);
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
