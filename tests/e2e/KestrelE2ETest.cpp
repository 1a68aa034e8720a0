// Kestrel on the demo BBS through a real terminal (tmux).
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempBbs.h"
#include "support/Tmux.h"

namespace {


using testing_support::PaneCell;
using testing_support::Tmux;

TEST(KestrelE2E, StartsOnTheGridAndRunsTheMenuBar) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrel({}, bbs.home.string(), {{"COMSPEC", "/bin/sh"}, {"PS1", "shell> "}}));
  ASSERT_TRUE(tmux.WaitForText("TOP.MNU")) << tmux.Capture();
  // Kestrel starts in the grid; Esc gives the keyboard to the menu bar.
  ASSERT_TRUE(tmux.WaitForText(" Alt-F10 Help ")) << tmux.Capture();
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("Menu files related functions")) << tmux.Capture();

  auto cells = tmux.CaptureCells();
  // The grid's bottom border in yellow, the file name in light cyan, the
  // bar's frame in light grey on blue.
  EXPECT_EQ(cells[24][0].glyph, "└");
  EXPECT_EQ(cells[24][0].foreground, 11);
  int name = -1;
  for (int col = 0; col + 2 < 80 && name < 0; ++col)
    if (cells[24][col].glyph == "T" && cells[24][col + 1].glyph == "O" && cells[24][col + 2].glyph == "P") name = col;
  ASSERT_GE(name, 0);
  EXPECT_EQ(cells[24][name].foreground, 14);
  EXPECT_EQ(cells[1][1].glyph, "╔");
  EXPECT_EQ(cells[1][1].foreground, 7);
  EXPECT_EQ(cells[1][1].background, 4);

  // File opens its list.
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(tmux.WaitForText("Write to")) << tmux.Capture();
  EXPECT_TRUE(tmux.WaitForText("Load another menu")) << tmux.Capture();
  // Esc alone: what follows it at once would read as Alt plus that key.
  // Esc in a list closes the list and leaves the bar up: G then opens Global.
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitUntilGone("Load another menu")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("Menu files related functions")) << tmux.Capture();
  tmux.SendKeys({"g"});
  ASSERT_TRUE(tmux.WaitForText("Replace global menu entries")) << tmux.Capture();
  // Esc closes Global's list, Esc at the bar gives the keyboard back to the
  // grid, Esc there the bar again.
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitUntilGone("Replace global menu entries")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("Search,Replace,Add and Delete on several menus")) << tmux.Capture();
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitUntilGone("Search,Replace,Add and Delete on several menus")) << tmux.Capture();
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("Search,Replace,Add and Delete on several menus")) << tmux.Capture();
  tmux.SendKeys({"Home"});
  ASSERT_TRUE(tmux.WaitForText("Menu files related functions")) << tmux.Capture();

  // Setup opens its dialog over the grid; Esc closes it.
  tmux.SendKeys({"End", "Enter"});
  ASSERT_TRUE(tmux.WaitForText(" SetUp ")) << tmux.Capture();
  EXPECT_TRUE(tmux.WaitForText("First Menu    :  TOP")) << tmux.Capture();
  {
    auto dialog = tmux.CaptureCells();
    EXPECT_EQ(dialog[7][10].glyph, "╔");
    EXPECT_EQ(dialog[7][10].foreground, 11);  // yellow frame
    int title = -1;
    for (int col = 10; col < 70 && title < 0; ++col)
      if (dialog[7][col].glyph == "S" && dialog[7][col + 1].glyph == "e") title = col;
    ASSERT_GE(title, 0);
    EXPECT_EQ(dialog[7][title].foreground, 14);  // light cyan title
    EXPECT_EQ(dialog[7][title].background, 0);
  }
  tmux.SendKeys({"Escape"});
  EXPECT_TRUE(tmux.WaitUntilGone("SetUp")) << tmux.Capture();

  // The bar comes back on the item used last.
  ASSERT_TRUE(tmux.WaitForText("Configurate Kestrel")) << tmux.Capture();
  EXPECT_TRUE(tmux.WaitForText("TOP.MNU")) << tmux.Capture();

  // The shell and back to the same screen.
  std::string before = tmux.Capture();
  tmux.SendKeys({"M-j"});
  ASSERT_TRUE(tmux.WaitForText("Type exit to return to Kestrel")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("shell>")) << tmux.Capture();
  tmux.SendText("exit");
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(tmux.WaitForCapture(before)) << "now:\n" << tmux.Capture() << "before:\n" << before;

  // Quit: Kestrel ends and the closing screen stays on the terminal.
  tmux.SendKeys({"M-x"});
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Capture();
  EXPECT_EQ(tmux.ExitStatus(), 0);
  std::string after = tmux.Capture();
  EXPECT_NE(after.find("Thank you for using Kestrel"), std::string::npos) << after;
  EXPECT_EQ(after.find("Error Code"), std::string::npos) << after;
}

TEST(KestrelE2E, AnInputOutputFailureShowsItsErrorCode) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  std::filesystem::resize_file(bbs.home / "CONFIG.RA", 100);
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrel({}, bbs.home.string()));
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Capture();
  EXPECT_EQ(tmux.ExitStatus(), 100);
  // The closing screen says what and where: the number with its meaning,
  // and the file.
  EXPECT_NE(tmux.Capture().find("Error Code : 100 (disk read error)"), std::string::npos) << tmux.Capture();
  EXPECT_NE(tmux.Capture().find("CONFIG.RA: Error Code : 100 (disk read error)"), std::string::npos) << tmux.Capture();
}

TEST(KestrelE2E, AMissingBbsFileLeavesItsMessageReadable) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  std::filesystem::remove(bbs.home / "MESSAGES.RA");
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrel({}, bbs.home.string()));
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Capture();
  EXPECT_EQ(tmux.ExitStatus(), 1);
  EXPECT_NE(tmux.Capture().find("MESSAGES.RA file could not be found.Please read documentation."),
            std::string::npos)
      << tmux.Capture();
}

}  // namespace
