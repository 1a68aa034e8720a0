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

// Erases the entry on a grid row (counted from the first), after its question.
void Erase(Tmux& tmux, int row) {
  tmux.SendKeys({"Home"});
  for (int k = 1; k < row; ++k) tmux.SendKeys({"Down"});
  tmux.SendKeys({"DC"});
  ASSERT_TRUE(tmux.WaitForText("Erase Command (Y/N)")) << tmux.Capture();
  tmux.SendKeys({"y"});
}

void SaveFromTheBar(Tmux& tmux) {
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("Menu files related functions")) << tmux.Capture();
  tmux.SendKeys({"f", "s"});
}

TEST(TwoKestrelsE2E, TheSecondSaveAsksAndNoLeavesTheFirstOnesFile) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  Tmux first, second;
  ASSERT_TRUE(first.StartKestrel({}, bbs.home.string()));
  ASSERT_TRUE(first.WaitForText(" TOP.MNU ")) << first.Capture();
  ASSERT_TRUE(second.StartKestrel({}, bbs.home.string()));
  ASSERT_TRUE(second.WaitForText("TOP.MNU is open in another Kestrel")) << second.Capture();
  second.SendKeys({"Enter"});  // the message drops keys typed before it is put away
  ASSERT_TRUE(second.WaitUntilGone("is open in another Kestrel")) << second.Capture();
  ASSERT_TRUE(second.WaitForText(" Alt-F10 Help ")) << second.Capture();

  // The first erases FILES (row 5), saves and ends.
  ASSERT_NO_FATAL_FAILURE(Erase(first, 5));
  ASSERT_NO_FATAL_FAILURE(SaveFromTheBar(first));
  first.SendKeys({"M-x"});
  ASSERT_TRUE(first.WaitForExit()) << first.Capture();
  const std::vector<uint8_t> firstOnes = bbs.ReadBytes(bbs.menus / "TOP.MNU");

  // The second erases the welcome display (row 1) and saves: asked, N.
  ASSERT_NO_FATAL_FAILURE(Erase(second, 1));
  ASSERT_NO_FATAL_FAILURE(SaveFromTheBar(second));
  ASSERT_TRUE(second.WaitForText("TOP.MNU was changed on disk since it was read. Overwrite (Y/N)")) << second.Capture();
  second.SendKeys({"n"});

  // Its edit is still there, unsaved: the quit question asks for it.
  second.SendKeys({"M-x"});
  ASSERT_TRUE(second.WaitForText("Save menu TOP.MNU (Y/N)")) << second.Capture();
  second.SendKeys({"n"});
  ASSERT_TRUE(second.WaitForExit()) << second.Capture();
  EXPECT_EQ(second.ExitStatus(), 0);
  EXPECT_EQ(bbs.ReadBytes(bbs.menus / "TOP.MNU"), firstOnes);
}

}  // namespace
