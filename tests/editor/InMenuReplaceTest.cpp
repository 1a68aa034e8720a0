/*
 * Runs the commands that replace data, security or flags in the entries of the open menu, with
 * scripted keys. A test fills a menu, queues keys and checks in the order the dialogs will reach
 * them, and then calls the command, which works through the queue: first the new values, then an
 * answer for each entry offered. The queue has to be filled before the call, since the command
 * takes its input inside it. Afterwards the tests look at the entries, the remembered values, the
 * saved state and the grid's place.
 */
#include <gtest/gtest.h>

#include "editor/GridDisplay.h"
#include "editor/InMenuReplace.h"
#include "menu/FlagsText.h"
#include "support/BareApp.h"
#include "support/MenuEdits.h"
#include "support/KeyScript.h"
#include "support/ScreenChecks.h"

using namespace kestrel;
using testing_support::BareApp;

namespace {

// A drawn grid over a menu with one entry for each string, numbered from 1. Data(k) reads the data
// of entry k, while Data() without a number runs the replace command.
struct Replace : BareApp {
  // Outlives the single command, so what one command stores is what the next one in the same test
  // starts from.
  ReplaceMemory memory;

  explicit Replace(const std::vector<std::string>& data) {
    testing_support::LoadMenuAs(app->openMenu, [&](MenuDocument& doc, TextScreen&) {
      doc.entryCount = static_cast<int16_t>(data.size());
      for (size_t k = 0; k < data.size(); ++k) {
        doc.Entry(static_cast<int>(k) + 1).type = 7;
        doc.Entry(static_cast<int>(k) + 1).data = data[k];
      }
    });
    DrawGridFrame(G());
    RedrawVisibleRows(G());
  }
  void Keys(std::string_view keys) { testing_support::ScriptKeys(console, keys); }
  // Queues the check behind the keys given so far. It runs during the command, once those keys are
  // used up, and so sees the screen of that moment.
  void Check(std::function<void()> check) { console.Then(std::move(check)); }
  bool Shows(const std::string& text) { return testing_support::ScreenHas(kit->screen, text); }
  std::string Data(int k) { return app->openMenu.Document().Entry(k).data; }
  void Data() { ReplaceData(G(), memory, app->menuBar); }
  void Security() { ReplaceSecurity(G(), memory, app->menuBar); }
  void Flags() { ReplaceFlags(G(), memory, app->menuBar); }
};

}  // namespace

TEST(ReplaceData, WithoutCaseTheFirstOccurrenceInEachOfferedEntry) {
  Replace t({"MAIN.MENU", "menu.txt", "", "NOTHING", "Menu menu"});
  // The cursor starts away from the first match and from the data column, so both the move to an
  // offered entry and the return at the end can be seen.
  t.app->grid.currentRow = 4;
  t.app->grid.currentColumn = 3;
  t.Keys("menu<CR>");
  t.Check([&] {
    EXPECT_TRUE(t.Shows(" Replace By "));
    EXPECT_EQ(t.Text(28, 9, 1), "╔");
  });
  t.Keys("X<CR>");
  t.Check([&] {
    EXPECT_TRUE(t.Shows("Upcase Sensitive (N/y)"));
    EXPECT_EQ(t.Screen().Get(34, 11).attr, 0x1E);
  });
  t.Keys("n");
  t.Check([&] {
    EXPECT_TRUE(t.Shows("Replace Data (Y/N/ESC) ?"));
    EXPECT_EQ(t.Text(35, 14, 1), "╒");
    EXPECT_EQ(t.app->grid.currentRow, 1);
    EXPECT_EQ(t.app->grid.currentColumn, 2);
    EXPECT_EQ(t.Screen().Get(10, 2).attr, 0x16);
  });
  t.Keys("y");
  t.Check([&] { EXPECT_EQ(t.app->grid.currentRow, 2); });  // entry 3 has no data, 4 no match
  t.Keys("Y");
  t.Check([&] { EXPECT_EQ(t.app->grid.currentRow, 5); });
  t.Keys("y");
  t.Data();
  EXPECT_EQ(t.Data(1), "MAIN.X");
  EXPECT_EQ(t.Data(2), "X.txt");
  EXPECT_EQ(t.Data(5), "X menu");
  EXPECT_EQ(t.Data(4), "NOTHING");
  EXPECT_FALSE(t.app->openMenu.Saved());
  // The grid's place comes back.
  EXPECT_EQ(t.app->grid.currentRow, 4);
  EXPECT_EQ(t.app->grid.currentColumn, 3);
  // Entry 4 on a page that starts at 1 stands on screen row 4 - 1 + 2 = 5.
  EXPECT_EQ(t.Screen().Get(29, 5).attr, 0x16);
  EXPECT_EQ(t.Text(10, 2, 9), "MAIN.X   ");
}

TEST(ReplaceData, WithCaseOnlyExactMatchesAreOffered) {
  Replace t({"MAIN.MENU", "menu.txt"});
  // The y behind the two texts answers the case question. Only entry 2 has "menu" in small
  // letters, so the single y queued later belongs to it.
  t.Keys("menu<CR>X<CR>y");
  t.Check([&] { EXPECT_EQ(t.app->grid.currentRow, 2); });
  t.Keys("y");
  t.Data();
  EXPECT_EQ(t.Data(1), "MAIN.MENU");
  EXPECT_EQ(t.Data(2), "X.txt");
}

TEST(ReplaceData, EscAnywhereBeforeTheEntriesChangesNothing) {
  struct Case {
    const char* name;
    const char* keys;
    const char* search;       // remembered afterwards
    const char* replacement;
  };
  // Enter stores the text of its field at once, and Esc gives up only the field it is pressed in.
  // Esc at the replacement therefore leaves the new search text "new" beside the old replacement
  // "was".
  const Case cases[] = {
      {"Esc at the search text", "new<ESC>", "old", "was"},
      {"Esc at the replacement", "new<CR>other<ESC>", "new", "was"},
      {"Esc at the case question", "new<CR>other<CR><ESC>", "new", "other"},
  };
  for (const Case& c : cases) {
    // Entry 1 holds both the old and the new search text, so a replacement made with either of
    // them would show.
    Replace t({"old new", "new"});
    t.memory.search = "old";
    t.memory.replacement = "was";
    t.Keys(c.keys);
    t.Data();
    EXPECT_EQ(t.Data(1), "old new") << c.name;
    EXPECT_EQ(t.Data(2), "new") << c.name;
    EXPECT_TRUE(t.app->openMenu.Saved()) << c.name;
    EXPECT_EQ(t.memory.search, c.search) << c.name;
    EXPECT_EQ(t.memory.replacement, c.replacement) << c.name;
    EXPECT_FALSE(t.Shows("Search For")) << c.name;
    EXPECT_FALSE(t.Shows("Replace By")) << c.name;
  }
}

TEST(ReplaceData, TheTextsAreRememberedAndEnterTakesThem) {
  Replace t({"ONE", "TWO"});
  t.memory.search = "O";
  t.memory.replacement = "0";
  t.Check([&] { EXPECT_EQ(t.Text(25, 8, 3), "O  "); });
  // ONE and TWO both hold an O, so two entries are offered and take the two n.
  t.Keys("<CR><CR><CR>nn");  // Enter at the question: without case
  t.Data();
  EXPECT_TRUE(t.app->openMenu.Saved());  // nothing was changed
}

TEST(ReplaceData, EmptySearchFirstOccurrenceOnlyAnd80Characters) {
  Replace t({"A.A", "", std::string(79, 'B') + "x"});
  // Of the last three keys, n answers the case question, y goes to entry 1 and n to entry 3; entry
  // 2 uses up no key.
  t.Keys("<^Y><CR>AA<CR>nyn");
  t.Data();
  EXPECT_EQ(t.Data(1), "AAA.A");  // in front of the data
  EXPECT_EQ(t.Data(2), "");       // empty data is not offered
  EXPECT_EQ(t.Data(3), std::string(79, 'B') + "x");
  Replace cut({"A.A", std::string(78, 'B') + "xB"});
  cut.Keys("A<CR>AA<CR>ny");
  cut.Data();
  EXPECT_EQ(cut.Data(1), "AA.A");  // the replacement holds the search text: once only
  cut.memory.search = "x";
  cut.memory.replacement = "YYY";
  // Putting YYY in place of x would make 78 + 3 + 1 = 82 characters. The data ends at 80, which
  // drops the last Y and the B behind it.
  cut.Keys("<CR><CR>ny");
  cut.Data();
  EXPECT_EQ(cut.Data(2), std::string(78, 'B') + "YY");
}

TEST(ReplaceData, BlanksInTheTextsAreSearchedAndPutInAsTyped) {
  // " /P" is the option, not the P of "MENU/P2"; the replacement ends in a blank.
  Replace t({"MENU/P2", "MAIN /P"});
  t.Keys(" /P<CR>-<CR>n");
  t.Check([&] { EXPECT_EQ(t.app->grid.currentRow, 2); });  // only the entry with the blank
  t.Keys("y");
  t.Data();
  EXPECT_EQ(t.Data(1), "MENU/P2");
  EXPECT_EQ(t.Data(2), "MAIN-");
  EXPECT_EQ(t.memory.search, " /P");
  Replace end({"A B"});
  // The blank typed after the A joins the one already in front of B, so two blanks prove that the
  // replacement wasn't trimmed.
  end.Keys("A<CR>A <CR>ny");
  end.Data();
  EXPECT_EQ(end.Data(1), "A  B");
}

TEST(ReplaceData, EscAtAnEntryEndsThePassKeepingWhatWasDone) {
  Replace t({"X1", "X2", "X3"});
  // The n answers the case question, y changes entry 1 and Esc comes at entry 2, so entry 3 is
  // never offered.
  t.Keys("X<CR>Y<CR>ny<ESC>");
  t.Data();
  EXPECT_EQ(t.Data(1), "Y1");
  EXPECT_EQ(t.Data(2), "X2");
  EXPECT_EQ(t.Data(3), "X3");
}

TEST(ReplaceData, ThePageFollowsTheOfferedEntry) {
  std::vector<std::string> data;
  for (int k = 1; k <= 30; ++k) data.push_back("M" + std::to_string(k));
  Replace t(data);
  t.app->grid.topRow = 20;
  t.app->grid.currentRow = 25;
  t.app->grid.lastDrawnTop = -1;
  RedrawVisibleRows(t.G());
  // M3 occurs in M3 and M30 only, so the pass jumps from the first page to the last.
  t.Keys("M3<CR>Z<CR>n");
  t.Check([&] {
    EXPECT_EQ(t.app->grid.currentRow, 3);
    EXPECT_EQ(t.app->grid.topRow, 1);
  });
  t.Keys("n");
  t.Check([&] {
    EXPECT_EQ(t.app->grid.currentRow, 30);
    // The empty row after 30 entries is 31, and 31 - 22 = 9. Entry 30 then stands on screen row 30
    // - 9 + 2 = 23.
    EXPECT_EQ(t.app->grid.topRow, 9);  // the page ends at the empty row
    EXPECT_EQ(t.Text(10, 23, 3), "M30");
  });
  t.Keys("n");
  t.Data();
  // The old top comes back as it was, although 20 lies beyond 9, the top that the pass itself used
  // for the end of the menu.
  EXPECT_EQ(t.app->grid.topRow, 20);
  EXPECT_EQ(t.Text(10, 2, 3), "M20");

  Replace top(data);
  top.Keys("M25<CR>Z<CR>n");
  // Entry 25 is below the first page, which ends at 23. The new page runs from 8 to 30 and has the
  // entry on screen row 19.
  top.Check([&] { EXPECT_EQ(top.app->grid.topRow, 8); });
  top.Keys("n");
  top.Data();
}

TEST(ReplaceSecurity, YesAndNoPerEntryAndTheValueRemembered) {
  Replace t({"A", "B", "C"});
  // A value other than the new one on entry 2 shows that the n really left it alone.
  testing_support::EditMenu(t.app->openMenu, [&](MenuDocument& edited, TextScreen&) { edited.Entry(2).security = 5; });
  t.Keys("10<CR>");
  t.Check([&] {
    EXPECT_TRUE(t.Shows("Replace Security (Y/N/ESC) ?"));
    EXPECT_EQ(t.Text(12, 14, 1), "╒");
    EXPECT_EQ(t.app->grid.currentColumn, 4);
  });
  t.Keys("yny");
  t.Security();
  EXPECT_EQ(t.app->openMenu.Document().Entry(1).security, 10);
  EXPECT_EQ(t.app->openMenu.Document().Entry(2).security, 5);
  EXPECT_EQ(t.app->openMenu.Document().Entry(3).security, 10);
  EXPECT_EQ(t.memory.security, 10);

  // This check runs in the second command, whose field opens with the 10 stored by the first.
  t.Check([&] {
    EXPECT_TRUE(t.Shows(" Security "));
    EXPECT_EQ(t.Text(25, 10, 5), "10   ");
  });
  // The refused number neither closes the field nor reaches the memory, so an Esc is still needed
  // to leave.
  t.Keys("64001<CR><ESC>");  // refused, then Esc
  t.Security();
  EXPECT_EQ(t.memory.security, 10);
  EXPECT_EQ(t.app->openMenu.Document().Entry(2).security, 5);
}

TEST(ReplaceFlags, AllFourBytesAreReplaced) {
  for (bool flagsLayout : {true, false}) {
    Replace t({"A", "B"});
    t.app->grid.flagsEditMode = flagsLayout;
    t.app->grid.currentColumn = 2;
    // Entry 1 gets flag A1 first. It has to be gone after the command, since the chosen flags take
    // the place of the old ones and aren't added to them.
    testing_support::LoadMenuAs(t.app->openMenu,
                                [](MenuDocument& doc, TextScreen&) { doc.Entry(1).flags.Set(0, 1, true); });
    t.Check([&] {
      EXPECT_TRUE(t.Shows(" Flags "));
      EXPECT_EQ(t.Text(25, 9, 35), "-------- -------- -------- --------");
      EXPECT_EQ(t.Screen().Get(25, 9).attr, 0x1F);
    });
    t.Keys("<TAB><R>x<CR>");  // B2
    t.Check([&] {
      EXPECT_TRUE(t.Shows("Replace Flags (Y/N/ESC) ?"));
      // The flags have a column of their own, the fifth, only in the flags layout; in the other
      // one the cursor stays in column 2.
      EXPECT_EQ(t.app->grid.currentColumn, flagsLayout ? 5 : 2);
    });
    t.Keys("yn");
    t.Flags();
    EXPECT_EQ(FlagsText(t.app->openMenu.Document().Entry(1).flags), "-------- -X------ -------- --------");
    EXPECT_EQ(FlagsText(t.app->openMenu.Document().Entry(2).flags), "-------- -------- -------- --------");
    EXPECT_EQ(t.app->grid.currentColumn, 2);
  }
}

TEST(ReplaceFlags, EscKeepsTheRememberedFlags) {
  Replace t({"A"});
  // The byte counts from 0 and the flag from 1, so this is the first flag of the third group.
  t.memory.flags.Set(2, 1, true);
  t.Keys("x<ESC>");
  t.Flags();
  EXPECT_EQ(FlagsText(t.memory.flags), "-------- -------- X------- --------");
  EXPECT_TRUE(t.app->openMenu.Saved());
}

TEST(ReplaceCommands, AnEmptyMenuAsksForTheValuesAndNothingMore) {
  Replace t({});
  // These answers are all the first command takes: without entries no Y/N/ESC question follows,
  // yet the values are still stored.
  t.Keys("A<CR>B<CR>n");
  t.Data();
  t.Keys("7<CR>");
  t.Security();
  EXPECT_EQ(t.memory.search, "A");
  EXPECT_EQ(t.memory.security, 7);
  EXPECT_TRUE(t.app->openMenu.Saved());
}
