// The grid editor in the running program over a demo BBS: Kestrel starts in
// the grid, the keys and clicks of a script go in, the menu and the screen
// are checked on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/App.h"
#include "editor/CommandKinds.h"
#include "editor/MenuLinks.h"
#include "menu/FlagsText.h"
#include "support/BbsApp.h"
#include "support/KeyScript.h"
#include "support/MenuEdits.h"
#include "support/MenuBytes.h"
#include "support/ScreenChecks.h"

using namespace kestrel;
using testing_support::Command;
namespace fs = std::filesystem;

namespace {

struct GridRun : testing_support::BbsApp {
  explicit GridRun(bool mouse = false) { console.mouse = mouse; }

  void Keys(std::string_view keys) { testing_support::ScriptKeys(console, keys); }
  void Check(std::function<void()> check) { console.Then(std::move(check)); }
  bool Shows(const std::string& text) const { return testing_support::ScreenHas(kit->screen, text); }
  const MenuDocument& Menu() const { return app->openMenu.Document(); }
  GridView& View() { return app->grid; }
  uint8_t Attr(int col, int row) const { return kit->screen.Get(col, row).attr; }

  void WriteMenu(const std::string& file, const std::vector<MenuEntry>& entries, MenuHeader header = {}) {
    WriteBytes(menus / file, testing_support::MenuFileBytes(header, entries));
  }
  // Quits from the grid; an unsaved menu is left unsaved.
  void QuitUnsaved() { Keys("<ALT-X>n"); }
};

void ExpectEntry(const MenuEntry& entry, uint8_t type, const std::string& data, uint8_t key, uint16_t security,
                 const std::string& flags) {
  EXPECT_EQ(entry.type, type);
  EXPECT_EQ(entry.data, data);
  EXPECT_EQ(entry.hotKey, key);
  EXPECT_EQ(entry.security, security);
  EXPECT_EQ(FlagsText(entry.flags), flags);
}

// A menu of n Goto entries with data "M1" ... and hot key 'A'.
std::vector<MenuEntry> Gotos(int n) {
  std::vector<MenuEntry> entries;
  for (int k = 1; k <= n; ++k) entries.push_back(Command(1, "Line " + std::to_string(k), "M" + std::to_string(k), 'A'));
  return entries;
}

// The keys of a whole new Goto entry after Enter: type, data, key,
// security, flags.
struct ChainStep {
  const char* keys;
  bool beforeSecurity;  // keys typed ahead of the security field are dropped
};
const ChainStep GotoChain[] = {{"GG", false}, {"MESSAGES<CR>", false}, {"m<CR>", false},
                               {"10<CR>", true}, {"x<CR>", false}};

}  // namespace

TEST(GridEditor, StartsInTheGridWithItsHintAndLeavesWithEsc) {
  GridRun t;
  t.Check([&] {
    EXPECT_EQ(t.Text(10, 25, 14), " Alt-F10 Help ");
    EXPECT_EQ(t.Attr(11, 25), 0x0E);
    EXPECT_FALSE(t.app->menuBar.Shown());
  });
  t.Keys("<ESC>");
  t.Check([&] {
    EXPECT_TRUE(t.app->menuBar.Shown());
    EXPECT_EQ(t.Text(10, 25, 14), "──────────────");
  });
  t.Keys("<ALT-X>");
  EXPECT_EQ(t.Run(), 0);
}

TEST(GridEditor, TheBarAndBackKeepRowColumnAndLayout) {
  GridRun t;
  t.Keys("<TAB><D><D><R><ESC><ESC>");
  t.Check([&] {
    EXPECT_FALSE(t.View().flagsEditMode);
    EXPECT_EQ(t.View().currentRow, 3);
    EXPECT_EQ(t.View().currentColumn, 2);
    EXPECT_EQ(t.Attr(29, 4), 0x16);  // the Data cell of entry 3
    EXPECT_EQ(t.Text(6, 25, 14), " Alt-F10 Help ");
  });
  t.Keys("<ALT-X>");
  t.Run();
}

TEST(EditChain, AWholeNewEntryFromTheEmptyRow) {
  GridRun t;
  t.Keys("<CR>");
  for (const ChainStep& step : GotoChain) {
    if (step.beforeSecurity) t.Check([] {});
    t.Keys(step.keys);
  }
  t.Check([&] {
    ASSERT_EQ(t.Menu().entryCount, 1);
    ExpectEntry(t.Menu().Entry(1), 1, "MESSAGES", 'M', 10, "X------- -------- -------- --------");
    EXPECT_FALSE(t.app->openMenu.Saved());
    EXPECT_EQ(t.View().currentColumn, 1);
    EXPECT_EQ(t.Text(1, 2, 79), "│   1  │ MESSAGES         │  M  │    10 │ X------- -------- -------- -------- │");
  });
  t.QuitUnsaved();
  t.Run({"NOSUCH"});
}

TEST(EditChain, EscAtAnyStepLeavesTheMenuEmptyAgain) {
  for (size_t steps = 0; steps < std::size(GotoChain); ++steps) {
    GridRun t;
    t.Keys("<CR>");
    for (size_t i = 0; i < steps; ++i) {
      if (GotoChain[i].beforeSecurity) t.Check([] {});
      t.Keys(GotoChain[i].keys);
    }
    if (steps == 3) t.Check([] {});
    t.Keys("<ESC>");
    t.Check([&, steps] {
      EXPECT_EQ(t.Menu().entryCount, 0) << "Esc at step " << steps;
      EXPECT_EQ(t.Menu().Entry(1).type, EmptySlotType) << steps;
      EXPECT_EQ(t.Menu().Entry(1).data, "") << steps;
      EXPECT_EQ(t.Text(1, 2, 41), "│      │                  │     │       │") << steps;
      EXPECT_EQ(t.Attr(3, 2), 0x16) << steps;  // the empty row's Type cell highlighted again
    });
    // An accepted type picker counts as a change even when the chain is undone.
    if (steps == 0)
      t.Keys("<ALT-X>");
    else
      t.QuitUnsaved();
    t.Run({"NOSUCH"});
  }
}

TEST(EditChain, EscPutsBackEveryFieldOfAnEntry) {
  GridRun t;
  MenuEntry before;
  t.Check([&] { before = t.Menu().Entry(4); });  // Goto MESSAGES, key M
  // Log off takes no data, so its data is cleared at once; Esc at the key.
  t.Keys("<D><D><D><CR><ESC>L<ESC>");  // Esc first closes the Goto's submenu
  t.Check([&] {
    EXPECT_EQ(t.Menu().Entry(4), before);
    EXPECT_EQ(t.Menu().entryCount, 9);
  });
  t.QuitUnsaved();
  t.Run();
}

TEST(EditChain, ASingleFieldAndTheSameType) {
  GridRun t;
  // Alt-K opens the key editor at once; the same type chosen again runs no chain.
  t.Keys("<D><D><D><ALT-K>z<CR>");
  t.Check([&] {
    EXPECT_EQ(t.Menu().Entry(4).hotKey, 'Z');
    EXPECT_EQ(t.View().currentColumn, 3);
  });
  t.Keys("<ALT-T><CR>");
  t.Check([&] {
    EXPECT_EQ(t.Menu().Entry(4).type, 1);
    EXPECT_EQ(t.Menu().Entry(4).data, "MESSAGES");
    EXPECT_EQ(t.View().currentColumn, 1);
  });
  t.QuitUnsaved();
  t.Run();
}

TEST(EditChain, EmptyRowCellsOtherThanTypeDoNothing) {
  GridRun t;
  t.Keys("<E><R><CR><ALT-S>");  // Data, then Sec of the empty row
  t.Check([&] {
    EXPECT_EQ(t.Menu().entryCount, 9);
    EXPECT_FALSE(t.Shows("Enter a"));
    EXPECT_EQ(t.View().currentColumn, 4);
    EXPECT_EQ(t.Attr(35, 11), 0x16);  // highlighted again
    EXPECT_TRUE(t.app->openMenu.Saved());
  });
  // Alt-F exists only in the flags layout.
  t.Keys("<TAB><ALT-F>");
  t.Check([&] { EXPECT_EQ(t.View().currentColumn, 1); });
  t.Keys("<ALT-X>");
  t.Run();
}

TEST(EditChain, AnAppendedEntryStartsFromTheEntriesAbove) {
  GridRun t;
  MenuHeader header;
  header.flags.Set(3, 8, true);  // the header's flags (D8) start a first entry
  MenuEntry board = Command(23, "", "5", 'R');
  board.security = 30;
  board.flags.Set(0, 2, true);
  MenuEntry link = Command(1, "", "TOP", 'T');
  link.security = 40;
  link.flags.Set(2, 3, true);
  t.WriteMenu("TWO.MNU", {board, link}, header);
  t.WriteMenu("NONE.MNU", {}, header);
  // Read Messages: the board picker opens on board 5, the data of the
  // nearest message command above (the Goto between does not count).
  t.Keys("<E><CR>M<CR>R");
  t.Check([&] {
    EXPECT_EQ(t.Text(21, 11, 11), "Programming");
    EXPECT_EQ(t.Attr(21, 11), 0x70);
  });
  t.Keys("<CR><CR>z<CR>");
  t.Check([&] { EXPECT_EQ(t.Text(35, 4, 5), "40   "); });  // the entry above's security
  t.Keys("<CR><CR>");
  t.Check([&] {
    ASSERT_EQ(t.Menu().entryCount, 3);
    ExpectEntry(t.Menu().Entry(3), 23, "5", 'Z', 40, "-------- -------- --X----- --------");
  });
  t.QuitUnsaved();
  t.Run({"TWO"});

  GridRun first;
  first.WriteMenu("NONE.MNU", {}, header);
  first.Keys("<CR>LQ<CR>");  // Log off: no data; key Q; security 0; flags
  first.Check([] {});
  first.Keys("<CR><CR>");
  first.Check([&] {
    ASSERT_EQ(first.Menu().entryCount, 1);
    EXPECT_EQ(first.Menu().Entry(1).security, 0);
    EXPECT_EQ(FlagsText(first.Menu().Entry(1).flags), "-------- -------- -------- -------X");
  });
  first.QuitUnsaved();
  first.Run({"NONE"});
}

TEST(Limits, AFullMenuTakesNo51stEntry) {
  GridRun t;
  t.WriteMenu("FULL.MNU", Gotos(50));
  t.Keys("<E><CR>");
  t.Check([&] {
    EXPECT_TRUE(t.Shows("The menu is full"));
    EXPECT_FALSE(t.Shows("Gosub & Goto"));
  });
  t.Keys(" ");
  t.Check([&] {
    EXPECT_FALSE(t.Shows("The menu is full"));
    EXPECT_EQ(t.Menu().entryCount, 50);
    EXPECT_EQ(t.Attr(3, 24), 0x16);
  });
  // Ins refuses too, and says why.
  t.Keys("<H><INS>");
  t.Check([&] {
    EXPECT_FALSE(t.Shows("Insert Command"));
    EXPECT_TRUE(t.Shows("The menu is full: a menu holds at most 50 commands"));
  });
  t.Keys(" ");
  t.Check([&] {
    EXPECT_FALSE(t.Shows("The menu is full"));
    EXPECT_EQ(t.Menu().entryCount, 50);
  });
  t.Keys("<ALT-X>");
  t.Run({"FULL"});
}

TEST(Limits, With49EntriesInsSaysWhyAndThe50thIsAppended) {
  GridRun t;
  t.WriteMenu("BIG.MNU", Gotos(49));
  t.Keys("<INS>");
  t.Check([&] {
    EXPECT_FALSE(t.Shows("Insert Command"));
    EXPECT_TRUE(t.Shows("Ins stops at 49 commands: the 50th goes on the empty row below them"));
  });
  t.Keys(" ");
  t.Check([&] { EXPECT_EQ(t.Menu().entryCount, 49); });
  t.Keys("<E><CR>LQ<CR>");
  t.Check([] {});
  t.Keys("<CR><CR>");
  t.Check([&] {
    EXPECT_EQ(t.Menu().entryCount, 50);
    EXPECT_EQ(t.Menu().Entry(50).type, 9);
  });
  t.QuitUnsaved();
  t.Run({"BIG"});
}

TEST(InsertErase, InsLeavesABlankEntryAndDelTakesItOut) {
  GridRun t;
  std::array<MenuEntry, MaxEntries + 1> before;
  std::vector<TextLine> textBefore;
  t.Check([&] {
    before = t.Menu().slots;
    textBefore.assign(t.app->openMenu.Text().lines.begin(), t.app->openMenu.Text().lines.end());
  });
  t.Keys("<D><INS>");
  t.Check([&] {
    EXPECT_TRUE(t.Shows("Insert Command (Y/N)"));
    EXPECT_EQ(t.Text(23, 12, 1), "╒");
  });
  t.Keys("y<ESC>");  // Esc in the type picker keeps the blank entry
  t.Check([&] {
    EXPECT_EQ(t.Menu().entryCount, 10);
    EXPECT_EQ(t.Menu().Entry(2).type, EmptySlotType);
    EXPECT_EQ(t.Menu().Entry(2).foreground, 0);
    EXPECT_EQ(t.Menu().Entry(3), before[2]);
    EXPECT_EQ(t.Menu().Entry(10), before[9]);
    EXPECT_EQ(t.Text(3, 3, 4), "    ");
    EXPECT_EQ(t.Text(10, 4, 8), "        ");  // entry 3, the old text line 2, has no data
    EXPECT_FALSE(t.app->openMenu.Saved());
    // The text screen's lines stay where they are.
    EXPECT_TRUE(std::equal(textBefore.begin(), textBefore.end(), t.app->openMenu.Text().lines.begin()));
  });
  t.Keys("<DEL>");
  t.Check([&] { EXPECT_TRUE(t.Shows("Erase Command (Y/N)")); });
  t.Keys("Y");
  t.Check([&] {
    EXPECT_EQ(t.Menu().entryCount, 9);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(t.Menu().Entry(k), before[k]) << k;
    EXPECT_EQ(t.Menu().Entry(10).type, EmptySlotType);
    EXPECT_EQ(t.Text(10, 5, 8), "MESSAGES");
  });
  t.QuitUnsaved();
  t.Run();
}

TEST(InsertErase, NoEscAndTheEmptyRowChangeNothing) {
  GridRun t;
  t.Keys("<INS>n<INS><ESC><DEL>N<DEL><ESC>");
  t.Keys("<E><INS><DEL>");
  t.Check([&] {
    EXPECT_EQ(t.Menu().entryCount, 9);
    EXPECT_TRUE(t.app->openMenu.Saved());
    EXPECT_FALSE(t.Shows("Command (Y/N)"));
  });
  t.Keys("<ALT-X>");
  t.Run();
}

TEST(InsertErase, ErasingTheLastEntryAndOnTheLastPage) {
  GridRun t;
  t.Keys("<E><U><DEL>y");
  t.Check([&] {
    EXPECT_EQ(t.Menu().entryCount, 8);
    EXPECT_EQ(t.View().currentRow, 9);  // the empty row
    EXPECT_EQ(t.Attr(3, 10), 0x16);
    EXPECT_EQ(t.Text(10, 11, 8), "        ");  // the old empty row is gone
  });
  t.QuitUnsaved();
  t.Run();

  GridRun page;
  page.WriteMenu("LONG.MNU", Gotos(30));
  page.Keys("<E><U>");
  page.Check([&] { EXPECT_EQ(page.View().topRow, 9); });
  page.Keys("<DEL>y");
  page.Check([&] {
    EXPECT_EQ(page.View().topRow, 8);
    EXPECT_EQ(page.View().currentRow, 30);
    EXPECT_EQ(page.Text(10, 2, 3), "M8 ");
    EXPECT_EQ(page.Text(10, 23, 3), "M29");
    EXPECT_EQ(page.Text(10, 24, 3), "   ");
    EXPECT_EQ(page.Attr(3, 24), 0x16);
  });
  page.QuitUnsaved();
  page.Run({"LONG"});
}

TEST(HotKeys, AKeyJumpsToItsEntryInAnyCase) {
  GridRun t;
  std::vector<MenuEntry> entries = Gotos(50);
  entries[1] = Command(14, "", "", 0x90);  // É
  entries[39] = Command(9, "", "", '#');
  entries[44] = Command(9, "", "", 'G');
  t.WriteMenu("KEYS.MNU", entries);
  t.Keys("\x82");  // é
  t.Check([&] { EXPECT_EQ(t.View().currentRow, 2); });
  t.Keys("#");
  t.Check([&] {
    EXPECT_EQ(t.View().currentRow, 40);
    EXPECT_EQ(t.View().topRow, 19);
    EXPECT_EQ(t.Text(10, 2, 3), "M19");
  });
  t.Keys("g");
  t.Check([&] { EXPECT_EQ(t.View().currentRow, 45); });
  t.Keys("z");
  t.Check([&] { EXPECT_EQ(t.View().currentRow, 45); });
  t.Keys("<ALT-X>");
  t.Run({"KEYS"});
}

TEST(HotKeys, AGosubIsFollowedAndAReturnGoesBack) {
  GridRun t;
  t.Keys("i");
  t.Check([&] {
    EXPECT_EQ(t.Menu().fileName, "INFO.MNU");
    ASSERT_EQ(t.app->menuStack.depth, 1);
    EXPECT_EQ(t.app->menuStack.names[1], "TOP.MNU");
  });
  t.Keys("q");
  t.Check([&] {
    EXPECT_EQ(t.Menu().fileName, "TOP.MNU");
    EXPECT_EQ(t.app->menuStack.depth, 0);
  });
  // With nothing to go back to, the Return entry is only jumped to.
  t.Keys("i");
  t.Check([&] { t.app->menuStack.depth = 0; });
  t.Keys("q");
  t.Check([&] {
    EXPECT_EQ(t.Menu().fileName, "INFO.MNU");
    EXPECT_EQ(t.Menu().Entry(t.View().currentRow).type, ReturnFromGosubType);
  });
  t.Keys("<ALT-X>");
  t.Run();
}

TEST(MenuLinks, F1FollowsAndF2ComesBack) {
  GridRun t;
  t.Keys("<D><D><D><F1>");
  t.Check([&] {
    EXPECT_EQ(t.Menu().fileName, "MESSAGES.MNU");
    EXPECT_EQ(t.app->menuStack.depth, 1);
    EXPECT_EQ(t.View().currentRow, 1);
  });
  t.Keys("<F2>");
  t.Check([&] {
    EXPECT_EQ(t.Menu().fileName, "TOP.MNU");
    EXPECT_EQ(t.app->menuStack.depth, 0);
  });
  t.Keys("<F2>");  // nothing to go back to
  t.Check([&] { EXPECT_EQ(t.Menu().fileName, "TOP.MNU"); });
  t.Keys("<ALT-X>");
  t.Run();
}

TEST(MenuLinks, AMissingMenuIsNamedAndTheStackPopped) {
  GridRun t;
  t.WriteMenu("LINKS.MNU", {Command(1, "", "NOSUCH /X", 'N'), Command(4, "", "GONE", 'C'), Command(2, "", "TOP", 'T')});
  // A message drops the keys typed ahead of it: each check waits for it to go.
  auto gone = [&] { EXPECT_FALSE(t.Shows("does not exist")); };
  t.Keys("<F1>");
  t.Check([&] { EXPECT_TRUE(t.Shows("Menu NOSUCH.MNU does not exist")); });
  t.Keys(" ");
  t.Check([&] {
    gone();
    EXPECT_EQ(t.app->menuStack.depth, 0);
  });
  t.Keys("<D><F3>");
  t.Check([&] { EXPECT_TRUE(t.Shows("Menu GONE.MNU does not exist")); });
  t.Keys(" ");
  t.Check(gone);
  t.Keys("c");  // the hot key of the same link
  t.Check([&] { EXPECT_TRUE(t.Shows("Menu GONE.MNU does not exist")); });
  t.Keys(" ");
  t.Check([&] {
    gone();
    EXPECT_EQ(t.Menu().fileName, "LINKS.MNU");
    EXPECT_EQ(t.app->menuStack.depth, 0);
    testing_support::EditMenu(t.app->openMenu, [](MenuDocument&, TextScreen&) {});
  });
  // Esc at the save question is a failed load too.
  t.Keys("<D><F1>");
  t.Check([&] { EXPECT_TRUE(t.Shows("Save menu LINKS.MNU (Y/N)")); });
  t.Keys("<ESC>");
  t.Check([&] {
    EXPECT_EQ(t.Menu().fileName, "LINKS.MNU");
    EXPECT_EQ(t.app->menuStack.depth, 0);
  });
  t.QuitUnsaved();
  t.Run({"LINKS"});
}

TEST(MenuLinks, F3GoesWithoutAWayBackAndWholeNamesAreKept) {
  GridRun t;
  t.WriteMenu("A_MENU_WITH_A_LONG_NAME.MNU", {Command(2, "", "MESSAGES extra words", 'M')});
  t.Keys("<F1>");
  t.Check([&] {
    EXPECT_EQ(t.Menu().fileName, "MESSAGES.MNU");
    EXPECT_EQ(t.app->menuStack.names[1], "A_MENU_WITH_A_LONG_NAME.MNU");
  });
  t.Keys("<F2>");
  t.Check([&] { EXPECT_EQ(t.Menu().fileName, "A_MENU_WITH_A_LONG_NAME.MNU"); });
  t.Keys("<F1><E><U><F3>");  // MESSAGES' last entry: Goto TOP
  t.Check([&] {
    EXPECT_EQ(t.Menu().fileName, "TOP.MNU");
    EXPECT_EQ(t.app->menuStack.depth, 0);
  });
  // A full stack follows nothing; the hot key only jumps.
  t.Check([&] { t.app->menuStack.depth = MenuStackSize; });
  t.Keys("m<F1>");
  t.Check([&] {
    EXPECT_EQ(t.Menu().fileName, "TOP.MNU");
    EXPECT_EQ(t.View().currentRow, 4);
    t.app->menuStack.depth = 0;
  });
  t.Keys("<ALT-X>");
  t.Run({"A_MENU_WITH_A_LONG_NAME"});
}

TEST(MenuLinks, FirstWordOfTheData) {
  struct Case {
    const char* data;
    const char* word;
  };
  for (Case c : {Case{"TOP", "TOP"}, {"TOP /X", "TOP"}, {"TOP  A B", "TOP"}, {" TOP X", " TOP X"}, {"", ""}})
    EXPECT_EQ(FirstWord(c.data), c.word) << c.data;
}

TEST(GridKeys, TabSwitchesTheLayoutAndAltXAsksBeforeQuitting) {
  GridRun t;
  t.Keys("<R><R><TAB>");
  t.Check([&] {
    EXPECT_FALSE(t.View().flagsEditMode);
    EXPECT_EQ(t.View().currentColumn, 1);
    EXPECT_EQ(t.Text(1, 1, 14), "┌──────── Type");
    EXPECT_EQ(t.Text(6, 25, 14), " Alt-F10 Help ");
    EXPECT_EQ(t.Text(3, 2, 22), "Display .ASC/.ANS File");
    testing_support::EditMenu(t.app->openMenu, [](MenuDocument&, TextScreen&) {});
  });
  t.Keys("<ALT-X>");
  t.Check([&] {
    EXPECT_TRUE(t.Shows("Save menu TOP.MNU (Y/N)"));
    EXPECT_EQ(t.Text(29, 12, 1), "╒");
  });
  t.Keys("<ESC>");
  t.Check([&] { EXPECT_FALSE(t.app->state.quitRequested); });
  t.Keys("<ALT-F10>");
  t.Check([&] { EXPECT_TRUE(t.Shows("Press any key to return to Kestrel")); });
  t.Keys(" ");
  t.Check([&] { EXPECT_EQ(t.Text(3, 2, 22), "Display .ASC/.ANS File"); });
  t.QuitUnsaved();
  EXPECT_EQ(t.Run(), 0);
}

TEST(GridKeys, F4MakesTheDirectoriesOfAFilePath) {
  GridRun t;
  t.WriteMenu("PATHS.MNU", {Command(31, "", "2"), Command(31, "", "NEW\\SUB\\"), Command(31, "", "/F"),
                            Command(5, "", "NOTADIR")});
  t.Keys("<F4><D><F4><D><F4><D><F4>");
  t.Check([&] {
    EXPECT_TRUE(fs::is_directory(t.root / "ra" / "files" / "utils") ||
                fs::is_directory(t.root / "RA" / "FILES" / "UTILS"));  // area 2's path
    EXPECT_TRUE(fs::is_directory(t.home / "NEW" / "SUB"));
    EXPECT_FALSE(fs::exists(t.root / "F"));
    EXPECT_FALSE(fs::exists(t.home / "NOTADIR"));
    EXPECT_FALSE(fs::exists(t.home / "2"));
  });
  t.Keys("<ALT-X>");
  t.Run({"PATHS"});
}

// F4 makes a relative path from home; with home gone it says so and makes
// nothing where the current directory was left.
TEST(GridKeys, F4WithHomeGoneShowsTheErrorAndMakesNothing) {
  GridRun t;
  t.WriteMenu("PATHS.MNU", {Command(31, "", "NEW\\SUB\\")});
  t.Check([&] {
    fs::rename(t.home, t.root / "RA.OLD");
    ASSERT_EQ(t.app->drives.ChangeDirectory("C:\\"), dos::Ok);
  });
  t.Keys("<F4>");
  t.Check([&] { EXPECT_TRUE(t.Shows("Error Code : 3")); });
  t.Keys(" ");
  t.Check([&] { EXPECT_FALSE(t.Shows("Error Code")); });
  t.Keys("<ALT-X>");
  t.Run({"PATHS"});
  EXPECT_FALSE(fs::exists(t.root / "NEW"));
  EXPECT_FALSE(fs::exists(t.root / "RA.OLD" / "NEW"));
}

TEST(GridMouse, AClickPicksTheCellAndASecondOneEditsIt) {
  GridRun t(true);
  t.Keys("<CLICK 12 5>");
  t.Check([&] {
    EXPECT_EQ(t.View().currentRow, 4);
    EXPECT_EQ(t.View().currentColumn, 2);
    EXPECT_FALSE(t.Shows("Enter a Menu Name"));
  });
  t.Keys("<CLICK 12 5>");
  t.Check([&] { EXPECT_TRUE(t.Shows("Enter a Menu Name")); });
  t.Keys("<ESC>");
  // Columns by screen position: the separator belongs to the column on its right.
  t.Keys("<CLICK 27 3><CLICK 41 3><CLICK 8 3>");
  t.Check([&] { EXPECT_EQ(t.View().currentColumn, 2); });
  // A click on the empty row moves down by one; two there add nothing.
  t.Keys("<CLICK 3 11>");
  t.Check([&] { EXPECT_EQ(t.View().currentRow, 3); });
  t.Keys("<E><CLICK 3 11><CLICK 3 11>");
  t.Check([&] {
    EXPECT_EQ(t.View().currentRow, 10);
    EXPECT_FALSE(t.Shows("Gosub & Goto"));
  });
  t.Keys("<RCLICK 40 12>");
  t.Check([&] { EXPECT_TRUE(t.app->menuBar.Shown()); });
  t.Keys("<ALT-X>");
  t.Run();
}

TEST(GridMouse, HoldingOnTheHeaderOrBelowTheListScrolls) {
  GridRun t(true);
  t.WriteMenu("LONG.MNU", Gotos(40));
  t.Keys("<E><U><U>");
  t.Check([&] {
    EXPECT_EQ(t.View().currentRow, 39);
    EXPECT_EQ(t.View().topRow, 19);
  });
  // Below the list the button held moves down, up to the empty row.
  t.Keys("<PRESS 3 25><MOVE 4 25><MOVE 3 25><MOVE 4 25><MOVE 3 25><MOVE 4 25><RELEASE 3 25>");
  t.Check([&] { EXPECT_EQ(t.View().currentRow, 41); });
  // On the header it moves up, and from the page's first line it scrolls.
  for (int i = 0; i < 22; ++i) t.Keys("<U>");
  t.Check([&] { EXPECT_EQ(t.View().currentRow, t.View().topRow); });
  t.Keys("<PRESS 3 1><MOVE 4 1><MOVE 3 1><MOVE 4 1><MOVE 3 1><MOVE 4 1><MOVE 3 1><MOVE 4 1><RELEASE 3 1>");
  t.Check([&] {
    EXPECT_LT(t.View().currentRow, 18);
    EXPECT_EQ(t.View().topRow, t.View().currentRow);  // scrolled with it
  });
  t.Keys("<ALT-X>");
  t.Run({"LONG"});
}
