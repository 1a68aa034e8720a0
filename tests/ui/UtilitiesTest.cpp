#include <gtest/gtest.h>

#include "dos/AsciiCase.h"
#include "ui/Utilities.h"

using namespace kestrel;

TEST(Utilities, ForceExtension) {
  struct Case {
    const char* name;
    const char* ext;
    const char* result;
  };
  for (Case c : {Case{"MAIN.OLD", "MNU", "MAIN.MNU"}, {"MAIN", "MNU", "MAIN.MNU"},
                 {"..\\MENUS\\MAIN", "MNU", ".MNU"}, {"menu1.txt", "CBT", "menu1.CBT"},
                 {"A.B.C", "MNU", "A.MNU"}, {"", "MNU", ".MNU"}})
    EXPECT_EQ(ForceExtension(c.name, c.ext), c.result) << c.name;
}

TEST(Utilities, JoinPathReducesTheFirstDoubleBackslash) {
  EXPECT_EQ(JoinPath("C:\\", "\\*.*"), "C:\\*.*");
  EXPECT_EQ(JoinPath("C:\\BBS", "\\*.*"), "C:\\BBS\\*.*");
  EXPECT_EQ(JoinPath("A\\\\B\\", "\\C"), "A\\B\\\\C");
}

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
