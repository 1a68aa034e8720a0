// The menu checker and the menu tree over a copy of the demo BBS.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "check/EntryTargets.h"
#include "check/HotKeyChecks.h"
#include "check/MenuCheck.h"
#include "check/MenuTree.h"
#include "support/MenuBytes.h"
#include "support/TempBbs.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;

using testing_support::Command;

// Entry type numbers as Command takes them for its first argument. The cases below pair them with
// data text, and the type decides how that data is read: a menu name, a display file, a board, a
// file area or a path.
constexpr uint8_t Goto = 1, Gosub = 2, ClearAndGoto = 4, DisplayFile = 5, ShellProgram = 7, ReadMessages = 23,
                  PostMessage = 27, ListFiles = 31, DownloadFile = 32, TextFile = 39, HotKeysDisplay = 40, DisplayAndWait = 45;

// An entry for the hot key tests, where only key, level and text differ. It can name the same
// target each time because CheckHotKeys is given no drives or menu web to look one up in.
MenuEntry Keyed(uint8_t hotKey, uint16_t security, std::string display = "text") {
  MenuEntry entry = Command(Goto, std::move(display), "TOP", hotKey);
  entry.security = security;
  return entry;
}

// Builds a menu in memory, with no file behind it, for the checks that take one menu. The default
// prompt holds no caret pair, so it adds no highlighted key of its own to a test's findings.
WebMenu MenuOf(const std::vector<MenuEntry>& entries, std::string prompt = "Command : ") {
  WebMenu menu;
  menu.file = "TEST.MNU";
  menu.menu.header.prompt = std::move(prompt);
  for (size_t k = 0; k < entries.size(); ++k) menu.menu.Entry(static_cast<int>(k + 1)) = entries[k];
  menu.menu.entryCount = static_cast<int16_t>(entries.size());
  return menu;
}

// Findings are compared as whole text lines, so the tests fix their wording and their order too,
// and a mismatch prints readably.
std::vector<std::string> Lines(const std::vector<Finding>& findings) {
  std::vector<std::string> lines;
  for (const Finding& finding : findings) lines.push_back(FindingText(finding));
  return lines;
}

// A fresh demo BBS for each test, with the settings the checker needs. The member order matters:
// drives is made from bbs, so bbs has to be declared before it.
class MenuCheckTest : public ::testing::Test {
 protected:
  // Without the configuration, setup.bbs would have no menu path, boards or file areas to check
  // against. The ASSERT is fatal, so if the read fails googletest does not run the test's body.
  void SetUp() override {
    setup.homeDirectory = drives.CurrentDirectory();
    ASSERT_TRUE(ReadBbsConfiguration(drives, setup.bbs).Ok());
  }
  // Writes straight to the host directory, replacing a demo menu of the same name. The name may
  // carry a sub-directory with a host slash, as "SUB/A.MNU" does.
  void WriteMenu(const std::string& name, const std::vector<MenuEntry>& entries) {
    bbs.WriteBytes(bbs.menus / name, testing_support::MenuFileBytes(MenuHeader{}, entries));
  }
  // A return of 0 means that the check ran, not that it found nothing, so it is expected whether
  // or not there are findings. It is an EXPECT because googletest's ASSERT macros cannot be used
  // in a function that returns a value.
  std::vector<std::string> Check(const std::string& pattern = "*.MNU") {
    std::vector<Finding> findings;
    EXPECT_EQ(CheckMenus(drives, setup, pattern, findings), 0);
    return Lines(findings);
  }

  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  // The first menu is given without its extension; findings call it TOP.MNU.
  CheckSetup setup{{}, "", "TOP"};
};

// The baseline for the other tests: because the untouched demo yields no findings, they can
// compare the complete list after one change. A demo menu that starts to yield a finding breaks
// those comparisons as well.
TEST_F(MenuCheckTest, TheDemoBbsHasNothingToReport) { EXPECT_EQ(Check(), std::vector<std::string>{}); }

// A name the pattern matches that cannot be read as a file is reported as
// a FIFO is, never passed over in silence; one named alone as well.
TEST_F(MenuCheckTest, WhatCannotBeReadAsAFileIsReported) {
  // A plain open of a FIFO for reading waits until a writer comes, so a checker that opened it
  // that way would hang here rather than fail.
  ASSERT_EQ(::mkfifo((bbs.menus / "PIPE.MNU").c_str(), 0644), 0);
  fs::create_directory(bbs.menus / "DIR.MNU");
  fs::create_symlink(bbs.menus / "GONE.MNU", bbs.menus / "DANGLE.MNU");
  // The link points to itself, so resolving it never reaches a file. That gives error 3, while the
  // dangling link above, whose target is merely absent, gives error 2.
  fs::create_symlink("LOOP.MNU", bbs.menus / "LOOP.MNU");
  EXPECT_EQ(Check(), (std::vector<std::string>{
                         "DANGLE.MNU:0: cannot be read: Error Code : 2 (file not found)",
                         "DIR.MNU:0: cannot be read: Error Code : 5 (access denied)",
                         "LOOP.MNU:0: cannot be read: Error Code : 3 (path not found)",
                         "PIPE.MNU:0: cannot be read: Error Code : 5 (access denied)",
                     }));
  EXPECT_EQ(Check("DIR.MNU"), std::vector<std::string>{"DIR.MNU:0: cannot be read: Error Code : 5 (access denied)"});
}

// An area given by number is looked for in the directory FILES.RA gives it.
TEST_F(MenuCheckTest, AnAreaWhoseDirectoryIsGoneIsReported) {
  // remove() throws on a directory that is not empty, so this relies on the demo keeping no files
  // in UTILS. Entry 3 of FILES.MNU names area 2, which FILES.RA places there.
  fs::remove(bbs.home / "FILES" / "UTILS");
  EXPECT_EQ(Check(), std::vector<std::string>{"FILES.MNU:3: Download a File: file area 2: C:\\RA\\FILES\\UTILS does not exist"});
}

// What an entry's data names, read as the BBS and the pickers read it.
TEST_F(MenuCheckTest, TargetsAreLookedUpAsTheBbsTakesThem) {
  struct Case {
    uint8_t type;
    std::string data;
    std::string message;  // empty: nothing to report
  };
  // Menu names end at the first space and always get .MNU added, so "TOP.MNU" is looked for as
  // TOP.MNU.MNU. RULES exists only in a form the text file type accepts, so the same name passes
  // there and fails for type 5, which wants RULES.ANS. Boards and areas are read from a leading
  // number: "12 /X" is board 12, while 0, empty data and a lone switch yield nothing. A path with
  // a wildcard passes when its directory exists, even if no file matches. A program to run is not
  // looked up.
  const std::vector<Case> cases = {
      {Goto, "  MESSAGES  and more words", ""},
      {Goto, "messages", ""},
      {Goto, "", "Goto New Menu: no menu named"},
      {Gosub, "NOSUCH", "Gosub New Menu: NOSUCH.MNU does not exist"},
      {ClearAndGoto, "TOP.MNU", "Clear Gosub and Goto: TOP.MNU.MNU does not exist"},
      {DisplayFile, "top", ""},
      {DisplayFile, "RULES", "Display .ASC/.ANS File: RULES.ANS does not exist"},
      {HotKeysDisplay, "gone", "Display .A?? , Hot Keys: GONE.ANS and GONE.ASC do not exist"},
      {DisplayAndWait, "TOP", ""},
      {HotKeysDisplay, " ", "Display .A?? , Hot Keys: no file named"},
      {TextFile, "RULES", ""},
      {TextFile, "rules.asc", ""},
      {TextFile, "GONE", "Display a Text File: GONE does not exist, nor with .ASC or .ANS"},
      {ReadMessages, "5", ""},
      {ReadMessages, "12 /X", ""},
      {ReadMessages, "/mabc", ""},
      {ReadMessages, "0", ""},
      {ReadMessages, "", ""},
      {ReadMessages, "9", "Read Messages: board 9 is not defined in MESSAGES.RA"},
      {PostMessage, "200", "Post a New Message: board 200 is not defined in MESSAGES.RA"},
      {ListFiles, "4", ""},
      {DownloadFile, "9", ""},
      {ListFiles, "3", "List FILES.BBS: file area 3 is not defined in FILES.RA"},
      {ListFiles, "/F", ""},
      {ListFiles, "C:\\RA\\TEXT\\", ""},
      {ListFiles, "c:\\ra\\text\\top.ans", ""},
      {ListFiles, "TEXT", ""},
      {ListFiles, "C:\\", ""},
      {ListFiles, "C:\\RA\\TEXT\\*.ZIP", ""},
      {ListFiles, "C:\\RA\\GONE\\*.ZIP", "List FILES.BBS: C:\\RA\\GONE\\*.ZIP does not exist"},
      {ListFiles, "C:\\RA\\NOWHERE", "List FILES.BBS: C:\\RA\\NOWHERE does not exist"},
      {ShellProgram, "NOWHERE.EXE", ""},
  };
  // One web serves all the cases, since they change only the entry under test and no menu on the
  // disk.
  MenuWeb web(drives, setup.bbs.setup.menuPath);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    std::vector<Finding> findings;
    CheckEntryTargets(drives, setup, web, MenuOf({Command(c.type, "text", c.data)}), findings);
    std::vector<std::string> expected;
    if (!c.message.empty()) expected.push_back("TEST.MNU:1: " + c.message);
    EXPECT_EQ(Lines(findings), expected);
  }
}

TEST(HotKeyChecks, TwoEntriesClashOnlyWhereALevelInUseSeesBoth) {
  SecurityLevelTable levels;
  levels.count = 4;
  // Slot 0 is not a level: the count of 4 covers slots 1 to 4. That is why two entries open to
  // level 0 are reported at level 10, the lowest in use, and not at 0.
  levels.levels = {0, 10, 50, 20, 100};  // in file order, not sorted
  struct Case {
    std::vector<MenuEntry> entries;
    std::vector<std::string> lines;
  };
  // A clash needs a level in use that reaches the higher of the two securities: for 15 and 60 that
  // is 100, since 50 falls short, and for 0 and 101 there is none. Case is ignored, also beyond
  // ASCII: 0x82 and 0x90 are the small and capital e acute of code page 437. Automatic and blank
  // keys never clash. With three alike, the second and the third are each reported once, against
  // entry 1.
  for (const Case& c : std::vector<Case>{
           {{Keyed('x', 0), Keyed('X', 0)}, {"TEST.MNU:2: hot key X is also on entry 1; level 10 sees both"}},
           {{Keyed('A', 15), Keyed('A', 60)}, {"TEST.MNU:2: hot key A is also on entry 1; level 100 sees both"}},
           {{Keyed('A', 0), Keyed('A', 101)}, {}},
           {{Keyed(AutoHotKey, 0), Keyed(AutoHotKey, 0), Keyed(' ', 0), Keyed(' ', 0)}, {}},
           {{Keyed(0x82, 0), Keyed(0x90, 0)}, {"TEST.MNU:2: hot key \x90 is also on entry 1; level 10 sees both"}},
           {{Keyed('Q', 0), Keyed('Q', 0), Keyed('q', 0)},
            {"TEST.MNU:2: hot key Q is also on entry 1; level 10 sees both",
             "TEST.MNU:3: hot key q is also on entry 1; level 10 sees both"}},
       }) {
    std::vector<Finding> findings;
    CheckHotKeys(levels, MenuOf(c.entries), findings);
    EXPECT_EQ(Lines(findings), c.lines);
  }
}

TEST(HotKeyChecks, KeysTheTextHighlights) {
  struct Case {
    std::string display;
    std::string keys;
  };
  // A key is exactly one character other than a space between two carets, so "^Main^", "^ ^" and
  // "^^" give none. A closing caret is used up by its pair: in "^A^^B^" the third caret closes A
  // and the fourth opens B. The letters keep the case they are written in.
  for (const Case& c : std::vector<Case>{{"  ^M^  Messages", "M"},
                                         {"^Main^ menu", ""},
                                         {"^M^ail or ^x^;", "Mx"},
                                         {"x^M^", "M"},
                                         {"a^b", ""},
                                         {"^ ^ and ^^", ""},
                                         {"^A^^B^", "AB"}}) {
    std::vector<uint8_t> keys = HighlightedKeys(c.display);
    EXPECT_EQ(std::string(keys.begin(), keys.end()), c.keys) << c.display;
  }
}

TEST(HotKeyChecks, HighlightsWithoutAnEntryAndEntriesWithoutText) {
  std::vector<Finding> findings;
  // The default level table makes the clash of M and m come out at level 0. Entry 2 highlights
  // both Q and q but yields one finding, since they are the same key. Texts holding only spaces,
  // carets or a semicolon count as empty, as entries 3 and 4 show. Entry 5 has a text and the key
  // it highlights, so it yields nothing.
  CheckHotKeys(SecurityLevelTable{},
               MenuOf({Keyed('M', 0, "^M^ail"), Keyed(' ', 0, "^Q^uit, ^q^uit"), Keyed('E', 0, "  ^^ ;"),
                       Keyed('m', 0, ";"), Keyed('n', 0, "^N^ext")},
                      "^X^ to leave"),
               findings);
  EXPECT_EQ(Lines(findings), (std::vector<std::string>{
                                 "TEST.MNU:4: hot key m is also on entry 1; level 0 sees both",
                                 "TEST.MNU:0: ^X^ is highlighted but no entry has the hot key X",
                                 "TEST.MNU:2: ^Q^ is highlighted but no entry has the hot key Q",
                                 "TEST.MNU:3: hot key E but the text line is empty",
                                 "TEST.MNU:4: hot key m but the text line is empty",
                             }));
}

// TOP leads to A directly and to B at 50, and through A to B at 20, which
// is the lowest level that gets there; A also names a menu that is not there.
class MenuWebTest : public MenuCheckTest {
 protected:
  void SetUp() override {
    // The override replaces the base's SetUp, so without this call the configuration would not be
    // read and the menu path would stay unset.
    MenuCheckTest::SetUp();
    MenuEntry toB = Command(Gosub, "x", "B", 'B');
    toB.security = 50;
    // The target and the key are in lower case on purpose: the target must still be matched to
    // B.MNU, while the key is shown as written.
    MenuEntry onToB = Command(Goto, "x", "b", 'b');
    onToB.security = 20;
    // This replaces the demo's own TOP.MNU, which cuts the demo's other menus off from the first
    // menu. The test for "?ILES.MNU" counts on that.
    WriteMenu("TOP.MNU", {Command(Goto, "x", "A", 'A'), toB});
    // The third entry leads from A back to A, and B below leads back to TOP, so a walk that did
    // not remember the menus it had seen would never end.
    WriteMenu("A.MNU", {onToB, Command(Goto, "x", "MISSING", 'M'), Command(Goto, "", "A", AutoHotKey)});
    WriteMenu("B.MNU", {Command(ClearAndGoto, "x", "TOP", 'T')});
  }
};

TEST_F(MenuWebTest, TheTreeShowsTheLowestLevelAndTheKeysOnTheWay) {
  MenuWeb web(drives, setup.bbs.setup.menuPath);
  // Each menu stands once, under the way in that needs the lowest level. B needs 20 through A and
  // 50 directly from TOP, so it appears under A only, and the ways back to A and TOP are left out.
  EXPECT_EQ(MenuTreeText(web, "TOP.MNU"),
            "TOP, level 0\n"
            "    A    Goto New Menu        A, level 0\n"
            "        b    Goto New Menu        B, level 20\n"
            "        M    Goto New Menu        MISSING, missing\n");
  // Unlike the text tree, the graph also keeps the ways that are not part of the tree, and draws
  // them dashed. Only single lines are looked for, so the rest of the output may change.
  std::string dot = MenuTreeDot(web, "TOP.MNU");
  EXPECT_NE(dot.find("\"B.MNU\" [label=\"B\\nlevel 20\"];"), std::string::npos) << dot;
  EXPECT_NE(dot.find("\"TOP.MNU\" -> \"B.MNU\" [label=\"B Gosub, 50 up\", style=dashed];"), std::string::npos) << dot;
  EXPECT_NE(dot.find("\"A.MNU\" -> \"A.MNU\" [label=\"auto Goto\", style=dashed];"), std::string::npos) << dot;
}

// Menus left out by the pattern still lead to those it names.
TEST_F(MenuWebTest, APatternChecksSomeMenusOverTheWholeWeb) {
  // A is judged with the whole web in view: it counts as reached because TOP, which the pattern
  // leaves out, leads to it.
  EXPECT_EQ(Check("A*.MNU"), std::vector<std::string>{"A.MNU:2: Goto New Menu: MISSING.MNU does not exist"});
  EXPECT_EQ(Check("?ILES.MNU"), std::vector<std::string>{"FILES.MNU:0: no menu leads here from the first menu TOP.MNU"});
  std::vector<Finding> findings;
  // 2 is the result when no menu matches the pattern, and 3 when the menu directory itself does
  // not exist. The path is changed last because every later check with this setup would look
  // there.
  EXPECT_EQ(CheckMenus(drives, setup, "NOSUCH.MNU", findings), 2);
  setup.bbs.setup.menuPath = "C:\\RA\\GONE";
  EXPECT_EQ(CheckMenus(drives, setup, "*.MNU", findings), 3);
}

// A menu found in a sub-directory of the pattern is the one checked, under
// its name with that directory.
TEST_F(MenuWebTest, APatternWithADirectoryChecksTheMenusThere) {
  std::filesystem::create_directory(bbs.menus / "SUB");
  // This shares its name with the A.MNU above it, which TOP does reach. Only if the file in SUB is
  // the one read, and is kept apart from the other, do both its missing target and its being
  // unreached show up.
  WriteMenu("SUB/A.MNU", {Command(Goto, "x", "NOSUCH", 'N')});
  EXPECT_EQ(Check("SUB\\*.MNU"), (std::vector<std::string>{
                                      "SUB\\A.MNU:0: no menu leads here from the first menu TOP.MNU",
                                      "SUB\\A.MNU:1: Goto New Menu: NOSUCH.MNU does not exist",
                                  }));
}

TEST_F(MenuWebTest, WithoutTheFirstMenuNoMenuIsReached) {
  // B has ways in from TOP and A, but a walk that has no start reaches nothing. The message then
  // blames the absent first menu instead of claiming that no way leads from it.
  setup.firstMenu = "gone";
  EXPECT_EQ(Check("B.MNU"),
            std::vector<std::string>{"B.MNU:0: no menu leads here: the first menu GONE.MNU does not exist"});
}

}  // namespace
}  // namespace kestrel
