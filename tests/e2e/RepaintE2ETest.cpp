// The terminal output of the real binary in tmux: what many small updates
// leave on the terminal is what a full repaint draws, on each terminal
// type; and a garbled screen comes back with F12, Ctrl-L in the menu bar,
// and a continue after a stop.
#include <gtest/gtest.h>

#include <signal.h>

#include <functional>
#include <string>

#include "support/TempBbs.h"
#include "support/Tmux.h"

namespace {

using testing_support::PaneCell;
using testing_support::PaneCells;
using testing_support::Tmux;

// Cells compared as they show: a blank only by its background (unless
// reversed). Blanks a terminal erased in colour are left out at the end of
// a captured line and read as the terminal's own colours, which Kestrel's
// colour screens never use: such a blank matches any blank.
std::string FirstVisibleDifference(const PaneCells& a, const PaneCells& b) {
  auto erased = [](const PaneCell& cell) { return cell.glyph == " " && cell.background == -1 && !cell.reverse; };
  for (int row = 0; row < testing_support::PaneRows; ++row) {
    for (int col = 0; col < testing_support::PaneColumns; ++col) {
      const PaneCell& x = a[row][col];
      const PaneCell& y = b[row][col];
      if (x.glyph == " " && y.glyph == " " && !x.reverse && !y.reverse && (erased(x) || erased(y))) continue;
      bool same = x.glyph == y.glyph && x.background == y.background && x.reverse == y.reverse;
      if (x.glyph != " " || x.reverse)
        same = same && x.foreground == y.foreground && x.bold == y.bold && x.blink == y.blink;
      if (!same)
        return "cell " + std::to_string(col + 1) + "," + std::to_string(row + 1) + ": '" + x.glyph + "' fg " +
               std::to_string(x.foreground) + " bg " + std::to_string(x.background) + " against '" + y.glyph +
               "' fg " + std::to_string(y.foreground) + " bg " + std::to_string(y.background);
    }
  }
  return {};
}

// Until the pane shows the cells of expected; the first difference if it
// never does.
std::string DifferenceThatStays(Tmux& tmux, const PaneCells& expected) {
  std::string difference;
  testing_support::WaitFor([&] {
    difference = FirstVisibleDifference(tmux.CaptureCells(), expected);
    return difference.empty();
  });
  return difference;
}

void Garble(Tmux& tmux) {
  ASSERT_TRUE(tmux.WriteToTerminal("\x1b[2J\x1b[5;5H\x1b[31;42mnoise from elsewhere\x1b[0m\x1b[20;1Hmore"));
}

TEST(RepaintE2E, SmallUpdatesLeaveWhatARepaintDraws) {
  SKIP_WITHOUT_TMUX();
  for (const char* term : {"xterm-256color", "tmux-256color", "screen", "linux", "xterm"}) {
    SCOPED_TRACE(term);
    testing_support::TempBbs bbs;
    Tmux tmux;
    ASSERT_TRUE(tmux.StartKestrel({}, bbs.home.string(), {{"TERM", term}}));
    ASSERT_TRUE(tmux.WaitForText(" Alt-F10 Help ")) << tmux.Capture();
    // From the grid to the bar, down the File list, along the bar with the
    // lists open, into Setup and out.
    tmux.SendKeys({"Escape"});
    ASSERT_TRUE(tmux.WaitForText("Menu files related functions")) << tmux.Capture();
    tmux.SendKeys({"Enter"});
    ASSERT_TRUE(tmux.WaitForText("Load another menu"));
    for (int i = 0; i < 7; ++i) tmux.SendKeys({"Down"});
    tmux.SendKeys({"Right", "Down", "Right", "Right"});
    ASSERT_TRUE(tmux.WaitForText("Edit the prompt line")) << tmux.Capture();
    // Esc closes the list, Esc at the bar goes back to the grid, Esc again
    // to the bar.
    tmux.SendKeys({"Escape"});
    ASSERT_TRUE(tmux.WaitForText("Change the prompt and it's color")) << tmux.Capture();
    tmux.SendKeys({"Escape"});
    ASSERT_TRUE(tmux.WaitForText(" Alt-F10 Help ")) << tmux.Capture();
    tmux.SendKeys({"Escape"});  // the bar opens again on Prompt
    ASSERT_TRUE(tmux.WaitForText("Change the prompt and it's color")) << tmux.Capture();
    tmux.SendKeys({"End", "Enter"});
    ASSERT_TRUE(tmux.WaitForText(" SetUp ")) << tmux.Capture();
    tmux.SendKeys({"Escape"});
    ASSERT_TRUE(tmux.WaitForText("Configurate Kestrel")) << tmux.Capture();
    const int pid = tmux.ProgramPid();
    ASSERT_TRUE(tmux.WaitUntilIdle(pid)) << tmux.Capture();
    PaneCells updated = tmux.CaptureCells();
    ASSERT_TRUE(tmux.SendKeysAndSettle(pid, {"F12"})) << tmux.Capture();
    PaneCells repainted = tmux.CaptureCells();
    EXPECT_EQ(FirstVisibleDifference(updated, repainted), "");
    EXPECT_NE(tmux.Capture().find("Configurate Kestrel"), std::string::npos) << "F12 reached the program";
    tmux.SendKeys({"M-x"});
    EXPECT_TRUE(tmux.WaitForExit()) << tmux.Capture();
  }
}

TEST(RepaintE2E, AGarbledScreenComesBack) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrelAtBar({}, bbs.home.string())) << tmux.Capture();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Load another menu"));
  ASSERT_TRUE(tmux.WaitUntilIdle(tmux.ProgramPid())) << tmux.Capture();
  PaneCells clean = tmux.CaptureCells();

  struct Way {
    const char* name;
    std::function<void()> repaint;
  };
  const Way ways[] = {
      {"F12", [&] { tmux.SendKeys({"F12"}); }},
      {"Ctrl-L in a drop-down", [&] { tmux.SendKeys({"C-l"}); }},
      {"a stop and a continue", [&] {
         const int pid = tmux.ProgramPid();
         kill(pid, SIGSTOP);
         ASSERT_TRUE(testing_support::WaitFor([&] { return testing_support::ProcessState(pid) == 'T'; }));
         ASSERT_NO_FATAL_FAILURE(Garble(tmux));
         kill(pid, SIGCONT);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ASSERT_NO_FATAL_FAILURE(Garble(tmux));
    ASSERT_TRUE(tmux.WaitForText("noise from elsewhere"));
    ASSERT_NO_FATAL_FAILURE(way.repaint());
    EXPECT_EQ(DifferenceThatStays(tmux, clean), "");
  }
  // The drop-down is still open and answers keys.
  tmux.SendKeys({"Down"});
  EXPECT_TRUE(tmux.WaitForText("View an ANSI/ASCII file")) << tmux.Capture();
}

// A terminal too small for Kestrel shows its notice; a garbled one comes
// back with F12 as the screen does.
TEST(RepaintE2E, TheNoticeOfATerminalTooSmallComesBackToo) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrelAtBar({}, bbs.home.string())) << tmux.Capture();
  tmux.Resize(60, 20);
  ASSERT_TRUE(tmux.WaitForText("needs a terminal of at least 80 x 25")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitUntilIdle(tmux.ProgramPid())) << tmux.Capture();
  ASSERT_NO_FATAL_FAILURE(Garble(tmux));
  ASSERT_TRUE(tmux.WaitUntilGone("needs a terminal"));
  tmux.SendKeys({"F12"});
  EXPECT_TRUE(tmux.WaitForText("needs a terminal of at least 80 x 25")) << tmux.Capture();
  tmux.Resize(80, 25);
  EXPECT_TRUE(tmux.WaitForText("Menu files related functions")) << tmux.Capture();
}

}  // namespace
