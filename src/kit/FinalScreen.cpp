/*
 * Turns the screen into printable lines in two passes: the first finds where each row and the
 * whole picture end, the second writes the cells up to there.
 */
#include "kit/FinalScreen.h"

#include <optional>

#include "kit/Cp437.h"

namespace kit {

namespace {
// The foreground colour does not matter, as nothing of it shows. With iceColours, bit 7 brightens
// the background, so such a cell is visible.
bool Blank(Cell cell) {
  bool blankGlyph = cell.ch == ' ' || cell.ch == 0 || cell.ch == 0xFF;
  bool brightBlack = cell.iceColours && (cell.attr & 0x80) != 0;
  return blankGlyph && (cell.attr & 0x70) == 0 && !brightBlack;
}
}  // namespace

std::string FinalScreenText(const Screen& screen, bool utf8, Palette palette) {
  int lastRow = 0;
  std::array<int, ScreenRows + 1> rowEnd{};  // last non-blank column of each row
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int col = ScreenColumns; col >= 1; --col) {
      if (!Blank(screen.Get(col, row))) {
        rowEnd[row] = col;
        lastRow = row;
        break;
      }
    }
  }
  const bool colour = palette != Palette::Mono;
  std::string out;
  for (int row = 1; row <= lastRow; ++row) {
    // Starts empty on each row because the row before ended with a reset; the first cell therefore
    // writes its colours again.
    std::optional<CellLook> shown;
    for (int col = 1; col <= rowEnd[row]; ++col) {
      Cell cell = screen.Get(col, row);
      CellLook look = LookOf(cell.attr, palette, cell.iceColours);
      if (colour && look != shown) {
        out += SgrOf(look, palette);
        shown = look;
      }
      if (utf8) AppendUtf8(out, Cp437ToUnicode(cell.ch));
      else out.push_back(AsciiLookalike(cell.ch));
    }
    if (colour && shown) out += "\x1b[0m";
    out += '\n';
  }
  return out;
}

}  // namespace kit
