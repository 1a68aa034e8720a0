// The PC colours on a real terminal (tmux): the VGA palette's own values
// where the terminal announces 24-bit colour, the terminal's 16 colours
// elsewhere, and display files in iCE colours with their bright
// backgrounds as drawn.
#include <gtest/gtest.h>

#include <string>

#include "support/MenuBytes.h"
#include "support/SauceRecord.h"
#include "support/TempBbs.h"
#include "support/Tmux.h"

namespace {

using testing_support::Tmux;

constexpr int Vga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                         0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
// The terminal's colour index of each PC colour (red and blue swap places).
constexpr int Ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// Row 1: an "X" in each PC colour. Row 2: a "-" on each PC colour as a
// background, the bright ones with SGR 5, as iCE art draws them. (A blank
// would do for the colour, but blinking or not it looks the same, so the
// terminal need not be told.)
std::string ColourChart() {
  std::string art;
  for (int pc = 0; pc < 16; ++pc)
    art += "\x1b[" + std::string(pc < 8 ? "0" : "1") + ";3" + std::to_string(Ansi[pc] & 7) + "mX";
  art += "\x1b[0m\r\n";
  for (int pc = 0; pc < 16; ++pc)
    art += "\x1b[" + std::string(pc < 8 ? "0" : "0;5") + ";4" + std::to_string(Ansi[pc] & 7) + "m-";
  return art + "\x1b[0m\r\n";
}

// Text, Simulate text, ANSI menus on a menu that shows the chart; the
// pane once the prompt is there.
testing_support::PaneCells ShowChart(Tmux& tmux, const testing_support::TempBbs& bbs, bool trueColour) {
  std::vector<std::pair<std::string, std::string>> env;
  if (trueColour) env.push_back({"COLORTERM", "truecolor"});
  EXPECT_TRUE(tmux.StartKestrel({"ART"}, bbs.home.string(), env));
  EXPECT_TRUE(tmux.WaitForText(" Alt-F10 Help ")) << tmux.Capture();
  tmux.SendKeys({"Escape"});
  EXPECT_TRUE(tmux.WaitForText("Menu files related functions")) << tmux.Capture();
  tmux.SendKeys({"Right", "Right", "Enter", "S", "Enter"});
  EXPECT_TRUE(tmux.WaitForText("Sec. Level")) << tmux.Capture();
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(tmux.WaitForText("Command :")) << tmux.Capture();
  return tmux.CaptureCells();
}

void WriteChartMenu(const testing_support::TempBbs& bbs, bool iceColours) {
  bbs.WriteBytes(bbs.text / "CHART.ANS", testing_support::AnsiFile(ColourChart(), iceColours));
  kestrel::MenuHeader header;
  header.prompt = "Command : ";
  bbs.WriteBytes(bbs.menus / "ART.MNU",
                 testing_support::MenuFileBytes(header, {testing_support::Command(5, "", "CHART", kestrel::AutoHotKey)}));
}

}  // namespace

// Each PC colour as a foreground, and as a background with the bright ones
// from the blink bit: with 24-bit colour the VGA palette's values, else the
// terminal's 16 colours; the blink bit is a bright background in iCE art
// and blinks in other art.
TEST(ColoursE2E, EachPcColourAsTheTerminalCanShowIt) {
  SKIP_WITHOUT_TMUX();
  struct Case {
    bool trueColour, ice;
  };
  for (const Case c : {Case{true, true}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(std::string(c.trueColour ? "24-bit" : "16 colours") + (c.ice ? ", iCE colours" : ", blink"));
    testing_support::TempBbs bbs;
    WriteChartMenu(bbs, c.ice);
    Tmux tmux;
    testing_support::PaneCells cells = ShowChart(tmux, bbs, c.trueColour);
    for (int pc = 0; pc < 16; ++pc) {
      SCOPED_TRACE("PC colour " + std::to_string(pc));
      const testing_support::PaneCell& letter = cells[0][pc];
      const testing_support::PaneCell& mark = cells[1][pc];
      EXPECT_EQ(letter.glyph, "X") << tmux.Capture();
      EXPECT_EQ(letter.foregroundRgb, c.trueColour ? Vga[pc] : -1);
      EXPECT_EQ(mark.backgroundRgb, c.trueColour ? Vga[pc] : -1);
      if (!c.trueColour) {
        EXPECT_EQ(letter.foreground, Ansi[pc]);
        EXPECT_EQ(mark.background, c.ice ? Ansi[pc] : Ansi[pc & 7]);
      }
      EXPECT_EQ(mark.blink, !c.ice && pc >= 8);
    }
    if (!c.trueColour) continue;
    // Kestrel's own screens too: the grid's hint is yellow on black.
    tmux.SendKeys({"Escape"});
    ASSERT_TRUE(tmux.WaitForText("See how the screen looks")) << tmux.Capture();
    tmux.SendKeys({"Escape"});  // the submenu, then Text's list close; the bar stays
    tmux.SendKeys({"Escape"});
    ASSERT_TRUE(tmux.WaitForText("Internal/External text/Ansi editing")) << tmux.Capture();
    tmux.SendKeys({"Escape"});
    ASSERT_TRUE(tmux.WaitUntilGone("Internal/External")) << tmux.Capture();
    ASSERT_TRUE(tmux.WaitForText(" Alt-F10 Help ")) << tmux.Capture();
    cells = tmux.CaptureCells();
    EXPECT_EQ(cells[24][10].glyph, "A");
    EXPECT_EQ(cells[24][10].foregroundRgb, 0xFFFF55);
    EXPECT_EQ(cells[24][10].backgroundRgb, 0x000000);
    tmux.SendKeys({"M-x"});
    ASSERT_TRUE(tmux.WaitForExit()) << tmux.Capture();
    EXPECT_EQ(tmux.ExitStatus(), 0);
  }
}
