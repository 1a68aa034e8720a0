// The text screen editor as the sysop uses it: the screen, the status
// line, the mouse, the windows it opens and what it leaves behind.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "config/BbsConfig.h"
#include "kit/Cp437.h"
#include "kit/KeyDump.h"
#include "kit/Kit.h"
#include "menu/MenuRecord.h"
#include "support/KeyScript.h"
#include "support/MenuEdits.h"
#include "support/ScreenChecks.h"
#include "support/ScriptedConsole.h"
#include "menu/OpenMenu.h"
#include "text/TextEditorBindings.h"
#include "text/TextEditor.h"
#include "menu/TextScreen.h"

namespace kestrel {
namespace {

using testing_support::ScreenHas;

// An editor over a menu of three commands for security 0, 60 and 100,
// with levels 10, 50 and 100 in the table.
struct EditorRig {
  EditorRig() {
    levels.levels[1] = 10;
    levels.levels[2] = 50;
    levels.levels[3] = 100;
    levels.count = 3;
    testing_support::LoadMenuAs(menu, [](MenuDocument& document, TextScreen& screen) {
      for (uint16_t security : {0, 60, 100}) {
        MenuEntry& entry = document.Entry(++document.entryCount);
        entry.type = 1;
        entry.security = security;
      }
      document.header.highlightForeground = 15;
      document.header.highlightBackground = 1;
      screen.Line(1) = TextLine{"Press ^F^ for files", 14, 1};
      screen.Line(2).text = "B";
      screen.Line(3).text = "\x04";
    });
  }

  explicit EditorRig(bool mouse) : EditorRig() {
    if (mouse) WithMouse();
  }
  void WithMouse() {
    console.mouse = true;
    kit.mouse.present = true;
    kit.mouse.Show();
  }
  void Keys(std::string_view keys) { testing_support::ScriptKeys(console, keys); }
  void Check(std::function<void()> check) { console.Then(std::move(check)); }
  void Edit() { EditTextScreen(kit, menu, levels, level, services); }
  // More lines as if the menu had been read with them.
  void LoadLines(const std::function<void(TextScreen&)>& setUp) {
    testing_support::LoadMenuAs(menu, [&](MenuDocument&, TextScreen& text) { setUp(text); });
  }
  std::string Text(int col, int row, int length) { return kit::Cp437ToUtf8(kit.screen.Text(col, row, length)); }
  uint8_t Attr(int col, int row) { return kit.screen.Get(col, row).attr; }

  testing_support::ScriptedConsole console;
  kit::Kit kit{console};
  OpenMenu menu;
  const TextScreen& screen = menu.Text();
  const MenuDocument& document = menu.Document();
  const MenuHistory& history = menu.History();
  SecurityLevelTable levels;
  uint16_t level = 64000;
  TextEditorServices services;
};

class TextEditorTest : public ::testing::Test, public EditorRig {};

TEST_F(TextEditorTest, ShowsEachLineWithItsNumberClassLetterAndColours) {
  kit.screen.FastWrite(1, 10, std::string(80, '.'), 0x07);
  const kit::Screen before = kit.screen;
  Check([&] {
    EXPECT_EQ(Text(1, 2, 23), " 1A│Press ^F^ for files");
    EXPECT_EQ(Attr(1, 2), 0x0F);
    EXPECT_EQ(Attr(4, 2), 0x0F);
    EXPECT_EQ(Attr(5, 2), 0x1E);   // the raw text in the line's colours
    EXPECT_EQ(Attr(24, 2), 0x0F);  // and the rest of the row on black
    EXPECT_EQ(Text(1, 3, 5), " 2B│B");
    EXPECT_EQ(Text(1, 4, 5), " 3C│♦");
    EXPECT_EQ(Text(1, 5, 5), " 4A│ ");  // a free slot is open to every caller
    EXPECT_EQ(Text(1, 25, 5), "24A│ ");
    EXPECT_EQ(Text(1, 10, 80), " 9A│" + std::string(76, ' '));
    EXPECT_EQ(Text(1, 1, 80),
              "    F KEYS : ┌┐└┘─│├┤┴┬       Alt-F10 Help  INS     X 1  Y 1         HighLight  ");
    EXPECT_EQ(Attr(70, 1), 0x1F);
    EXPECT_EQ(kit.screen.CursorColumn(), 5);
    EXPECT_EQ(kit.screen.CursorRow(), 2);
    EXPECT_EQ(kit.screen.GetCursorShape(), kit::CursorShape::Normal);
  });
  Keys("<E><INS>");
  Check([&] {
    // A two-digit column leaves the "Y" in place.
    EXPECT_EQ(Text(45, 1, 23), "        X 20 Y 1       ");
    EXPECT_EQ(kit.screen.CursorColumn(), 24);
  });
  console.Ext(kit::scan::AltF6);
  console.Ext(kit::scan::CtrlEnd);
  Check([&] {
    EXPECT_EQ(Text(14, 1, 10), "░▒▓█▀▄▌▐■·");
    EXPECT_EQ(Text(53, 1, 9), "X 1  Y 4 ");
    EXPECT_EQ(kit.screen.CursorRow(), 5);
  });
  Keys("<ESC>");
  Edit();
  EXPECT_EQ(kit.screen.Cells(), before.Cells());
  EXPECT_TRUE(kit.windows.Empty());
}

TEST_F(TextEditorTest, RowsFollowTheCursorDownThePage) {
  LoadLines([](TextScreen& text) {
    for (int k = 1; k <= 40; ++k) text.Line(k).text = "line " + std::to_string(k);
  });
  console.Ext(kit::scan::PgDn);
  Check([&] {
    EXPECT_EQ(Text(1, 2, 11), "17A│line 17");
    EXPECT_EQ(Text(1, 25, 11), "40A│line 40");
    EXPECT_EQ(kit.screen.CursorRow(), 9);  // line 24
  });
  console.Ext(kit::scan::PgDn);
  Check([&] {
    EXPECT_EQ(Text(1, 2, 11), "18A│line 18");
    EXPECT_EQ(Text(1, 25, 5), "41A│ ");
    EXPECT_EQ(kit.screen.CursorRow(), 25);
  });
  Keys("<ESC>");
  Edit();
}

TEST(TextEditor, LeavingMarksTheMenuChangedAndFoldsTheTextsBack) {
  struct Case {
    const char* name;
    std::function<void(testing_support::ScriptedConsole&)> leave;
  };
  const Case cases[] = {
      {"Esc", [](auto& c) { c.Esc(); }},
      {"Ctrl+Q", [](auto& c) { c.Key(kit::Char(kit::ch::CtrlQ)); }},
      {"right button", [](auto& c) { c.Click(40, 12, kit::MouseButton::Right); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig t(true);
    t.LoadLines([](TextScreen& text) { text.Line(6).text = "six"; });
    c.leave(t.console);
    t.Edit();
    EXPECT_FALSE(t.menu.Saved());
    EXPECT_EQ(t.screen.Line(1).text, "Press ^F^ for files");  // nothing typed
    EXPECT_EQ(t.document.entryCount, 6);
    EXPECT_EQ(t.document.Entry(6).display, "six");
    EXPECT_EQ(t.document.Entry(6).type, EmptySlotType);
    EXPECT_EQ(t.document.Entry(1).display, "Press ^F^ for files");
    EXPECT_EQ(t.document.header.highlightForeground, 15);
    EXPECT_EQ(t.document.header.highlightBackground, 1);
    EXPECT_TRUE(t.kit.mouse.Shown());
    EXPECT_TRUE(t.console.Done());
  }
}

TEST_F(TextEditorTest, LineAndHighlightColoursComeFromTheChooser) {
  Keys("<ALT-C><R><D><CR>");
  Check([&] { EXPECT_EQ(Attr(5, 2), 0x2F); });  // line 1 now 15 on 2
  Keys("<D><ALT-C><R><ESC>");
  Keys("<ALT-H><L><D><CR>");
  Check([&] { EXPECT_EQ(Attr(70, 1), 0x2E); });
  Keys("<ALT-H><R><ESC><ESC>");
  Edit();
  EXPECT_EQ(screen.Line(1).foreground, 15);
  EXPECT_EQ(screen.Line(1).background, 2);
  EXPECT_EQ(screen.Line(2).foreground, 7);  // Esc left it
  EXPECT_EQ(document.header.highlightForeground, 14);
  EXPECT_EQ(document.header.highlightBackground, 2);
}

TEST_F(TextEditorTest, ThePointerPlacesTheCursorAndItsButtonsActAsEnterAndEsc) {
  WithMouse();
  Keys("<MOVE 10 5>x");  // column 6 of line 4
  Keys("<MOVE 2 5>y");   // not over the text: the cursor stays
  Keys("<CLICK 7 3>z");  // to line 2, column 3, then Enter
  Keys("<RCLICK 7 3>");
  Edit();
  console.DropTrailingReleases();  // the editor ended on the press
  EXPECT_EQ(screen.Line(4).text, "     xy");
  EXPECT_EQ(screen.Line(3).text, "z\x04");
  EXPECT_EQ(screen.Line(2).text, "B");
}

TEST_F(TextEditorTest, WhereTheChooserLeftThePointerDoesNotMoveTheCursor) {
  WithMouse();
  Keys("<R><R><ALT-C><CR>x<ESC>");
  Edit();
  EXPECT_EQ(screen.Line(1).text, "Prxess ^F^ for files");
  for (int k = 4; k <= 24; ++k) EXPECT_EQ(screen.Line(k).text, "") << k;
}

// Alt+U goes back one step at a time, with the cursor where the text
// changed; Alt+R comes forward again. A word typed on a line is one step.
TEST_F(TextEditorTest, UndoAndRedoGoThroughTypingLinesAndColoursOneStepEach) {
  std::array<TextLine, 51> edited;
  auto cursorAt = [&](int col, int row) {
    EXPECT_EQ(kit.screen.CursorColumn(), col);
    EXPECT_EQ(kit.screen.CursorRow(), row);
  };
  Keys("Hi <D><ALT-I><^R><ALT-H><L><CR><F1>");
  Check([&] {
    edited = screen.lines;
    EXPECT_EQ(Text(1, 2, 26), " 1A│Hi Press ^F^ for files");
    EXPECT_EQ(Text(1, 3, 6), " 2B│┌ ");
    EXPECT_EQ(Text(1, 4, 6), " 3C│B ");
    EXPECT_EQ(history.undo.size(), 5u);
  });
  Keys("<ALT-U>");
  Check([&] {
    EXPECT_EQ(Text(1, 3, 6), " 2B│  ");
    cursorAt(5, 3);
  });
  Keys("<ALT-U>");
  Check([&] { EXPECT_EQ(Attr(70, 1), 0x1F); });  // the highlight as it was
  Keys("<ALT-U>");
  Check([&] { EXPECT_EQ(screen.Line(2).foreground, 7); });
  Keys("<ALT-U>");
  Check([&] { EXPECT_EQ(Text(1, 3, 6), " 2B│B "); });
  Keys("<E><ALT-U>");  // from the end of line 2 back to where "Hi " went
  Check([&] {
    EXPECT_EQ(Text(1, 2, 23), " 1A│Press ^F^ for files");
    cursorAt(5, 2);
    EXPECT_TRUE(menu.Saved());
  });
  Keys("<ALT-U><ALT-R><ALT-R><ALT-R><ALT-R><ALT-R><ALT-R>");  // one more each way does nothing
  Check([&] {
    EXPECT_EQ(screen.lines, edited);
    EXPECT_EQ(Attr(70, 1), 0x1E);
    EXPECT_FALSE(menu.Saved());
  });
  Keys("<ESC>");
  Edit();
  EXPECT_EQ(document.header.highlightForeground, 14);
}

TEST_F(TextEditorTest, PreviewAsksForTheLevelAndHandsItOn) {
  std::vector<uint16_t> shown;
  services.preview = [&](uint16_t at) {
    shown.push_back(at);
    EXPECT_EQ(Text(1, 2, 80), std::string(80, ' '));  // a clear window for the menu
    EXPECT_EQ(kit.screen.GetCursorShape(), kit::CursorShape::Normal);
  };
  Keys("<ALT-S>");
  Check([&] {
    EXPECT_TRUE(ScreenHas(kit.screen, " Sec. Level "));
    EXPECT_EQ(Text(35, 12, 5), "64000");
    EXPECT_EQ(Attr(35, 12), 0x70);
    EXPECT_EQ(Text(33, 11, 1), "╔");
  });
  Keys("50<CR>");
  Check([&] { EXPECT_EQ(Text(1, 2, 5), " 1A│P"); });  // the editor is back
  Keys("<ALT-S><ESC>");                              // no preview
  Keys("<ALT-S>100<CR><ESC>");
  Edit();
  EXPECT_EQ(shown, (std::vector<uint16_t>{50, 100}));
  EXPECT_EQ(level, 100);
}

TEST_F(TextEditorTest, HelpShowsOverTheEditorAndGivesItBack) {
  int helps = 0;
  services.showHelp = [&] {
    ++helps;
    kit.screen.FastWrite(1, 1, "help page", 0x07);
  };
  console.Ext(kit::scan::AltF10);
  Check([&] { EXPECT_EQ(Text(1, 2, 5), " 1A│P"); });
  Keys("<ESC>");
  Edit();
  EXPECT_EQ(helps, 1);
}

// The whole key table through the running editor, each leaving row in a
// run of its own: no other key ends the editor or leaves a window open or
// waiting for keys, and the leaving key ends it.
TEST(TextEditorWalk, EveryBoundKeyRunsAndOnlyTheLeavingOnesEndTheEditor) {
  for (const kit::KeyBinding<TextCommand>& leave : TextEditorBindings) {
    if (leave.command != TextCommand::Leave) continue;
    EditorRig t;
    SCOPED_TRACE(kit::DescribeKey(leave.key));
    int helps = 0;
    t.services.showHelp = [&] { ++helps; };
    const size_t depth = t.kit.windows.Depth() + 1;  // the editor's own window
    for (const kit::KeyBinding<TextCommand>& row : TextEditorBindings) {
      if (row.command == TextCommand::Leave) continue;
      t.console.Key(row.key);
      // The colour choosers and the level field are left with Esc.
      if (row.command == TextCommand::ChooseLineColour || row.command == TextCommand::ChooseHighlight ||
          row.command == TextCommand::Preview)
        t.Keys("<ESC>");
      t.Check([&, row] {
        EXPECT_EQ(t.kit.windows.Depth(), depth) << kit::DescribeKey(row.key);
        EXPECT_TRUE(ScreenHas(t.kit.screen, "Alt-F10 Help")) << kit::DescribeKey(row.key);
      });
    }
    t.console.Key(leave.key);
    t.Edit();
    EXPECT_EQ(helps, 1);
    EXPECT_TRUE(t.console.Done());
  }
}

}  // namespace
}  // namespace kestrel
