/*
 * Checks that numbers are padded on the left but not cut, and that searches return a 1-based
 * position or 0.
 */
#include <gtest/gtest.h>

#include "kit/FindText.h"
#include "kit/NumberText.h"

TEST(TextPieces, NumberTextAndFindText) {
  EXPECT_EQ(kit::NumberText(56, 3), " 56");
  EXPECT_EQ(kit::NumberText(65535, 5), "65535");
  EXPECT_EQ(kit::NumberText(123456, 3), "123456");
  EXPECT_EQ(kit::NumberText(7, 0), "7");
  EXPECT_EQ(kit::FindText("menu", "TOP MENU", false), 5);
  EXPECT_EQ(kit::FindText("menu", "TOP MENU", true), 0);
  EXPECT_EQ(kit::FindText("X", "", false), 0);
}
