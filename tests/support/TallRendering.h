// What a display file draws over its whole length, worked out apart from
// the screen's own scroll-back: the console device draws the file a byte
// at a time on a plain screen, and a byte that is about to scroll the
// screen (a line feed on the last row, a glyph in the last cell, a tab
// that reaches the last cell) first copies the top row, as it stands
// then, to the rows above the screen. For files of well-formed sequences.
#pragma once

#include <cstdint>
#include <string_view>

#include "kit/ConsoleDevice.h"
#include "kit/ScrollBack.h"

namespace testing_support {

inline kit::TallScreen ConsoleRendering(std::string_view content, uint8_t firstAttr, bool iceColours) {
  kit::Screen screen;
  screen.SetAttr(firstAttr);
  screen.ClearWindow();
  kit::ConsoleDevice con(screen, firstAttr, iceColours);
  kit::TallScreen tall;
  auto keepTop = [&] {
    kit::ScreenRow& row = tall.rows.emplace_back();
    for (int col = 1; col <= kit::ScreenColumns; ++col) row[col - 1] = screen.Get(col, 1);
  };
  enum { Text, Escape, Sequence } state = Text;
  for (char c : content) {
    const uint8_t b = static_cast<uint8_t>(c);
    const bool lastRow = screen.CursorRow() == kit::ScreenRows;
    if (state == Text) {
      if (b == 0x1B) {
        state = Escape;
      } else if (b == '\n') {
        if (lastRow) keepTop();
      } else if (b == '\t') {
        if (lastRow && screen.CursorColumn() >= kit::ScreenColumns - 7) keepTop();
      } else if (b != '\r' && b != '\b' && b != 7) {
        if (lastRow && screen.CursorColumn() == kit::ScreenColumns) keepTop();
      }
    } else if (state == Escape) {
      state = b == '[' ? Sequence : Text;
    } else if (b >= 0x40 && b <= 0x7E) {
      state = Text;
    }
    con.Write(std::string_view(&c, 1));
  }
  for (int row = 1; row <= kit::ScreenRows; ++row) {
    kit::ScreenRow& kept = tall.rows.emplace_back();
    for (int col = 1; col <= kit::ScreenColumns; ++col) kept[col - 1] = screen.Get(col, row);
  }
  return tall;
}

}  // namespace testing_support
