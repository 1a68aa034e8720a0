// Two Kestrels on one menu, each in a terminal of its own: the second is
// told the menu is open in the first, and its save asks before it would
// undo the first one's saved work; N leaves that work byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempBbs.h"
#include "support/Tmux.h"

namespace {

using testing_support::Tmux;

void Expect(Tmux& tmux, const std::string& text) {
  ASSERT_TRUE(tmux.WaitForText(text)) << "waiting for " << text << "\n" << tmux.Capture();
}

// Erases the entry on a grid row (counted from the first), after its question.
void Erase(Tmux& tmux, int row) {
  tmux.SendKeys({"Home"});
  for (int k = 1; k < row; ++k) tmux.SendKeys({"Down"});
  tmux.SendKeys({"DC"});
  ASSERT_NO_FATAL_FAILURE(Expect(tmux, "Erase Command (Y/N)"));
  tmux.SendKeys({"y"});
}

void SaveFromTheBar(Tmux& tmux) {
  tmux.SendKeys({"Escape"});
  ASSERT_NO_FATAL_FAILURE(Expect(tmux, "Menu files related functions"));
  tmux.SendKeys({"f", "s"});
}

TEST(TwoKestrelsE2E, TheSecondSaveAsksAndNoLeavesTheFirstOnesFile) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  Tmux first, second;
  ASSERT_TRUE(first.StartKestrel({}, bbs.home.string()));
  ASSERT_NO_FATAL_FAILURE(Expect(first, " TOP.MNU "));
  ASSERT_TRUE(second.StartKestrel({}, bbs.home.string()));
  ASSERT_NO_FATAL_FAILURE(Expect(second, "TOP.MNU is open in another Kestrel"));
  second.SendKeys({"Enter"});
  ASSERT_NO_FATAL_FAILURE(Expect(second, " Alt-F10 Help "));

  // The first erases FILES (row 5), saves and ends.
  ASSERT_NO_FATAL_FAILURE(Erase(first, 5));
  ASSERT_NO_FATAL_FAILURE(SaveFromTheBar(first));
  first.SendKeys({"M-x"});
  ASSERT_TRUE(first.WaitForExit()) << first.Capture();
  const std::vector<uint8_t> firstOnes = bbs.ReadBytes(bbs.menus / "TOP.MNU");

  // The second erases the welcome display (row 1) and saves: asked, N.
  ASSERT_NO_FATAL_FAILURE(Erase(second, 1));
  ASSERT_NO_FATAL_FAILURE(SaveFromTheBar(second));
  ASSERT_NO_FATAL_FAILURE(Expect(second, "TOP.MNU was changed on disk since it was read. Overwrite (Y/N)"));
  second.SendKeys({"n"});

  // Its edit is still there, unsaved: the quit question asks for it.
  second.SendKeys({"M-x"});
  ASSERT_NO_FATAL_FAILURE(Expect(second, "Save menu TOP.MNU (Y/N)"));
  second.SendKeys({"n"});
  ASSERT_TRUE(second.WaitForExit()) << second.Capture();
  EXPECT_EQ(second.ExitStatus(), 0);
  EXPECT_EQ(bbs.ReadBytes(bbs.menus / "TOP.MNU"), firstOnes);
}

}  // namespace
