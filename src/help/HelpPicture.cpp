/*
 * Parses the text source of a help picture into screen cells and the places of its key lists.
 * ParseHelpPicture moves one line index through the sections legend, picture, colours and, if
 * present, lists, which must come in that order. The legend comes first because the later sections
 * take their attributes from it, and the lists come last because their places are checked against
 * the finished cells. The first violation ends the parse with its line number in error.
 */
#include "help/HelpPicture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>
#include <vector>

#include "kit/Cp437.h"

namespace kestrel {

namespace {

// The lines are views into text, which must outlive them. A newline at the very end starts no
// further line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // Needed before the step below: npos + 1 is 0, so nothing would be removed and the loop would
    // not end.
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
    // The lead byte tells how many bytes follow; a continuation byte in its place gives -1.
    int extra = lead < 0x80             ? 0
                : (lead & 0xE0) == 0xC0 ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    // i + extra is the last byte needed, so a three-byte character with only two bytes left is
    // malformed.
    if (extra < 0 || (extra > 0 && i + extra >= text.size())) return std::nullopt;
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes, each of
    // which adds six bits. E2 95 90 gives 2, then 0x95, then 0x2550.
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

bool Blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Only blanks separate words; a tab stays part of one. The words are views into line, which
// ParsePlace relies on to find where the name ends.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (size_t at = 0;;) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string_view::npos) return words;
    size_t end = std::min(line.find(' ', at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
}

// The whole word must be used up, so "12x" fails, as does a number too large for an int.
bool Number(std::string_view word, int& value) {
  auto [end, failed] = std::from_chars(word.data(), word.data() + word.size(), value);
  return failed == std::errc{} && end == word.data() + word.size();
}

// A "lists" line: the group's name (it may have blanks), five numbers and
// two legend letters; nothing with the reason in `why`.
std::optional<KeyListPlace> ParsePlace(std::string_view line, const std::map<char, uint8_t>& legend,
                                       std::string& why) {
  std::vector<std::string_view> words = Words(line);
  if (words.size() < 8) {
    why = "a lists line is a group, row, lines, key column, text column, last column and two letters";
    return std::nullopt;
  }
  // Counted from the end, since only the name varies in length: "File menu 3 5 2 10 40 A B" has 9
  // words, so the numbers start at word 2. At least 8 words leave one for the name.
  const size_t first = words.size() - 7;
  KeyListPlace place;
  int* numbers[] = {&place.row, &place.lines, &place.keyColumn, &place.textColumn, &place.lastColumn};
  for (size_t k = 0; k < 5; ++k)
    if (!Number(words[first + k], *numbers[k])) {
      why = "\"" + std::string(words[first + k]) + "\" is not a number";
      return std::nullopt;
    }
  uint8_t* attrs[] = {&place.keyAttr, &place.textAttr};
  for (size_t k = 0; k < 2; ++k) {
    std::string_view letter = words[first + 5 + k];
    auto found = letter.size() == 1 ? legend.find(letter[0]) : legend.end();
    if (found == legend.end()) {
      why = "\"" + std::string(letter) + "\" is not a letter of the legend";
      return std::nullopt;
    }
    *attrs[k] = found->second;
  }
  // The name is cut from the line itself rather than joined from words, which keeps its inner
  // blanks as written.
  place.group = std::string(line.substr(0, words[first].data() - line.data()));
  while (!place.group.empty() && place.group.back() == ' ') place.group.pop_back();
  // Rows and columns count from 1 and both ends are included: 6 lines from row 20 end on row 25
  // and fit, 7 do not. At least one column must lie between the key and text columns.
  if (place.row < 1 || place.lines < 1 || place.row + place.lines - 1 > kit::ScreenRows || place.keyColumn < 1 ||
      place.textColumn <= place.keyColumn + 1 || place.lastColumn < place.textColumn ||
      place.lastColumn > kit::ScreenColumns) {
    why = "the place of " + place.group + " is not on the screen";
    return std::nullopt;
  }
  return place;
}

// The generator writes into a place: what the picture drew there, or
// another place, would be lost.
bool PlaceIsFree(const kit::Screen::CellArray& cells, const KeyListPlace& place,
                 std::array<bool, kit::ScreenColumns * kit::ScreenRows>& taken) {
  for (int row = place.row; row < place.row + place.lines; ++row)
    for (int col = place.keyColumn; col <= place.lastColumn; ++col) {
      // Places count from 1, cells from 0: row 2, column 3 is 80 + 2 = 82.
      const int index = (row - 1) * kit::ScreenColumns + col - 1;
      // Only the character counts; a blank in any colour is free. After a failure the cells marked
      // so far stay marked, which does no harm as the caller gives up.
      if (cells[index].ch != ' ' || taken[index]) return false;
      taken[index] = true;
    }
  return true;
}

}  // namespace

std::optional<HelpPicture> ParseHelpPicture(std::string_view source, std::string& error) {
  const std::vector<std::string_view> lines = SplitLines(source);
  size_t n = 0;
  auto fail = [&](size_t line, const std::string& why) {
    // line is an index from 0. At the end of the source it names the line after the last one.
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
    // Blank comes first, as front() needs a line that is not empty. A "#" here starts a remark, so
    // it cannot be a legend letter.
    if (Blank(line) || line.front() == '#') continue;
    // The length is tested before the characters are read. Text after the digits needs a blank
    // before it: "a 1F blue" passes, "a 1F0" does not.
    if (line.size() < 4 || line[0] == ' ' || line[1] != ' ' || !IsHex(line[2]) || !IsHex(line[3]) ||
        (line.size() > 4 && line[4] != ' '))
      return fail(n, "a legend line is a letter, a blank and two hex digits");
    if (legend.count(line[0])) return fail(n, std::string("letter ") + line[0] + " given twice");
    legend[line[0]] = static_cast<uint8_t>(std::stoi(std::string(line.substr(2, 2)), nullptr, 16));
    // Kept apart because the map is sorted by letter and does not know which was given first.
    if (!firstLetter) firstLetter = line[0];
  }
  if (legend.empty()) return fail(n, "the legend is empty");
  if (n >= lines.size()) return fail(n, "\"picture\" expected");
  ++n;

  kit::Screen::CellArray cells;
  // Short picture and colour lines leave their remaining cells as set here: blank, in the colour
  // of the first legend letter.
  cells.fill(kit::Cell{' ', legend[firstLetter]});
  // All 25 lines count as drawn, so an empty line is an empty row and "#" is a character like
  // others.
  for (int row = 0; row < kit::ScreenRows; ++row, ++n) {
    if (n >= lines.size()) return fail(n, "the picture has fewer than 25 lines");
    std::optional<std::u32string> glyphs = DecodeUtf8(lines[n]);
    if (!glyphs) return fail(n, "not UTF-8");
    // Counts code points, not bytes, so a row of 80 box characters fits.
    if (glyphs->size() > static_cast<size_t>(kit::ScreenColumns)) return fail(n, "longer than 80 cells");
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
    // One byte stands for one cell. A blank cannot be a legend letter, so a row may end early but
    // not have gaps.
    for (size_t col = 0; col < line.size(); ++col) {
      auto found = legend.find(line[col]);
      if (found == legend.end())
        return fail(n, "column " + std::to_string(col + 1) + ": letter " + line[col] + " is not in the legend");
      cells[row * kit::ScreenColumns + col].attr = found->second;
    }
  }
  while (n < lines.size() && Blank(lines[n])) ++n;
  HelpPicture picture{cells, {}};
  if (n < lines.size() && lines[n] == "lists") {
    std::set<std::string> groups;
    // Shared by all list lines, so that two overlapping places are noticed.
    std::array<bool, kit::ScreenColumns * kit::ScreenRows> taken{};
    for (++n; n < lines.size(); ++n) {
      if (Blank(lines[n]) || lines[n].front() == '#') continue;
      std::string why;
      std::optional<KeyListPlace> place = ParsePlace(lines[n], legend, why);
      if (!place) return fail(n, why);
      if (!groups.insert(place->group).second) return fail(n, "group " + place->group + " given twice");
      if (!PlaceIsFree(cells, *place, taken))
        return fail(n, "the picture or another list is where " + place->group + " goes");
      picture.lists.push_back(*place);
    }
  }
  // Matters only without a "lists" section, since the loop above runs to the end of the source.
  // Here even a "#" line is refused.
  for (; n < lines.size(); ++n)
    if (!Blank(lines[n])) return fail(n, "nothing but lists may follow the colours");
  return picture;
}

}  // namespace kestrel
