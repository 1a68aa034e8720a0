/*
 * Pins down number padding that never cuts digits, text search that returns a 1-based position or
 * 0, and upper-casing that leaves bytes above ASCII alone.
 */
#include <gtest/gtest.h>

#include "dos/AsciiCase.h"
#include "ui/Utilities.h"

using namespace kestrel;

TEST(Utilities, NumberTextAndFindText) {
  EXPECT_EQ(NumberText(56, 3), " 56");
  EXPECT_EQ(NumberText(65535, 5), "65535");
  EXPECT_EQ(NumberText(123456, 3), "123456");
  EXPECT_EQ(NumberText(7, 0), "7");
  EXPECT_EQ(FindText("menu", "TOP MENU", false), 5);
  EXPECT_EQ(FindText("menu", "TOP MENU", true), 0);
  EXPECT_EQ(FindText("X", "", false), 0);
  EXPECT_EQ(dos::AsciiUpper("top.mnu\x84"), "TOP.MNU\x84");
}
