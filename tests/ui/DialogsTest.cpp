/*
 * Runs the modal dialogs against a scripted console. Keys are queued before a dialog is called,
 * because the call does not return until its input is read. Then queues a callback among those
 * keys; it runs while the window is up and reads the screen, and what must be restored is compared
 * after the return. Text and Get take column before row, both counted from 1.
 */
#include <gtest/gtest.h>

#include "support/BareApp.h"
#include "kit/FieldEditor.h"
#include "ui/Dialogs.h"

using namespace kestrel;
using testing_support::BareApp;

TEST(AskChoice, AcceptsOnlyItsKeysAndReturnsThemAsTyped) {
  struct Case {
    const char* keys;
    std::vector<kit::Key> typed;
    char expected;
  };
  // Keys outside the set are skipped: in the first case x and F1 pass unanswered and n is returned
  // in small letters. Esc answers only where \x1b is in the set; in the last case it is skipped
  // like Alt-X.
  const std::vector<Case> cases = {
      {"YyNn\x1b", {kit::Char('x'), kit::Ext(kit::scan::F1), kit::Char('n')}, 'n'},
      {"YyNn\x1b", {kit::Char('Y')}, 'Y'},
      {"YyNn\x1b", {kit::Char(27)}, 27},
      {"YyNn", {kit::Char(27), kit::Ext(kit::scan::AltX), kit::Char('y')}, 'y'},
  };
  for (const Case& c : cases) {
    BareApp t(true);
    t.console.Click(40, 11);  // mouse buttons are not read
    for (kit::Key k : c.typed) t.console.Key(k);
    EXPECT_EQ(AskChoice(*t.kit, 34, 10, "Are you sure ? (Y/N)", c.keys), c.expected);
  }
}

TEST(AskChoice, WindowGeometryFramesAndRestore) {
  BareApp t;
  // The dots give the window a background other than blanks, so an overrun at column 58 or a bad
  // restore shows.
  t.Screen().FastWrite(1, 10, std::string(80, '.'), 0x07);
  kit::Screen before = t.Screen();
  t.console.Then([&] {
    kit::Screen& s = t.Screen();
    // The question has 20 characters; a blank and a frame column on each side make 24, columns 34
    // to 57.
    EXPECT_EQ(t.Text(34, 10, 24), "╒══════════════════════╕");
    EXPECT_EQ(t.Text(34, 11, 24), "│ Are you sure ? (Y/N) │");
    EXPECT_EQ(t.Text(34, 12, 24), "╘══════════════════════╛");
    EXPECT_EQ(s.Get(57, 11).attr, 0x2F);
    EXPECT_EQ(s.Get(40, 11).attr, 0x2F);
    EXPECT_EQ(t.Text(58, 10, 1), ".");  // nothing beyond column 57
  });
  t.console.Type("N");
  AskChoice(*t.kit, 34, 10, "Are you sure ? (Y/N)", "YyNn\x1b");
  EXPECT_EQ(t.Screen().Cells(), before.Cells());
}

TEST(AskChoice, BlueStyleUsesTheDoubleFrame) {
  BareApp t;
  t.console.Then([&] {
    EXPECT_EQ(t.Text(34, 11, 1), "╔");
    EXPECT_EQ(t.Screen().Get(35, 12).attr, 0x1E);
  }).Type("n");
  AskChoice(*t.kit, 34, 11, "Upcase Sensitive (N/y)", "YyNn", ChoiceStyle::Blue);
}

TEST(AskChoice, AWindowThatWouldPassColumn80MovesLeft) {
  BareApp t;
  std::string question = "Save menu C:\\BBS\\MENUS\\A_LONG_NAME_OF_A_MENU.MNU (Y/N)";
  t.console.Then([&] {
    int right = 80;
    // The question has 54 characters, so the window is 58 wide and starts at 80 - 54 - 3 = 23
    // instead of the requested 40.
    int left = right - static_cast<int>(question.size()) - 3;
    EXPECT_EQ(t.Text(right, 15, 1), "╕");
    EXPECT_EQ(t.Text(left, 15, 1), "╒");
    EXPECT_EQ(t.Text(left + 2, 16, static_cast<int>(question.size())), question);
  }).Type("n");
  AskChoice(*t.kit, 40, 15, question, "YyNn\x1b");
}

TEST(InputLine, GeometryAndResults) {
  BareApp t;
  t.console.Then([&] {
    EXPECT_EQ(t.Text(10, 8, 1), "╔");
    // A field of 25 plus two blanks and two frame columns is 29 wide: 10 to 38, with the text from
    // column 12.
    EXPECT_EQ(t.Text(38, 10, 1), "╝");
    EXPECT_EQ(t.Text(39, 9, 1), " ");
    EXPECT_NE(t.Text(10, 8, 29).find(" Save Name "), std::string::npos);
    EXPECT_EQ(t.Text(12, 9, 10), "NONAME.MNU");
    EXPECT_EQ(t.Screen().Get(12, 9).attr, 0x1F);
    EXPECT_EQ(t.Screen().Get(10, 8).attr, 0x1E);
  });
  // The first typed character replaces the suggested text. The last call below presses End first,
  // and so edits it instead.
  t.console.Type("WORK\r");
  EXPECT_EQ(InputLine(*t.kit, 10, 8, 25, "Save Name", "NONAME.MNU"), "WORK");

  t.console.Type("ABC\x1b");
  EXPECT_EQ(InputLine(*t.kit, 10, 8, 25, "Save Name", "X"), CancelText);

  // Enter on an emptied field gives the empty text.
  t.console.Ext(kit::scan::End).Type("\b\b\r");
  EXPECT_EQ(InputLine(*t.kit, 10, 8, 25, "Name", "AB"), "");
}

TEST(InputLine, LongTextsScrollInTheVisibleWidth) {
  BareApp t;
  std::string longText(75, 'Q');
  longText[74] = 'Z';
  t.console.Ext(kit::scan::End).Then([&] {
    // the last characters are in view
    EXPECT_NE(t.Text(12, 9, 25).find('Z'), std::string::npos);
  }).Enter();
  EXPECT_EQ(InputLine(*t.kit, 10, 8, 25, "Name", longText), longText);
}

TEST(InputLine, StaysOpenUntilTheCallerClosesIt) {
  BareApp t;
  kit::Screen before = t.Screen();
  t.console.Type("\r");
  // The result owns the window, which stays on the screen under the question until Close puts the
  // old cells back.
  KeptInputLine name = InputLineKeptOpen(*t.kit, 15, 15, 25, " Copy File Name ", "", FileNameInput);
  EXPECT_EQ(t.Text(15, 15, 1), "╔");
  t.console.Then([&] { EXPECT_EQ(t.Text(15, 15, 1), "╔"); }).Type("n");
  AskChoice(*t.kit, 20, 17, "File Exist.Overwrite ? (Y/N)", "YyNn\x1b");
  name.window.Close();
  EXPECT_EQ(t.Screen().Cells(), before.Cells());
}

TEST(InputLine, FileNamesAreTypedInCapitals) {
  BareApp t;
  t.console.Type("newmenu\r");
  EXPECT_EQ(InputLine(*t.kit, 7, 15, 25, "Save Name", "NONAME.MNU", FileNameInput), "NEWMENU");
}

TEST(InputLine, LeavesNoOptionSetForTheNextField) {
  BareApp t;
  t.console.Type("newmenu\r");
  InputLine(*t.kit, 7, 15, 10, "Save Name", "", FileNameInput);
  // A plain field afterwards shows its whole length and keeps small letters.
  std::string text(20, 'a');
  // The text already fills its 20 places, so the b typed at its end is refused.
  t.console.Ext(kit::scan::End).Type("b").Then([&] {
    EXPECT_EQ(t.Text(1, 3, 20), std::string(20, 'a'));
    EXPECT_EQ(t.Text(21, 3, 1), " ");
  }).Enter();
  // EditString takes the row before the column: 3, 1 here is Text(1, 3).
  EXPECT_TRUE(kit::EditString(*t.kit, 3, 1, "", 20, text, kit::FieldColours{}));
  EXPECT_EQ(text, std::string(20, 'a'));
  t.console.Type("small\r");
  EXPECT_EQ(InputLine(*t.kit, 7, 15, 25, "Prompt", ""), "small");
}

// A failure names its file, the number and its meaning; a path too long
// for the window gives up its start, never the number or the meaning.
TEST(ShowFileError, NamesTheFileTheNumberAndItsMeaning) {
  // The path has 81 characters. Dots and its last 32 make 35, the number and meaning add 41, and
  // the two blanks the check looks for bring it to 78 of the 80 columns.
  const std::string longPath = "C:\\" + std::string(70, 'D') + "\\TOP.MNU";
  struct Case {
    std::string file;
    int error;
    std::string shown;
  } cases[] = {
      {"TOP.MNU", 5, "TOP.MNU: Error Code : 5 (access denied)"},
      {"C:\\RA\\TEXT", 3, "C:\\RA\\TEXT: Error Code : 3 (path not found)"},
      {longPath, 150, "..." + longPath.substr(longPath.size() - 32) + ": Error Code : 150 (disk write-protected)"},
  };
  for (const Case& c : cases) {
    BareApp t;
    std::string row;
    t.console.Then([&] { row = t.Row(12); }).Enter();
    ShowFileError(*t.kit, c.file, c.error);
    EXPECT_NE(row.find(" " + c.shown + " "), std::string::npos) << row;
  }
}
