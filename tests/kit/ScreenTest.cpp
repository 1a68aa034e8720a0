#include <gtest/gtest.h>

#include "kit/Screen.h"
#include "kit/ScrollBack.h"

#include <string>

TEST(Screen, FastWriteClipsAtColumn80) {
  kit::Screen s;
  s.FastWrite(78, 1, "ABCDE", 0x1E);
  EXPECT_EQ(s.Text(78, 1, 3), "ABC");
  EXPECT_EQ(s.Get(80, 1).attr, 0x1E);
  EXPECT_EQ(s.Get(1, 2).ch, ' ');
}

// The rows sequential output scrolls off the top, in order, as they stood;
// not those that explicit scrolls and line deletes move, nor anything a
// copy of the screen does.
TEST(ScrollBack, KeepsWhatOutputScrollsOffTheTop) {
  kit::Screen screen;
  kit::ScrollBack kept(screen);
  for (int line = 1; line <= 27; ++line) screen.Write("line " + std::to_string(line) + "\r\n");
  screen.ScrollUp(kit::WholeScreen, 1, 0x07);
  screen.GotoXY(1, 1);
  screen.DeleteLine();
  kit::Screen copy = screen;
  copy.Write(std::string(30, '\n'));
  screen = copy;  // the screen keeps keeping
  screen.SetAttr(0x1E);
  screen.Write(std::string(79, 'x') + "yz");  // the wrap off the last row scrolls too
  kit::TallScreen tall = kept.Tall();
  ASSERT_EQ(tall.Height(), 4 + kit::ScreenRows);
  auto text = [&](int row) {
    std::string out;
    for (const kit::Cell& cell : tall.rows[row]) out += static_cast<char>(cell.ch);
    return out.substr(0, out.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(text(0), "line 1");
  EXPECT_EQ(text(1), "line 2");
  EXPECT_EQ(text(2), "line 3");
  EXPECT_EQ(text(3), "line 12");  // the top row the copy left, which scrolled in the screen
  EXPECT_EQ(text(4 + 23), std::string(79, 'x') + "y");
  EXPECT_EQ(tall.rows[4 + 23][0].attr, 0x1E);
  EXPECT_EQ(text(4 + 24), "z");
}

TEST(ScrollBack, KeepsAtMostItsRowsTheOldestGoing) {
  kit::Screen screen;
  kit::ScrollBack kept(screen);
  const size_t lines = kit::ScrollBack::MaxRows + kit::ScreenRows + 5;
  for (size_t line = 1; line <= lines; ++line) screen.Write(std::to_string(line) + "\r\n");
  kit::TallScreen tall = kept.Tall();
  EXPECT_EQ(kept.Kept(), kit::ScrollBack::MaxRows);
  EXPECT_EQ(tall.rows[0][0].ch, '7');  // lines 1 to 6 went
  EXPECT_EQ(tall.rows[0][1].ch, ' ');
}
