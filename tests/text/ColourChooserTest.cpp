// The colour chooser and the two prompt commands built on it.
#include <gtest/gtest.h>

#include <string>

#include "kit/Cp437.h"
#include "kit/Kit.h"
#include "menu/MenuRecord.h"
#include "menu/OpenMenu.h"
#include "support/KeyScript.h"
#include "support/MenuEdits.h"
#include "support/ScreenChecks.h"
#include "support/ScriptedConsole.h"
#include "text/ColourChooser.h"
#include "text/PromptCommands.h"

namespace kestrel {
namespace {

using testing_support::ScreenHas;
using testing_support::ScriptKeys;

// A scripted console with a kit on top of it. The console is declared first because the kit is
// constructed from it, and members are built in declaration order.
struct Chooser {
  explicit Chooser(bool mouse = false) {
    console.mouse = mouse;
    kit.mouse.present = mouse;  // the kit was made before the console knew
  }
  testing_support::ScriptedConsole console;
  kit::Kit kit{console};
  // Turns the CP437 cells into UTF-8 so that expectations can be plain literals. The length counts
  // cells, not bytes: "╔" is one cell but three bytes.
  std::string Text(int col, int row, int length) { return kit::Cp437ToUtf8(kit.screen.Text(col, row, length)); }
  uint8_t Attr(int col, int row) { return kit.screen.Get(col, row).attr; }
};

// The sample for foreground f on background b starts at column 17 + 3f in row 7 + 2b and is two
// cells wide. So 5 on 3 is at column 32, row 13, with attribute 0x35, and 7 on 0 is at column 38,
// row 7.
TEST(ColourChooser, DrawsTheSamplesTheLabelsAndTheRingAroundTheSelection) {
  Chooser t;
  // Row 12 lies inside the chooser's box, so these dots are overdrawn and the comparison at the
  // end shows that they came back.
  t.kit.screen.FastWrite(1, 12, std::string(80, '.'), 0x07);
  const kit::Screen before = t.kit.screen;
  // The check is queued among the keys and runs while ChooseColour below is reading them. The
  // whole script must therefore be in place before that call.
  t.console.Then([&] {
    EXPECT_EQ(t.Text(14, 3, 1), "╔");
    EXPECT_EQ(t.Text(70, 23, 1), "╝");
    EXPECT_TRUE(ScreenHas(t.kit.screen, " Choose Line Color "));
    EXPECT_EQ(t.Text(17, 5, 51), "00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15   /");
    EXPECT_EQ(t.Attr(17, 5), 0x70);
    EXPECT_EQ(t.Text(32, 13, 2), "♦♦");  // foreground 5 on background 3
    EXPECT_EQ(t.Attr(33, 13), 0x35);
    EXPECT_EQ(t.Text(66, 11, 2), "02");
    EXPECT_EQ(t.Attr(66, 10), 0x70);
    // The ring around 7 on 0: columns 37 to 40 above and below, 37 and 40 beside.
    for (int col = 37; col <= 40; ++col) {
      EXPECT_EQ(t.Attr(col, 6), 0x70) << col;
      EXPECT_EQ(t.Attr(col, 8), 0x70) << col;
    }
    EXPECT_EQ(t.Attr(37, 7), 0x70);
    EXPECT_EQ(t.Attr(40, 7), 0x70);
    // One column past the ring's right edge, which proves that the highlight stops at 40.
    EXPECT_EQ(t.Attr(41, 8), 0x0F);
    EXPECT_EQ(t.kit.screen.GetCursorShape(), kit::CursorShape::Hidden);
  });
  ScriptKeys(t.console, "<R>");
  t.console.Then([&] {
    // The selection is now 8 on 0, whose sample starts at column 41, so the ring spans 37 + 3 = 40
    // to 43. Column 40 belongs to both rings, so the old one is checked at 37.
    EXPECT_EQ(t.Attr(37, 6), 0x0F);  // the old ring is gone
    EXPECT_EQ(t.Attr(40, 6), 0x70);
    EXPECT_EQ(t.Attr(43, 7), 0x70);
  });
  ScriptKeys(t.console, "<ESC>");
  ColourPair pair{7, 0};
  EXPECT_FALSE(ChooseColour(t.kit, ColourMode::Line, pair));
  EXPECT_EQ(t.kit.screen.Cells(), before.Cells());
  EXPECT_EQ(t.kit.screen.GetCursorShape(), before.GetCursorShape());
}

// The selection stops at the edges instead of wrapping: eight steps right from 7 end at 15. An
// out-of-range half of the starting pair is replaced on its own, 20 by 7 and 9 by 0, so {20, 3}
// starts at {7, 3}. The pair is written only on Enter, which is why Esc returns even {20, 9}
// unchanged.
TEST(ColourChooser, KeysMoveWithinTheGridAndEscGivesBackThePair) {
  struct Case {
    ColourPair start;
    const char* keys;
    bool accepted;
    ColourPair pair;
  };
  const Case cases[] = {
      {{7, 0}, "<R><R><R><R><R><R><R><R><D><D><D><CR>", true, {15, 3}},
      {{15, 3}, "<R><CR>", true, {15, 3}},
      {{0, 0}, "<L><U><CR>", true, {0, 0}},
      {{0, 7}, "<D><CR>", true, {0, 7}},
      {{20, 9}, "<CR>", true, {7, 0}},
      {{20, 3}, "<CR>", true, {7, 3}},
      {{3, 2}, "x<F1><H><CR>", true, {3, 2}},
      {{7, 0}, "<R><D><ESC>", false, {7, 0}},
      {{20, 9}, "<R><ESC>", false, {20, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Chooser t;
    ScriptKeys(t.console, c.keys);
    ColourPair pair = c.start;
    EXPECT_EQ(ChooseColour(t.kit, ColourMode::Highlight, pair), c.accepted);
    EXPECT_EQ(pair, c.pair);
    EXPECT_TRUE(t.console.Done());
  }
}

// Positions between samples count too. Column 19, the gap after foreground 0 in columns 17 and 18,
// still gives 0, while row 8, just above background 1 in row 9, already gives 1. Positions beyond
// the grid give its nearest sample.
TEST(ColourChooser, ThePointerSelectsTheSampleUnderItAndItsButtonsAnswer) {
  struct Case {
    const char* script;
    bool accepted;
    ColourPair pair;
  };
  const Case cases[] = {
      {"<MOVE 40 15><CR>", true, {7, 4}},
      {"<CLICK 40 15>", true, {7, 4}},
      {"<MOVE 15 6><CR>", true, {0, 0}},
      {"<MOVE 19 8><CR>", true, {0, 1}},
      {"<MOVE 78 24><CR>", true, {15, 7}},  // held inside the grid
      {"<MOVE 40 15><RCLICK 40 15>", false, {2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Chooser t(true);
    // Shown beforehand, because the chooser has to leave the pointer visible and free to roam the
    // whole screen again.
    t.kit.mouse.Show();
    t.console.Then([&] {
      // The pointer starts on the selected sample.
      EXPECT_EQ(t.kit.mouse.Column(), 17 + 3 * 2);
      EXPECT_EQ(t.kit.mouse.Row(), 7 + 2 * 1);
    });
    ScriptKeys(t.console, c.script);
    // Differs from the result of each accepted case, so a pointer that selected nothing would be
    // noticed. The right click must return exactly this pair.
    ColourPair pair{2, 1};
    EXPECT_EQ(ChooseColour(t.kit, ColourMode::Line, pair), c.accepted);
    EXPECT_EQ(pair, c.pair);
    EXPECT_EQ(t.kit.mouse.Confinement(), kit::WholeScreen);
    EXPECT_TRUE(t.kit.mouse.Shown());
  }
}

TEST(ColourChooser, TheTitleNamesWhatTheColoursAreFor) {
  struct Case {
    ColourMode mode;
    const char* title;
  };
  for (const Case c : {Case{ColourMode::Line, " Choose Line Color "},
                       Case{ColourMode::Highlight, " Choose Highlight Color "},
                       Case{ColourMode::Prompt, " Choose Prompt Color "}}) {
    Chooser t;
    t.console.Then([&] { EXPECT_TRUE(ScreenHas(t.kit.screen, c.title)) << c.title; });
    ScriptKeys(t.console, "<ESC>");
    ColourPair pair;
    ChooseColour(t.kit, c.mode, pair);
  }
}

// The first typed character replaces the offered prompt, whereas after <E> typing is appended:
// "Command : " plus " ok " keeps both spaces in the middle. Blanks are not trimmed, so a prompt of
// two spaces is valid.
TEST(PromptCommands, TheLineIsTakenAsTypedAndEscStillCountsAsAChange) {
  struct Case {
    const char* keys;
    std::string prompt;
  };
  const Case cases[] = {
      {"<ESC>", "Command : "},
      {"Your choice, caller : <CR>", "Your choice, caller : "},
      {"<E> ok <CR>", "Command :  ok "},
      {"  <CR>", "  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Chooser t;
    OpenMenu menu;
    t.console.Then([&] { EXPECT_TRUE(ScreenHas(t.kit.screen, " Prompt ")); });
    ScriptKeys(t.console, c.keys);
    menu.Change([&](MenuDocument& document, TextScreen&) { return EditPromptLine(t.kit, document.header); });
    EXPECT_EQ(menu.Document().header.prompt, c.prompt);
    // Holds for the Esc case as well, where the text is the same as before but the menu still
    // counts as changed.
    EXPECT_FALSE(menu.Saved());
  }
}

// Unlike the prompt line, Esc here leaves the menu saved. Right and down from 14 on 1 give 15 on
// 2, which is written back to the header and makes the menu unsaved.
TEST(PromptCommands, TheColoursComeFromAndGoToTheHeader) {
  struct Case {
    const char* keys;
    ColourPair pair;
    bool saved;
  };
  for (const Case c : {Case{"<R><D><CR>", {15, 2}, false}, Case{"<R><ESC>", {14, 1}, true}}) {
    SCOPED_TRACE(c.keys);
    Chooser t;
    OpenMenu menu;
    // The starting colours arrive by loading, so the menu begins as saved and the Esc case can
    // show that it stays so.
    testing_support::LoadMenuAs(menu, [](MenuDocument& document, TextScreen&) {
      document.header.promptForeground = 14;
      document.header.promptBackground = 1;
    });
    t.console.Then([&] { EXPECT_TRUE(ScreenHas(t.kit.screen, " Choose Prompt Color ")); });
    ScriptKeys(t.console, c.keys);
    menu.Change([&](MenuDocument& document, TextScreen&) { return EditPromptColours(t.kit, document.header); });
    const MenuHeader& header = menu.Document().header;
    EXPECT_EQ((ColourPair{header.promptForeground, header.promptBackground}), c.pair);
    EXPECT_EQ(menu.Saved(), c.saved);
  }
}

}  // namespace
}  // namespace kestrel
