/*
 * Checks that text written past column 80 is cut off, not wrapped.
 */
#include <gtest/gtest.h>

#include "kit/Screen.h"

TEST(Screen, FastWriteClipsAtColumn80) {
  kit::Screen s;
  s.FastWrite(78, 1, "ABCDE", 0x1E);
  EXPECT_EQ(s.Text(78, 1, 3), "ABC");
  EXPECT_EQ(s.Get(80, 1).attr, 0x1E);
  EXPECT_EQ(s.Get(1, 2).ch, ' ');
}
