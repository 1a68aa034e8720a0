/*
 * Checks path helpers that work on text alone, comparing their results with literal strings.
 */
#include <gtest/gtest.h>

#include "dos/AsciiCase.h"
#include "dos/PathText.h"

using namespace dos;

TEST(PathText, ForceExtension) {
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

TEST(PathText, JoinPathReducesTheFirstDoubleBackslash) {
  EXPECT_EQ(JoinPath("C:\\", "\\*.*"), "C:\\*.*");
  EXPECT_EQ(JoinPath("C:\\BBS", "\\*.*"), "C:\\BBS\\*.*");
  // Joined, this is A\\B\\C; only the first pair shrinks, giving A\B\\C.
  EXPECT_EQ(JoinPath("A\\\\B\\", "\\C"), "A\\B\\\\C");
}

TEST(PathText, NamesTakeCapitalsOfAsciiLettersOnly) { EXPECT_EQ(AsciiUpper("top.mnu\x84"), "TOP.MNU\x84"); }
