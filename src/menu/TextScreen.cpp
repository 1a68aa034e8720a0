#include "menu/TextScreen.h"

#include <algorithm>

#include "menu/MenuRecord.h"

namespace kestrel {

namespace {

// The display text ";" stands for an entry without a line of its own.
constexpr char NoLineMark = ';';
bool IsNoLine(const std::string& text) { return text.size() == 1 && text[0] == NoLineMark; }

// A text line for everyone or a free slot: no command, nothing lost when
// its text lives on in the screen only. A text line limited to some
// callers keeps its entry, or the next save would show it to all.
bool IsPlainTextOrFree(const MenuEntry& entry) {
  if (entry.type == EmptySlotType) return true;
  return entry.type == 0 && entry.security == 0 && entry.flags == FlagSet{};
}

}  // namespace

void ClearTextLines(TextScreen& screen) {
  for (int k = 1; k <= TextLineCount; ++k) screen.Line(k) = TextLine{};
}

void ClearTextScreen(TextScreen& screen) {
  ClearTextLines(screen);
  screen.textFileName.clear();
  screen.colourFileName.clear();
}

int LastUsedLine(const TextScreen& screen) {
  for (int k = TextLineCount; k >= 1; --k)
    if (!screen.Line(k).text.empty()) return k;
  return 1;
}

void MenuToText(MenuDocument& document, TextScreen& screen) {
  for (int k = 1; k <= TextLineCount; ++k) screen.Line(k).text.clear();

  document.entryCount = std::clamp<int16_t>(document.entryCount, 0, MaxEntries);
  int last = document.entryCount;
  while (last >= 1 && IsNoLine(document.Entry(last).display)) --last;
  for (int k = 1; k <= last; ++k) {
    const MenuEntry& entry = document.Entry(k);
    screen.Line(k) = TextLine{entry.display, entry.foreground, entry.background};
  }

  // Trailing text lines and free slots are not commands; their texts live
  // on in the screen.
  while (document.entryCount > 0 && IsPlainTextOrFree(document.Entry(document.entryCount)))
    --document.entryCount;
}

void TextToMenu(MenuDocument& document, const TextScreen& screen) {
  const int last = LastUsedLine(screen);
  for (int k = 1; k <= last; ++k) {
    MenuEntry& entry = document.Entry(k);
    entry.display = screen.Line(k).text;
    entry.foreground = screen.Line(k).foreground;
    entry.background = screen.Line(k).background;
  }
  for (int k = last + 1; k <= std::min<int>(document.entryCount, MaxEntries); ++k) {
    MenuEntry& entry = document.Entry(k);
    entry.display.assign(1, NoLineMark);
    entry.foreground = 7;
    entry.background = 0;
  }
  // Entries that come into use keep the rest of their slot (254 when free).
  if (last > document.entryCount) document.entryCount = static_cast<int16_t>(last);
}

}  // namespace kestrel
