// F7 in the running program over a demo BBS: the menu checker's
// findings listed over the grid, and the grid taken to the one chosen.
#include <gtest/gtest.h>

#include <functional>

#include "app/App.h"
#include "support/BbsApp.h"
#include "support/KeyScript.h"
#include "support/MenuBytes.h"
#include "support/ScreenChecks.h"

using namespace kestrel;
using testing_support::Command;

namespace {

const char* const UnreachedLine = "ODD.MNU:0: no menu leads here from the first menu TOP.MNU";
const char* const MissingMenuLine = "ODD.MNU:2: Gosub New Menu: NOSUCH.MNU does not exist";

// The demo BBS with one more menu that nothing leads to, whose second
// entry names a menu that is not there.
struct CheckRun : testing_support::BbsApp {
  CheckRun() {
    MenuHeader header;
    header.prompt = "Odd : ";
    WriteBytes(menus / "ODD.MNU", testing_support::MenuFileBytes(header, {Command(1, "^T^op", "TOP", 'T'),
                                                                           Command(2, "^N^owhere", "NOSUCH", 'N'),
                                                                           Command(1, "^B^ack", "TOP", 'B')}));
  }
  void Keys(std::string_view keys) { testing_support::ScriptKeys(console, keys); }
  void Check(std::function<void()> check) { console.Then(std::move(check)); }
  bool Shows(const std::string& text) const { return testing_support::ScreenHas(kit->screen, text); }
  // The list line (1 to 19) that is highlighted, 0 when none.
  int CurrentLine() const {
    for (int line = 1; line <= 19; ++line)
      if (kit->screen.Get(40, 3 + line).attr == 0x70) return line;
    return 0;
  }
};

}  // namespace

TEST(GridMenuCheck, ListsTheFindingsAndGoesToTheChosenMenuAndEntry) {
  CheckRun t;
  t.Keys("m");  // to MESSAGES: TOP is kept to come back to
  t.Check([&] { EXPECT_EQ(t.app->menuStack.depth, 1); });
  t.Keys("<F7>");
  t.Check([&] {
    EXPECT_TRUE(t.Shows(" Menu check: 2 findings "));
    EXPECT_EQ(t.Text(4, 4, 74), UnreachedLine + std::string(74 - std::string(UnreachedLine).size(), ' '));
    EXPECT_EQ(t.Text(4, 5, std::string(MissingMenuLine).size()), MissingMenuLine);
    EXPECT_EQ(t.CurrentLine(), 1);  // MESSAGES has nothing: the first finding
  });
  t.Keys("<D><CR>");
  t.Check([&] {
    EXPECT_FALSE(t.Shows(" Menu check: "));
    EXPECT_EQ(t.app->openMenu.Document().fileName, "ODD.MNU");
    EXPECT_EQ(t.app->grid.currentRow, 2);
    EXPECT_EQ(t.app->menuStack.depth, 0);  // a jump, as with F3
  });
  // Back in ODD at its first row, the list opens at ODD's first finding;
  // the menu as a whole is the first row.
  t.Keys("<H><F7>");
  t.Check([&] { EXPECT_EQ(t.CurrentLine(), 1); });
  t.Keys("<CR>");
  t.Check([&] { EXPECT_EQ(t.app->grid.currentRow, 1); });
  t.Keys("<ALT-X>");
  EXPECT_EQ(t.Run(), 0);
}

// The check reads the files: an unsaved menu is offered for saving first.
// N checks what is on disk and says the changes were not checked; a
// finding of the same menu then needs no load, so the change stays and
// nothing more is asked.
TEST(GridMenuCheck, AnUnsavedMenuIsOfferedForSavingFirst) {
  CheckRun t;
  t.Keys("<D><ALT-S>");
  t.Check([] {});  // keys typed ahead of the security field are dropped
  t.Keys("<CR>");  // an accepted edit: the menu counts as changed
  t.Check([&] { EXPECT_FALSE(t.app->openMenu.Saved()); });
  t.Keys("<F7>");
  t.Check([&] { EXPECT_TRUE(t.Shows("Save menu ODD.MNU (Y/N)")); });
  t.Keys("<ESC>");
  t.Check([&] {
    EXPECT_FALSE(t.Shows(" Menu check: "));
    EXPECT_FALSE(t.app->openMenu.Saved());
  });
  t.Keys("<F7>n");
  t.Check([&] {
    EXPECT_TRUE(t.Shows("Checked on disk; not checked: the unsaved changes of ODD.MNU"));
    EXPECT_FALSE(t.Shows(" Menu check: "));
  });
  t.Keys(" ");
  t.Check([&] {
    EXPECT_TRUE(t.Shows(" Menu check: 2 findings "));
    EXPECT_EQ(t.CurrentLine(), 2);  // ODD's finding at or below row 2
  });
  t.Keys("<CR>");
  t.Check([&] {
    EXPECT_EQ(t.app->openMenu.Document().fileName, "ODD.MNU");
    EXPECT_EQ(t.app->grid.currentRow, 2);
    EXPECT_FALSE(t.app->openMenu.Saved());
    EXPECT_FALSE(t.Shows("Save menu"));
  });
  // Y saves, then checks, with nothing left out.
  t.Keys("<F7>y");
  t.Check([&] {
    EXPECT_TRUE(t.app->openMenu.Saved());
    EXPECT_TRUE(t.Shows(" Menu check: 2 findings "));
    EXPECT_FALSE(t.Shows("not checked"));
  });
  t.Keys("<ESC><ALT-X>");
  EXPECT_EQ(t.Run({"ODD"}), 0);
}

// A finding of another menu goes through the program's load: its save
// question, and Esc there stays in the changed menu.
TEST(GridMenuCheck, AnotherMenuIsLoadedAfterTheSaveQuestion) {
  CheckRun t;
  t.Keys("<D><D><D><ALT-S>");
  t.Check([] {});
  t.Keys("<CR><F7>n");
  t.Check([] {});  // the notice drops keys typed ahead of it
  t.Keys(" ");
  t.Check([&] { EXPECT_TRUE(t.Shows(" Menu check: 2 findings ")); });
  t.Keys("<CR>");
  t.Check([&] { EXPECT_TRUE(t.Shows("Save menu TOP.MNU (Y/N)")); });
  t.Keys("<ESC>");
  t.Check([&] {
    EXPECT_EQ(t.app->openMenu.Document().fileName, "TOP.MNU");
    EXPECT_FALSE(t.app->openMenu.Saved());
    EXPECT_EQ(t.app->grid.currentRow, 4);
  });
  t.Keys("<F7>n");
  t.Check([] {});
  t.Keys(" ");
  t.Check([] {});
  t.Keys("<CR>n");
  t.Check([&] {
    EXPECT_EQ(t.app->openMenu.Document().fileName, "ODD.MNU");
    EXPECT_EQ(t.app->grid.currentRow, 1);
  });
  t.Keys("<ALT-X>");
  EXPECT_EQ(t.Run(), 0);
}

TEST(GridMenuCheck, MenusWithNothingToReportSaySo) {
  testing_support::BbsApp t;
  testing_support::ScriptKeys(t.console, "<D><F7>");
  t.console.Then([&] { EXPECT_TRUE(testing_support::ScreenHas(t.kit->screen, "Every menu checked: nothing to report")); });
  testing_support::ScriptKeys(t.console, "<CR>");
  t.console.Then([&] {
    EXPECT_FALSE(testing_support::ScreenHas(t.kit->screen, "nothing to report"));
    EXPECT_EQ(t.app->grid.currentRow, 2);
  });
  testing_support::ScriptKeys(t.console, "<ALT-X>");
  EXPECT_EQ(t.Run(), 0);
}

// After N no all-clear: the unsaved changes (here a hot key that two
// entries now share) were not among what the check read.
TEST(GridMenuCheck, NoAllClearForChangesThatWereNotChecked) {
  testing_support::BbsApp t;
  testing_support::ScriptKeys(t.console, "<D><ALT-K>m<CR>");
  t.console.Then([&] { EXPECT_FALSE(t.app->openMenu.Saved()); });
  testing_support::ScriptKeys(t.console, "<F7>n");
  t.console.Then([&] {
    EXPECT_FALSE(t.app->openMenu.Saved());
    EXPECT_FALSE(testing_support::ScreenHas(t.kit->screen, "Every menu checked"));
    EXPECT_TRUE(testing_support::ScreenHas(t.kit->screen,
                                           "Nothing to report on disk; not checked: the unsaved changes of TOP.MNU"));
  });
  testing_support::ScriptKeys(t.console, "<CR>");
  t.console.Then([] {});
  testing_support::ScriptKeys(t.console, "<ALT-X>n");
  EXPECT_EQ(t.Run(), 0);
}
