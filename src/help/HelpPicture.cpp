/*
 * Turns the text of a help picture into screen cells in one pass over its lines. The legend comes
 * first and maps letters to attributes; the picture then sets each cell's glyph and the colours
 * set its attribute. One line index runs through all sections, so their order is fixed and an
 * error can name the line it stopped at. The first fault ends the parse with no cells returned.
 */
#include "help/HelpPicture.h"

#include <map>
#include <vector>

#include "kit/Cp437.h"

namespace kestrel {

namespace {

// The lines are views into text and live no longer than it does. A final newline adds no empty
// line: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The code points of a UTF-8 line; nothing for a malformed one.
std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = text[i];
    int extra = lead < 0x80             ? 0
                : (lead & 0xE0) == 0xC0 ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    // The last continuation byte sits at i + extra, so that index must lie inside the text before
    // the loop below reads it.
    if (extra < 0 || (extra > 0 && i + extra >= text.size())) return std::nullopt;
    // The shift leaves the lead byte's payload bits. For E2 96 88, extra is 2 and the mask 0x0F
    // gives 2; the next bytes make it 0x96, then 0x2588.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      unsigned char next = text[i + k];
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// An empty line counts as blank, so callers can test this first and then call front().
bool Blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

std::optional<kit::Screen::CellArray> ParseHelpPicture(std::string_view source, std::string& error) {
  const std::vector<std::string_view> lines = SplitLines(source);
  size_t n = 0;
  auto fail = [&](size_t line, const std::string& why) {
    error = "line " + std::to_string(line + 1) + ": " + why;
    return std::nullopt;
  };

  while (n < lines.size() && (Blank(lines[n]) || lines[n].front() == '#')) ++n;
  if (n >= lines.size() || lines[n] != "legend") return fail(n, "\"legend\" expected");
  ++n;

  std::map<char, uint8_t> legend;
  char firstLetter = 0;
  for (; n < lines.size() && lines[n] != "picture"; ++n) {
    std::string_view line = lines[n];
    if (Blank(line) || line.front() == '#') continue;
    // The size test comes first so the indexing stays in range. "a 1F white" passes, while "a 1F0"
    // fails on its fifth character.
    if (line.size() < 4 || line[0] == ' ' || line[1] != ' ' || !IsHex(line[2]) || !IsHex(line[3]) ||
        (line.size() > 4 && line[4] != ' '))
      return fail(n, "a legend line is a letter, a blank and two hex digits");
    if (legend.count(line[0])) return fail(n, std::string("letter ") + line[0] + " given twice");
    legend[line[0]] = static_cast<uint8_t>(std::stoi(std::string(line.substr(2, 2)), nullptr, 16));
    if (!firstLetter) firstLetter = line[0];
  }
  // Past this test firstLetter is a key of the legend, so the lookup for the fill below cannot
  // insert a new entry.
  if (legend.empty()) return fail(n, "the legend is empty");
  if (n >= lines.size()) return fail(n, "\"picture\" expected");
  ++n;

  kit::Screen::CellArray cells;
  // Each cell starts as a blank in the first legend colour, so the loops below can leave the rest
  // of a short line alone.
  cells.fill(kit::Cell{' ', legend[firstLetter]});
  for (int row = 0; row < kit::ScreenRows; ++row, ++n) {
    if (n >= lines.size()) return fail(n, "the picture has fewer than 25 lines");
    std::optional<std::u32string> glyphs = DecodeUtf8(lines[n]);
    if (!glyphs) return fail(n, "not UTF-8");
    if (glyphs->size() > static_cast<size_t>(kit::ScreenColumns)) return fail(n, "longer than 80 cells");
    // Columns are counted in decoded code points here, but in bytes in the colours section, where
    // each legend letter is one char.
    for (size_t col = 0; col < glyphs->size(); ++col) {
      std::optional<uint8_t> byte = kit::UnicodeToCp437((*glyphs)[col]);
      if (!byte) return fail(n, "column " + std::to_string(col + 1) + " has no code page 437 glyph");
      cells[row * kit::ScreenColumns + col].ch = *byte;
    }
  }

  if (n >= lines.size() || lines[n] != "colours") return fail(n, "\"colours\" expected");
  ++n;
  for (int row = 0; row < kit::ScreenRows; ++row, ++n) {
    if (n >= lines.size()) return fail(n, "the colours have fewer than 25 lines");
    std::string_view line = lines[n];
    if (line.size() > static_cast<size_t>(kit::ScreenColumns)) return fail(n, "longer than 80 cells");
    for (size_t col = 0; col < line.size(); ++col) {
      auto found = legend.find(line[col]);
      if (found == legend.end())
        return fail(n, "column " + std::to_string(col + 1) + ": letter " + line[col] + " is not in the legend");
      cells[row * kit::ScreenColumns + col].attr = found->second;
    }
  }
  // Blank lines at the end are accepted.
  for (; n < lines.size(); ++n)
    if (!Blank(lines[n])) return fail(n, "nothing may follow the colours");
  return cells;
}

}  // namespace kestrel
