/*
 * Builds each listing whole in memory as one string of printer bytes; sending it is left to the
 * caller. The table shows the entries' commands, while the text listing reads only the screen's
 * lines, so text that has no entry is printed as well.
 */
#include "print/Listings.h"

#include "kit/NumberText.h"
#include "menu/FlagsText.h"

namespace kestrel {

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view FormFeed = "\f\r\n";
constexpr std::string_view TableHead =
    "+ Type +------ Data ------+ Key +-- Sec +--- A ------ B ------ C ------ D ----+";
constexpr std::string_view TableFoot =
    "+-----------------------------------------------------------------------------+";
constexpr std::string_view StarLine =
    "***************************************************************************";
constexpr size_t DataColumns = 16;

std::string MenuHeading(std::string_view fileName) { return "Menu File Name : " + std::string(fileName); }

// Each form fills nine columns, which keeps the table's borders in line. Codes outside 32 to 126
// appear as numbers, so a control byte such as 13 never reaches the printer raw.
std::string KeyPiece(uint8_t hotKey) {
  if (hotKey == AutoHotKey) return " |Auto | ";
  if (hotKey < 32 || hotKey > 126) return " | " + kit::NumberText(hotKey, 3) + " | ";
  return std::string(" |  ") + static_cast<char>(hotKey) + "  | ";
}

std::string TableLine(const MenuEntry& entry) {
  std::string data = entry.data.substr(0, DataColumns);
  data.resize(DataColumns, ' ');
  return "|  " + kit::NumberText(entry.type, 2) + "  | " + data + KeyPiece(entry.hotKey) + kit::NumberText(entry.security, 5) +
         " | " + FlagsText(entry.flags) + " |";
}

void AddLine(std::string& out, std::string_view line) {
  out += line;
  out += LineEnd;
}

}  // namespace

std::string MenuTableListing(const MenuDocument& menu) {
  // PrintListing skips empty bytes, so no blank page comes out.
  if (menu.entryCount == 0) return {};
  std::string out;
  AddLine(out, "");
  AddLine(out, "");
  AddLine(out, MenuHeading(menu.fileName));
  AddLine(out, "");
  AddLine(out, TableHead);
  for (int k = 1; k <= menu.entryCount; ++k) AddLine(out, TableLine(menu.Entry(k)));
  AddLine(out, TableFoot);
  out += FormFeed;
  return out;
}

std::string TextScreenListing(std::string_view fileName, const TextScreen& textScreen) {
  // Unlike LastUsedLine this can reach 0, and a blank screen then prints just the two star lines.
  int last = MaxEntries;
  while (last > 0 && textScreen.Line(last).text.empty()) --last;
  std::string out;
  AddLine(out, "");
  AddLine(out, MenuHeading(fileName));
  AddLine(out, "");
  AddLine(out, StarLine);
  for (int i = 1; i <= last; ++i) {
    std::string text;
    // Marks go first, so a ";" followed only by "^" still counts as final below.
    for (char c : textScreen.Line(i).text)
      if (c != '^') text += c;
    // A final ";" joins the next line on the same printed line, as on the screen.
    if (!text.empty() && text.back() == ';') {
      // "AB;" followed by "CD" prints as "ABCD"; a lone ";" adds nothing, not even a line end.
      text.pop_back();
      out += text;
    } else {
      AddLine(out, text);
    }
  }
  AddLine(out, StarLine);
  out += FormFeed;
  return out;
}

std::string RelatedTextListing(std::string_view name, const std::vector<std::string>& lines) {
  std::string out;
  AddLine(out, "");
  AddLine(out, "Text file name : " + std::string(name));
  AddLine(out, "");
  AddLine(out, StarLine);
  for (const std::string& line : lines) AddLine(out, line);
  AddLine(out, StarLine);
  // Several of these are strung together into one print job, and the form feed starts each text on
  // its own page.
  out += FormFeed;
  return out;
}

}  // namespace kestrel
