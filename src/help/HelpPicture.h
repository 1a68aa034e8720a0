// The readable source of a help picture (the files in src/help/pictures):
//
//   # comment lines, before "picture" only
//   legend
//   <letter> <attribute in hex> [what it is]     one line per colour
//   picture
//   25 lines of the picture, UTF-8, each glyph one code page 437 cell
//   colours
//   25 lines of legend letters, one per cell
//
// Lines shorter than 80 cells go on in blanks (picture) or in the first
// colour of the legend (colours); longer lines are errors.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "kit/Screen.h"

namespace kestrel {

// The pictures in the order of the screen numbers 1 to 4.
constexpr std::array<std::string_view, 4> HelpPictureFiles = {
    "1-title.pic", "2-closing.pic", "3-grid-help.pic", "4-text-help.pic"};

// The cells of a picture source, or nothing with the reason in `error`.
std::optional<kit::Screen::CellArray> ParseHelpPicture(std::string_view source, std::string& error);

}  // namespace kestrel
