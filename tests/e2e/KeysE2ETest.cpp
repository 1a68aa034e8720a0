/*
 * Drives the --keys screen inside tmux: the tests send key names, literal text, raw mouse bytes or
 * signals and read back the pane's text, the colours of its cells and tmux's own mode flags. Each
 * run starts a fresh Tmux and waits for text on the screen before it sends input or checks a mode.
 * Logged events carry a number counted from 1, so an expectation can fix an event's place in the
 * order as well as its text. Two Ctrl+C in a row end the program, which limits where a test may
 * send one.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/Tmux.h"

namespace {

using testing_support::PaneCell;
using testing_support::Tmux;

constexpr const char* Title = "Kestrel key test";

struct KeyCase {
  // Sent when not empty; otherwise literal is typed.
  std::vector<std::string> keys;  // tmux key names
  std::string literal;            // or text typed literally
  std::string shown;
};

// Builds a log line as the screen shows it, the number right-aligned in four columns and followed
// by two blanks: Numbered(2, "x") gives "   2  x". The number keeps an older line with the same
// text from matching.
std::string Numbered(int line, const std::string& text) {
  char number[16];
  std::snprintf(number, sizeof number, "%4d  ", line);
  return number + text;
}

TEST(KeysE2E, KeysThroughTmuxDecodeToPcKeys) {
  SKIP_WITHOUT_TMUX();
  // Keys without a character show ch=0 and a scan code, the others their character code. The last
  // literal is é, two bytes in UTF-8, which must arrive as the single code 130 it has in code page
  // 437. Ctrl+C has to stay the last case, since a key after it would break the pair that ends the
  // program.
  const KeyCase cases[] = {
      {{"Up"}, "", "ch=0 scan=72 Up"},           {{"Down"}, "", "ch=0 scan=80 Down"},
      {{"Left"}, "", "ch=0 scan=75 Left"},       {{"Right"}, "", "ch=0 scan=77 Right"},
      {{"Home"}, "", "ch=0 scan=71 Home"},       {{"End"}, "", "ch=0 scan=79 End"},
      {{"PPage"}, "", "ch=0 scan=73 PgUp"},      {{"NPage"}, "", "ch=0 scan=81 PgDn"},
      {{"IC"}, "", "ch=0 scan=82 Ins"},          {{"DC"}, "", "ch=0 scan=83 Del"},
      {{"F1"}, "", "ch=0 scan=59 F1"},           {{"F10"}, "", "ch=0 scan=68 F10"},
      {{"M-F10"}, "", "ch=0 scan=113 Alt+F10"},  {{"C-Left"}, "", "ch=0 scan=115 Ctrl+Left"},
      {{"C-PPage"}, "", "ch=0 scan=132 Ctrl+PgUp"}, {{"M-x"}, "", "ch=0 scan=45 Alt+X"},
      {{"BTab"}, "", "ch=0 scan=15 Shift+Tab"},  {{"Enter"}, "", "ch=13 Enter"},
      {{"Escape"}, "", "ch=27 Esc"},             {{"BSpace"}, "", "ch=8 Backspace"},
      {{"C-s"}, "", "ch=19 Ctrl+S"},             {{"C-q"}, "", "ch=17 Ctrl+Q"},
      {{"C-z"}, "", "ch=26 Ctrl+Z"},             {{}, "A", "ch=65 'A'"},
      {{}, "\xc3\xa9", "ch=130 '\xc3\xa9'"},     {{"C-c"}, "", "ch=3 Ctrl+C"},
  };
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrel({"--keys"}));
  ASSERT_TRUE(tmux.WaitForText(Title)) << tmux.Capture();
  int line = 0;
  for (const KeyCase& c : cases) {
    if (c.keys.empty()) tmux.SendText(c.literal);
    else tmux.SendKeys(c.keys);
    // The count goes up once per case, so a case that logged no line, or two, would make the later
    // ones fail as well.
    std::string expected = Numbered(++line, c.shown);
    EXPECT_TRUE(tmux.WaitForText(expected, 3000))
        << "sent " << (c.keys.empty() ? c.literal : c.keys[0]) << ", expected \"" << expected
        << "\"\n" << tmux.Capture();
  }
  // One Ctrl+C came last: a second one ends the test.
  tmux.SendKeys({"C-c"});
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
}

TEST(KeysE2E, MouseReportsMoveThePointerAndCountClicks) {
  SKIP_WITHOUT_TMUX();
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrel({"--keys"}));
  ASSERT_TRUE(tmux.WaitForText(Title));
  // Tracking of all motion and the SGR encoding must both be on, because the reports sent below
  // are in that form.
  EXPECT_EQ(tmux.Format("#{mouse_any_flag}#{mouse_sgr_flag}"), "11");
  tmux.SendBytes("\x1b[<35;30;10M\x1b[<35;31;11M\x1b[<0;31;11M");
  EXPECT_TRUE(tmux.WaitForText("Mouse: col=31 row=11 buttons=L--")) << tmux.Capture();
  EXPECT_TRUE(tmux.WaitForText(Numbered(1, "mouse press Left"))) << tmux.Capture();
  tmux.SendBytes("\x1b[<0;31;11m");
  EXPECT_TRUE(tmux.WaitForText(Numbered(2, "mouse release Left"))) << tmux.Capture();
  // The pointer cell: the character kept, in white on green.
  PaneCell pointer = tmux.CaptureCells()[10][30];
  EXPECT_EQ(pointer.foreground, 15);
  EXPECT_EQ(pointer.background, 2);
}

TEST(KeysE2E, ColoursMonochromeAndGlyphs) {
  SKIP_WITHOUT_TMUX();
  struct LookCase {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> env;
    // Title (white on blue), frame corner (light cyan on black), status (black on grey).
    int titleFg, titleBg;
    bool titleBold;
    std::string corner;
    int frameFg, statusFg, statusBg;
    bool statusReverse;
  };
  const std::string Corner = "\xe2\x94\x8c";  // ┌
  // Without colour the expected values are -1, and bold and reverse set the title and status apart
  // instead. An empty NO_COLOR counts as not set. With 8 colours the bright ones fall to their
  // dark halves: white 15 becomes 7 with bold, light cyan 14 becomes 6. Outside UTF-8 the corner
  // is a plus sign.
  const LookCase cases[] = {
      {"colour", {"--keys"}, {}, 15, 4, false, Corner, 14, 0, 7, false},
      {"--mono", {"--keys", "--mono"}, {}, -1, -1, true, Corner, -1, -1, -1, true},
      {"NO_COLOR=1", {"--keys"}, {{"NO_COLOR", "1"}}, -1, -1, true, Corner, -1, -1, -1, true},
      {"NO_COLOR empty", {"--keys"}, {{"NO_COLOR", ""}}, 15, 4, false, Corner, 14, 0, 7, false},
      {"8 colours", {"--keys"}, {{"TERM", "xterm"}}, 7, 4, true, Corner, 6, 0, 7, false},
      {"not UTF-8", {"--keys"}, {{"LANG", "C"}, {"LC_ALL", "C"}}, 15, 4, false, "+", 14, 0, 7, false},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tmux tmux;
    ASSERT_TRUE(tmux.StartKestrel(c.args, "", c.env));
    ASSERT_TRUE(tmux.WaitForText(Title));
    auto cells = tmux.CaptureCells();
    const PaneCell& title = cells[0][1];  // column 1 holds the pointer
    EXPECT_EQ(title.glyph, "K");
    EXPECT_EQ(title.foreground, c.titleFg);
    EXPECT_EQ(title.background, c.titleBg);
    EXPECT_EQ(title.bold, c.titleBold);
    const PaneCell& corner = cells[2][0];
    EXPECT_EQ(corner.glyph, c.corner);
    EXPECT_EQ(corner.foreground, c.frameFg);
    const PaneCell& status = cells[24][1];
    EXPECT_EQ(status.glyph, "M");
    EXPECT_EQ(status.background, c.statusBg);
    EXPECT_EQ(status.foreground, c.statusFg);
    EXPECT_EQ(status.reverse, c.statusReverse);
    // tmux-256color cannot erase in colour, so the blanks up to the
    // bottom-right cell are written out and show in the capture.
    if (c.env.empty()) {
      EXPECT_EQ(cells[24][79].background, c.statusBg);
    }
  }
}

TEST(KeysE2E, ModesAreUndoneOnExitAndOnSignals) {
  SKIP_WITHOUT_TMUX();
  struct EndCase {
    const char* how;
    int signal;  // 0: Ctrl+C twice
  };
  // SIGINT is sent with kill here and ends the program at once, unlike a typed Ctrl+C, which is
  // read as a key and must come twice.
  for (EndCase c : {EndCase{"orderly", 0}, EndCase{"SIGTERM", SIGTERM}, EndCase{"SIGHUP", SIGHUP},
                    EndCase{"SIGSEGV", SIGSEGV}, EndCase{"SIGINT", SIGINT}, EndCase{"SIGQUIT", SIGQUIT}}) {
    SCOPED_TRACE(c.how);
    Tmux tmux;
    ASSERT_TRUE(tmux.StartKestrel({"--keys"}));
    ASSERT_TRUE(tmux.WaitForText(Title));
    // Checked before the end as well, so that the zeros afterwards show modes undone rather than
    // modes that were not set.
    EXPECT_EQ(tmux.Format("#{alternate_on}#{mouse_any_flag}#{mouse_sgr_flag}"), "111");
    if (c.signal == 0) tmux.SendKeys({"C-c", "C-c"});
    else kill(tmux.ProgramPid(), c.signal);
    ASSERT_TRUE(tmux.WaitForExit());
    EXPECT_EQ(tmux.Format("#{alternate_on}#{mouse_any_flag}#{mouse_sgr_flag}"), "000");
    if (c.signal == 0) {
      EXPECT_EQ(tmux.ExitStatus(), 0);
      // The final screen is printed on the normal screen.
      EXPECT_NE(tmux.CaptureHistory().find("Press Ctrl+C twice in a row to end."), std::string::npos)
          << tmux.CaptureHistory();
    } else {
      // The shell's convention for death by a signal: SIGTERM, 15, gives 143. The program must
      // restore the terminal and still end by that signal.
      EXPECT_EQ(tmux.ExitStatus(), 128 + c.signal);
    }
  }
}

TEST(KeysE2E, NoMouseLeavesReportingOff) {
  SKIP_WITHOUT_TMUX();
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrel({"--keys", "--no-mouse"}));
  ASSERT_TRUE(tmux.WaitForText("No mouse"));
  EXPECT_EQ(tmux.Format("#{mouse_any_flag}"), "0");
}

}  // namespace

namespace {

TEST(KeysE2E, SmallTerminalShowsNoticeUntilResized) {
  SKIP_WITHOUT_TMUX();
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrel({"--keys"}));
  ASSERT_TRUE(tmux.WaitForText(Title));
  tmux.SendText("q");
  ASSERT_TRUE(tmux.WaitForText("ch=113 'q'"));
  // Each size falls short in one direction only, 60 columns or 24 rows, so both limits are tested
  // separately.
  const std::pair<int, int> smaller[] = {{60, 25}, {80, 24}};
  for (auto [columns, rows] : smaller) {
    tmux.Resize(columns, rows);
    EXPECT_TRUE(tmux.WaitForText("needs a terminal of at least 80 x 25")) << tmux.Capture();
    tmux.Resize(80, 25);
    EXPECT_TRUE(tmux.WaitForText(Title)) << tmux.Capture();
    // The line logged for q before the resize must come back, not just the title.
    EXPECT_TRUE(tmux.WaitForText("ch=113 'q'")) << "the state is kept\n" << tmux.Capture();
  }
  tmux.Resize(100, 30);  // larger: the screen stays at the top-left corner
  EXPECT_TRUE(tmux.WaitForText(" Kestrel key test")) << tmux.Capture();
  auto cells = tmux.CaptureCells();
  EXPECT_EQ(cells[2][79].glyph, "\xe2\x94\x90");  // ┐ of the frame in column 80
}

}  // namespace
