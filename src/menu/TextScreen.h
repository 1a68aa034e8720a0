// The menu's text screen: the display texts of its entries as 50 coloured
// lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kestrel {

constexpr int TextLineCount = 50;
constexpr int TextLineLength = 75;

struct TextLine {
  std::string text;  // up to 75 characters, "^" and ";" kept as they are
  uint8_t foreground = 7;
  uint8_t background = 0;
  bool operator==(const TextLine&) const = default;
};

struct TextScreen {
  std::array<TextLine, 51> lines;  // lines[1..50]; lines[0] unused
  std::string textFileName;
  std::string colourFileName;
  TextLine& Line(int k) { return lines[k]; }
  const TextLine& Line(int k) const { return lines[k]; }
};

struct MenuDocument;

// Every line empty with colours 7 on 0.
void ClearTextLines(TextScreen& screen);
// The lines cleared and both file names forgotten, as for a new menu.
void ClearTextScreen(TextScreen& screen);
// The last line whose text is not empty, from line 50 down; 1 when none.
int LastUsedLine(const TextScreen& screen);
// Entries' display texts into the lines, after a menu was read; trailing
// free slots and text lines for every caller leave the count.
void MenuToText(MenuDocument& document, TextScreen& screen);
// Lines back into the entries' display texts, before a menu is written.
void TextToMenu(MenuDocument& document, const TextScreen& screen);

}  // namespace kestrel
