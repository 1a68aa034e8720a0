// The readable source of a help picture (the files in src/help/pictures):
//
//   # comment lines, before "picture" only
//   legend
//   <letter> <attribute in hex> [what it is]     one line per colour
//   picture
//   25 lines of the picture, UTF-8, each glyph one code page 437 cell
//   colours
//   25 lines of legend letters, one per cell
//   lists                                        optional, for a help page
//   <group> <row> <lines> <keys> <text> <last> <key letter> <text letter>
//
// Lines shorter than 80 cells go on in blanks (picture) or in the first
// colour of the legend (colours); longer lines are errors. A "lists" line
// gives the blank cells where the generator writes a group of an editor's
// key table: from a row for so many lines, keys from one column and their
// texts from another, up to the last column, in two colours of the legend.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/Screen.h"

namespace kestrel {

// The pictures in the order of the screen numbers 1 to 4.
constexpr std::array<std::string_view, 4> HelpPictureFiles = {
    "1-title.pic", "2-closing.pic", "3-grid-help.pic", "4-text-help.pic"};

// Where a group of keys goes on a help page.
struct KeyListPlace {
  std::string group;
  int row = 0, lines = 0;  // rows row to row + lines - 1
  int keyColumn = 0, textColumn = 0, lastColumn = 0;
  uint8_t keyAttr = 0, textAttr = 0;
};

struct HelpPicture {
  kit::Screen::CellArray cells;
  std::vector<KeyListPlace> lists;
};

// A picture source read, or nothing with the reason in `error`.
std::optional<HelpPicture> ParseHelpPicture(std::string_view source, std::string& error);

}  // namespace kestrel
