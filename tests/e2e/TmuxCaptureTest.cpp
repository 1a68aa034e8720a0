/*
 * Feeds hand-written escape text to ParseCapture, so no tmux session is needed and a failure
 * points at the parsing. The first capture covers glyphs, indexed colours and attributes, the
 * second direct colours, which have fields of their own beside the indexed ones. Rows and columns
 * count from 0, and -1 means that no such colour is set.
 */
#include <gtest/gtest.h>

#include "support/Tmux.h"

namespace {

using testing_support::ParseCapture;

TEST(TmuxCapture, SgrTextBecomesCells) {
  auto cells = ParseCapture(
      "\x1b[97m\x1b[44mAB\x1b[0m \xe2\x95\x94\n"
      "\x1b[1;5;7;38;5;201;48;5;3mx\x1b[22;25;27;39;49my\n"
      "\x1b[92;101mz\x1b[38;2;1;2;3mw\n");
  struct Expect {
    int row, col;
    std::string glyph;
    int fg, bg;
    bool bold, blink, reverse;
  };
  // Bright codes count on from 8: 97 gives 15, 92 gives 10 and 101 gives 9. The w keeps z's
  // indexed 10 and 9 although a direct colour came between, and cell 24,79 shows that the grid is
  // filled with blanks beyond the captured text.
  const Expect expected[] = {
      {0, 0, "A", 15, 4, false, false, false}, {0, 1, "B", 15, 4, false, false, false},
      {0, 2, " ", -1, -1, false, false, false}, {0, 3, "\xe2\x95\x94", -1, -1, false, false, false},
      {0, 4, " ", -1, -1, false, false, false}, {1, 0, "x", 201, 3, true, true, true},
      {1, 1, "y", -1, -1, false, false, false}, {2, 0, "z", 10, 9, false, false, false},
      {2, 1, "w", 10, 9, false, false, false},  {24, 79, " ", -1, -1, false, false, false},
  };
  for (const Expect& e : expected) {
    const auto& cell = cells[e.row][e.col];
    SCOPED_TRACE("row " + std::to_string(e.row) + " col " + std::to_string(e.col));
    EXPECT_EQ(cell.glyph, e.glyph);
    EXPECT_EQ(cell.foreground, e.fg);
    EXPECT_EQ(cell.background, e.bg);
    EXPECT_EQ(cell.bold, e.bold);
    EXPECT_EQ(cell.blink, e.blink);
    EXPECT_EQ(cell.reverse, e.reverse);
  }
  // A direct colour comes as its value; an indexed colour after it ends it.
  EXPECT_EQ(cells[2][0].foregroundRgb, -1);
  EXPECT_EQ(cells[2][1].foregroundRgb, 0x010203);
  // The 31 touches the foreground alone, so u still has v's direct background: 170, 85, 0 is
  // 0xAA5500.
  auto later = ParseCapture("\x1b[38;2;1;2;3;48;2;170;85;0mv\x1b[31mu\n");
  EXPECT_EQ(later[0][0].foregroundRgb, 0x010203);
  EXPECT_EQ(later[0][0].backgroundRgb, 0xAA5500);
  EXPECT_EQ(later[0][1].foregroundRgb, -1);
  EXPECT_EQ(later[0][1].foreground, 1);
  EXPECT_EQ(later[0][1].backgroundRgb, 0xAA5500);
}

}  // namespace
