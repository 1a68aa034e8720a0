// Import, export and clear of the whole text screen, through the dialogs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "dos/Drives.h"
#include "dos/TempTree.h"
#include "kit/Kit.h"
#include "menu/MenuRecord.h"
#include "menu/OpenMenu.h"
#include "support/KeyScript.h"
#include "support/MenuEdits.h"
#include "support/ScreenChecks.h"
#include "support/ScriptedConsole.h"
#include "text/ColourFile.h"
#include "text/TextFileCommands.h"
#include "menu/TextScreen.h"
#include "ui/FileSelector.h"

namespace kestrel {
namespace {

using testing_support::ScreenHas;
using testing_support::ScriptKeys;
using testing_support::TempTree;

// Runs the text screen's export, import and clear commands against a temporary tree mapped as
// drive C:. A test that goes through a dialog queues its keys and checks on the scripted console
// first and then calls the command, which uses them up in that order. Files are written and read
// back through the host's file system, and the names remembered in the text screen and the saved
// state of an open menu show what else the command touched.
constexpr std::string_view TextPath = "C:\\TEXT";

class TextFileCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.Dir("TEXT");
    drives.Map('C', tree.Root());
    drives.SetStart(tree.Root());
    screen.Line(1) = TextLine{"Hello", 7, 0};
    // The caret codes, a byte above ASCII and colours other than 7 on 0 are here so that a lost
    // byte or colour shows in the comparisons.
    screen.Line(2) = TextLine{"^x^ \xB2", 14, 1};
  }
  // A command that returns before asking for everything queued leaves keys behind, so a missing
  // dialog fails the test even if the results look right.
  void TearDown() override { EXPECT_TRUE(console.Done()) << "keys left over"; }
  std::string Read(const std::string& name) { return TempTree::Read(tree / "TEXT" / name); }
  bool Exists(const std::string& name) { return std::filesystem::exists(tree / "TEXT" / name); }
  void Keys(std::string_view keys) { ScriptKeys(console, keys); }
  // The check runs when the script reaches it, while the command waits for input, so it sees the
  // dialog on the screen. What it captures by reference must live until then.
  void Check(std::function<void()> check) { console.Then(std::move(check)); }
  bool Shows(const std::string& text) { return ScreenHas(kit.screen, text); }

  TempTree tree;
  dos::Drives drives;
  testing_support::ScriptedConsole console;
  // Built from console, so it must stay declared after it: members are initialised in the order of
  // declaration.
  kit::Kit kit{console};
  TextScreen screen;
};

// An open menu holding the fixture's lines, as the program holds them.
OpenMenu MenuWith(const TextScreen& screen) {
  OpenMenu menu;
  // Loading, unlike a change, leaves the menu counted as saved, which the later Saved() checks
  // start from.
  testing_support::LoadMenuAs(menu, [&](MenuDocument&, TextScreen& text) { text = screen; });
  return menu;
}

TEST_F(TextFileCommands, ExportWritesUnderTheTypedNameAndRemembersEachKindApart) {
  OpenMenu menu = MenuWith(screen);
  Check([&] { EXPECT_TRUE(Shows("Text Save Name")); });
  Keys("menu1.txt<CR>");
  menu.Change([&](MenuDocument&, TextScreen& text) {
    ExportTextFile(kit, drives, TextPath, text);
    // False reports no change, so the menu stays saved although the export has stored the file
    // name in its text.
    return false;
  });
  screen = menu.Text();
  EXPECT_EQ(Read("MENU1.TXT"), "Hello\r\n^x^ \xB2\r\n");
  EXPECT_EQ(screen.textFileName, "MENU1.TXT");
  // The drives started at the root of C:, so the export itself moved to the text directory and
  // stayed there.
  EXPECT_EQ(drives.CurrentDirectory(), "C:\\TEXT");

  // The same .txt name is typed for the colour export, which puts .CBT in place of the extension
  // and so leaves MENU1.TXT alone.
  Keys("menu1.txt<CR>");
  ExportColourFile(kit, drives, TextPath, screen);
  std::string cbt = Read("MENU1.CBT");
  EXPECT_EQ(std::vector<uint8_t>(cbt.begin(), cbt.end()), EncodeColourFile(screen));
  EXPECT_EQ(screen.colourFileName, "MENU1.CBT");
  EXPECT_EQ(screen.textFileName, "MENU1.TXT");
  EXPECT_TRUE(kit.windows.Empty());
  EXPECT_TRUE(menu.Saved());  // exporting changes nothing of the menu
}

TEST_F(TextFileCommands, ExportAsksBeforeReplacingAndAsksForANameAgainAfterNo) {
  tree.File("TEXT/OLD.TXT", "keep");
  // A name that differs from the typed one shows whether a cancelled export still replaced the
  // remembered name.
  screen.textFileName = "BEFORE.TXT";
  Keys("old.txt<CR>");
  Check([&] { EXPECT_TRUE(Shows("File Exist.Overwrite ? (Y/N)")); });
  Keys("n");
  Check([&] {
    EXPECT_TRUE(Shows("Text Save Name"));
    EXPECT_TRUE(Shows("OLD.TXT"));  // the refused name is offered again
  });
  Keys("<ESC>");
  ExportTextFile(kit, drives, TextPath, screen);
  EXPECT_EQ(Read("OLD.TXT"), "keep");
  EXPECT_EQ(screen.textFileName, "BEFORE.TXT");

  Keys("old.txt<CR>y");
  ExportTextFile(kit, drives, TextPath, screen);
  EXPECT_EQ(Read("OLD.TXT"), "Hello\r\n^x^ \xB2\r\n");
  EXPECT_EQ(screen.textFileName, "OLD.TXT");
}

TEST_F(TextFileCommands, ANameTheSystemRefusesShowsItsErrorAndAsksAgain) {
  tree.File("TEXT/RO.TXT", "read only");
  std::filesystem::permissions(tree / "TEXT" / "RO.TXT", std::filesystem::perms::owner_read);
  struct Case {
    const char* keys;
    const char* error;
  };
  // The first name points into a directory that does not exist. The second file exists, so the
  // overwrite question comes first and needs its "y" before the write can fail.
  const Case cases[] = {
      {"nodir\\x.txt<CR>", "NODIR\\X.TXT: Error Code : 3 (path not found)"},
      {"ro.txt<CR>y", "RO.TXT: Error Code : 5 (access denied)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    screen.textFileName = "BEFORE.TXT";
    Keys(c.keys);
    Check([&] { EXPECT_TRUE(Shows(c.error)); });
    // The space closes the error message; only then does the name dialog return, which Esc leaves.
    Keys(" ");
    Check([&] { EXPECT_TRUE(Shows("Text Save Name")); });
    Keys("<ESC>");
    ExportTextFile(kit, drives, TextPath, screen);
    EXPECT_EQ(screen.textFileName, "BEFORE.TXT");
    EXPECT_TRUE(kit.windows.Empty());
  }
  EXPECT_EQ(Read("RO.TXT"), "read only");
  EXPECT_FALSE(std::filesystem::exists(tree / "TEXT" / "NODIR"));
}

TEST_F(TextFileCommands, EscOrAnEmptyNameCancelsTheExport) {
  // Enter is pressed on an emptied field in the second case and on nothing but spaces in the
  // third; both count as no name.
  for (const char* keys : {"<ESC>", "<^Y><CR>", "   <CR>"}) {
    SCOPED_TRACE(keys);
    screen.colourFileName = "KEEP.CBT";
    Keys(keys);
    ExportColourFile(kit, drives, TextPath, screen);
    EXPECT_EQ(screen.colourFileName, "KEEP.CBT");
    EXPECT_FALSE(Exists("KEEP.CBT"));
    // A blank name that still got its extension would have made this file.
    EXPECT_FALSE(Exists(".CBT"));
    EXPECT_TRUE(kit.windows.Empty());
  }
}

TEST_F(TextFileCommands, ClearTextAsksFirst) {
  struct Case {
    const char* answer;
    bool cleared;
  };
  for (const Case c : {Case{"n", false}, Case{"<ESC>", false}, Case{"y", true}, Case{"Y", true}}) {
    SCOPED_TRACE(c.answer);
    // Each answer starts from its own copy, so a cleared screen does not carry over into the next
    // case.
    TextScreen named = screen;
    named.textFileName = "A.TXT";
    named.colourFileName = "A.CBT";
    OpenMenu menu = MenuWith(named);
    Check([&] { EXPECT_TRUE(Shows("Are you sure ? (Y/N)")); });
    Keys(c.answer);
    // The result of ClearText becomes the result of the change, so only a confirmed clear marks
    // the menu changed.
    menu.Change([&](MenuDocument&, TextScreen& text) { return ClearText(kit, text); });
    const TextScreen& cleared = menu.Text();
    EXPECT_EQ(cleared.Line(2).text.empty(), c.cleared);
    EXPECT_EQ(cleared.Line(2).foreground, c.cleared ? 7 : 14);
    EXPECT_EQ(cleared.textFileName.empty(), c.cleared);
    EXPECT_EQ(cleared.colourFileName.empty(), c.cleared);
    EXPECT_EQ(menu.Saved(), !c.cleared);
  }
}

TEST_F(TextFileCommands, AnImportedFileRemembersItsNameAndMarksTheMenuChanged) {
  tree.File("TEXT/IN.TXT", "one\r\ntwo\r\n");
  std::vector<uint8_t> cbt = EncodeColourFile(screen);
  tree.File("TEXT/IN.CBT", std::string(cbt.begin(), cbt.end()));
  screen.textFileName = "T.TXT";
  screen.colourFileName = "C.CBT";

  // A file taken counts as a change, as the Text menu's commands count it.
  OpenMenu menu;
  // Runs a reader inside a change and reports a change only for error 0. The error leaves through
  // the captured variable, as the callback's own result is taken by that report.
  auto take = [&](auto read, const FileSelection& file) {
    dos::DosError error;
    menu.Change([&](MenuDocument&, TextScreen& text) {
      error = read(drives, file, text);
      return error == 0;
    });
    return error;
  };
  // Taken once and read after later changes and loads, so the checks depend on menu.Text()
  // referring to the same object throughout.
  const TextScreen& imported = menu.Text();
  ASSERT_EQ(take(TakeTextFile, FileSelection{"IN.TXT", "C:\\TEXT\\IN.TXT"}), 0);
  EXPECT_EQ(imported.Line(2).text, "two");
  EXPECT_EQ(imported.textFileName, "IN.TXT");
  EXPECT_FALSE(menu.Saved());

  // An empty edit makes the menu saved again but keeps its text, so the next Saved() check speaks
  // for the colour file alone.
  testing_support::LoadMenuAs(menu, [](MenuDocument&, TextScreen&) {});
  ASSERT_EQ(take(TakeColourFile, FileSelection{"IN.CBT", "C:\\TEXT\\IN.CBT"}), 0);
  EXPECT_EQ(imported.Line(2), screen.Line(2));
  EXPECT_EQ(imported.colourFileName, "IN.CBT");
  EXPECT_EQ(imported.textFileName, "IN.TXT");
  EXPECT_FALSE(menu.Saved());

  testing_support::LoadMenuAs(menu, [](MenuDocument&, TextScreen&) {});
  // Error 2 makes the callback return false: the old name stays and the menu remains saved.
  EXPECT_EQ(take(TakeTextFile, FileSelection{"NO.TXT", "C:\\TEXT\\NO.TXT"}), 2);
  EXPECT_EQ(imported.textFileName, "IN.TXT");
  EXPECT_TRUE(menu.Saved());
}

// Through the file selector: the colour file listed and chosen, then the
// text file typed.
TEST_F(TextFileCommands, ImportsGoThroughTheFileSelector) {
  std::vector<uint8_t> cbt = EncodeColourFile(screen);
  tree.File("TEXT/IN.CBT", std::string(cbt.begin(), cbt.end()));
  tree.File("TEXT/IN.TXT", "one\r\ntwo\r\n");
  TextScreen imported;
  Check([&] { EXPECT_TRUE(Shows("IN.CBT")); });
  // Enter takes the entry the selector stands on, which is the only colour file in the directory.
  Keys("<CR>");
  ImportOutcome outcome = ImportColourFile(kit, drives, TextPath, imported);
  ASSERT_EQ(outcome.error, 0);
  EXPECT_TRUE(outcome.taken);
  EXPECT_EQ(imported.Line(2), screen.Line(2));
  EXPECT_EQ(imported.colourFileName, "IN.CBT");
  Keys("in.txt<CR>");
  outcome = ImportTextFile(kit, drives, TextPath, imported);
  ASSERT_EQ(outcome.error, 0);
  EXPECT_TRUE(outcome.taken);
  EXPECT_EQ(imported.Line(1).text, "one");
  EXPECT_EQ(imported.Line(2), (TextLine{"two", screen.Line(2).foreground, screen.Line(2).background}));
}

}  // namespace
}  // namespace kestrel
