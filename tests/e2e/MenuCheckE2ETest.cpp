// The menu checker from the grid, through a real terminal (tmux): F7
// lists the findings, Enter takes the grid to the menu and entry of one.
#include <gtest/gtest.h>

#include "support/MenuBytes.h"
#include "support/TempBbs.h"
#include "support/Tmux.h"

namespace {

using testing_support::Tmux;

}  // namespace

TEST(MenuCheckE2E, AltCListsTheFindingsAndEnterGoesToOne) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  kestrel::MenuHeader header;
  header.prompt = "Odd : ";
  bbs.WriteBytes(bbs.menus / "ODD.MNU",
                 testing_support::MenuFileBytes(header, {testing_support::Command(1, "^T^op", "TOP", 'T'),
                                                         testing_support::Command(2, "^N^owhere", "NOSUCH", 'N')}));
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrel({}, bbs.home.string()));
  ASSERT_TRUE(tmux.WaitForText(" TOP.MNU ")) << tmux.Capture();

  // The key is on the grid's help page.
  tmux.SendKeys({"M-F10"});
  ASSERT_TRUE(tmux.WaitForText("F7           check all the menus")) << tmux.Capture();
  tmux.SendKeys({"Space"});
  ASSERT_TRUE(tmux.WaitForText(" Alt-F10 Help ")) << tmux.Capture();

  tmux.SendKeys({"F7"});
  ASSERT_TRUE(tmux.WaitForText(" Menu check: 2 findings ")) << tmux.Capture();
  EXPECT_NE(tmux.Capture().find("ODD.MNU:0: no menu leads here from the first menu TOP.MNU"), std::string::npos);
  EXPECT_NE(tmux.Capture().find("ODD.MNU:2: Gosub New Menu: NOSUCH.MNU does not exist"), std::string::npos);
  tmux.SendKeys({"Down", "Enter"});
  ASSERT_TRUE(tmux.WaitForText(" ODD.MNU ")) << tmux.Capture();
  EXPECT_TRUE(tmux.WaitUntilGone(" Menu check: ")) << tmux.Capture();
  // The highlight on the Type cell of entry 2, grid line 2 (screen row 3).
  testing_support::PaneCells cells = tmux.CaptureCells();
  EXPECT_EQ(cells[2][2].background, 4) << tmux.Capture();  // blue, the PC's 1
  EXPECT_EQ(cells[1][2].background, 0);  // entry 1 is not highlighted

  tmux.SendKeys({"M-x"});
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Capture();
  EXPECT_EQ(tmux.ExitStatus(), 0);
}
