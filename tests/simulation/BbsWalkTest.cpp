#include <gtest/gtest.h>

#include "app/CurrentMenu.h"
#include "app/ViewCommands.h"
#include "kit/Cp437.h"
#include "menu/MenuFile.h"
#include "menu/MenuText.h"
#include "simulation/BbsWalk.h"
#include "support/DemoApp.h"
#include "support/MenuEdits.h"
#include "support/KeyScript.h"
#include "support/MenuBytes.h"
#include "support/ScreenChecks.h"

using namespace kestrel;
using testing_support::DemoApp;

namespace {

const BbsSetup Bbs{"C:\\RA\\MENUS", "C:\\RA\\TEXT\\"};

// The row the cursor is on, as the caller sees it: while the walk waits
// for a key, the prompt (and what was typed).
std::string CursorRow(DemoApp& t) {
  std::string row = kit::Cp437ToUtf8(t.kit.screen.RowText(t.kit.screen.CursorRow()));
  return row.erase(row.find_last_not_of(' ') + 1);
}

// Checks at each wait that the menu with this prompt is shown, then types.
void At(DemoApp& t, const std::string& prompt, const std::string& keys) {
  t.console.Then([&t, prompt] { EXPECT_EQ(CursorRow(t), prompt); });
  testing_support::ScriptKeys(t.console, keys);
}

const std::string Top = "^Main^ menu, your choice :";
const std::string Info = "^Info^ :";

kestrel::MenuEntry Entry(uint8_t type, uint8_t key, std::string data = "") {
  return testing_support::Command(type, "", std::move(data), key);
}

void WriteMenu(DemoApp& t, const std::string& name, const std::string& prompt, const std::vector<MenuEntry>& entries) {
  MenuHeader header;
  header.prompt = prompt + " ";
  t.bbs.WriteBytes(t.bbs.menus / (name + ".MNU"), testing_support::MenuFileBytes(header, entries));
}

int Walk(DemoApp& t, uint16_t level, std::string_view firstMenu = "TOP") {
  WalkFailure failure = SimulateBbs(t.kit, t.drives, Bbs, firstMenu, level, ".ANS");
  EXPECT_EQ(failure.file.empty(), failure.error == 0);
  return failure.error;
}

}  // namespace

TEST(BbsWalk, GosubAndReturnComeBackToTheMenuLeft) {
  DemoApp t;
  At(t, Top, "i");
  At(t, Info, "q");
  At(t, Top, "f");
  At(t, "^Files^ :", "q");  // Goto back to TOP
  At(t, Top, "<ESC>");
  EXPECT_EQ(Walk(t, 64000), 0);
  EXPECT_TRUE(t.console.Done());
  EXPECT_EQ(t.kit.windows.Depth(), 0u);  // its window is closed again
}

TEST(BbsWalk, ALevelTooLowSelectsNothing) {
  DemoApp t;
  At(t, Top, "s");  // the sysop menu needs 100
  At(t, Top, "p");  // paging needs 20
  At(t, Top, "<ESC>");
  EXPECT_EQ(Walk(t, 10), 0);
  EXPECT_TRUE(t.console.Done());

  DemoApp high;
  At(high, Top, "s");
  At(high, "^Sysop^ :", "<ESC>");
  EXPECT_EQ(Walk(high, 100), 0);
}

TEST(BbsWalk, OtherCommandsAreDescribedAndLogoffEnds) {
  DemoApp t;
  At(t, Top, "P");
  t.console.Then([&] {
    EXPECT_EQ(CursorRow(t), "[Press any key] :");
    const int row = t.kit.screen.CursorRow();
    EXPECT_EQ(kit::Cp437ToUtf8(t.kit.screen.Text(1, row - 3, 30)), "Type : Page the Sysop for Chat");
    EXPECT_EQ(kit::Cp437ToUtf8(t.kit.screen.Text(1, row - 2, 39)), "Data : Paging the sysop, please wait...");
    EXPECT_EQ(kit::Cp437ToUtf8(t.kit.screen.Text(1, row - 1, 13)), "Security : 20");
  });
  t.console.Ext(kit::scan::Down);  // any key, a cursor key too
  At(t, Top, "g");
  t.console.Then([&] { EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, "Type : Logoff the System")); });
  t.console.Type("x");
  EXPECT_EQ(Walk(t, 64000), 0);
  EXPECT_TRUE(t.console.Done());
}

TEST(BbsWalk, EscAtADescriptionEndsTheWalk) {
  DemoApp t;
  At(t, Top, "i");
  At(t, Info, "v");
  t.console.Then([&] { EXPECT_EQ(CursorRow(t), "[Press any key] :"); }).Esc();
  EXPECT_EQ(Walk(t, 64000), 0);
  EXPECT_TRUE(t.console.Done());
}

TEST(BbsWalk, NavigationRules) {
  DemoApp t;
  WriteMenu(t, "START", "Start :",
            {Entry(3, 'R'),                           // Return with nothing to go back to
             Entry(1, 'N', "NOWHERE"),               // a target that does not exist
             Entry(1, 'W', "  LOOP  and more words"), // the first word of the data
             Entry(1, 'g', "LOOP")});                // a hot key without regard to case
  WriteMenu(t, "LOOP", "Loop :", {Entry(2, 'G', "LOOP"), Entry(3, 'Q'), Entry(4, 'C', "START")});
  At(t, "Start :", "r");
  At(t, "Start :", "n");
  t.console.Then([&] { EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, "Start : R")); });
  At(t, "Start :", "w");
  At(t, "Loop :", "c");  // Clear Gosub and Goto
  At(t, "Start :", "G");
  At(t, "Loop :", "<ESC>");
  EXPECT_EQ(Walk(t, 0, "START"), 0);
  EXPECT_TRUE(t.console.Done());
}

// 51 Gosubs: the last one does nothing, so 50 Returns lead back to the start.
// (Each answer waits for its prompt: keys typed ahead count from the last.)
TEST(BbsWalk, GosubsNestFiftyDeep) {
  DemoApp t;
  WriteMenu(t, "START", "Start :", {Entry(2, 'G', "LOOP")});
  WriteMenu(t, "LOOP", "Loop :", {Entry(2, 'G', "LOOP"), Entry(3, 'Q')});
  At(t, "Start :", "g");
  for (int i = 0; i < 50; ++i) At(t, "Loop :", "g");
  for (int i = 0; i < 50; ++i) At(t, "Loop :", "q");
  At(t, "Start :", "<ESC>");
  EXPECT_EQ(Walk(t, 0, "START"), 0);
  EXPECT_TRUE(t.console.Done());
}

TEST(BbsWalk, AutomaticNavigationRunsWithoutAKey) {
  DemoApp t;
  WriteMenu(t, "START", "Start :", {Entry(0, ' '), Entry(1, AutoHotKey, "NEXT")});
  WriteMenu(t, "NEXT", "Next :", {Entry(3, 'Q')});
  At(t, "Next :", "<ESC>");
  EXPECT_EQ(Walk(t, 0, "START"), 0);
  EXPECT_TRUE(t.console.Done());
}

TEST(BbsWalk, ACycleOfAutomaticEntriesStopsOrIsLeftWithEsc) {
  DemoApp t;
  WriteMenu(t, "PING", "Ping :", {Entry(1, AutoHotKey, "PONG")});
  WriteMenu(t, "PONG", "Pong :", {Entry(1, AutoHotKey, "PING")});
  t.console.Then([&] {
    EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, "50 automatic menu commands in a row without a key"));
  });
  t.console.Enter();
  EXPECT_EQ(Walk(t, 0, "PING"), 0);
  EXPECT_TRUE(t.console.Done());

  DemoApp u;
  WriteMenu(u, "PING", "Ping :", {Entry(1, AutoHotKey, "PONG")});
  WriteMenu(u, "PONG", "Pong :", {Entry(1, AutoHotKey, "PING")});
  u.console.Esc();
  EXPECT_EQ(Walk(u, 0, "PING"), 0);
  EXPECT_TRUE(u.console.Done());
  EXPECT_FALSE(testing_support::ScreenHas(u.kit.screen, "50 automatic"));
}

TEST(BbsWalk, AMissingFirstMenuShowsNothing) {
  DemoApp t;
  const kit::Screen before = t.kit.screen;
  EXPECT_EQ(Walk(t, 0, "NOSUCH"), 0);  // no key read: the script is empty
  EXPECT_TRUE(t.kit.screen.Cells() == before.Cells());
}

// The walk has a document of its own: the menu being edited comes back
// whole, whatever was answered to the save question.
TEST(BbsWalk, TheEditedMenuIsNeverLost) {
  for (const std::string answer : {"N", "Y"}) {
    DemoApp t;
    App& app = t.app;
    app.bbs = Bbs;
    app.settings.firstMenu = "TOP";
    app.openMenu.SetFileName("INFO.MNU");
    ASSERT_EQ(ReadCurrentMenu(app, "INFO.MNU"), 0);
    testing_support::EditMenu(app.openMenu, [](MenuDocument& edited, TextScreen& editedText) {
      edited.Entry(2).data = "CHANGED";
      editedText.Line(3).text = "a changed line";
    });
    app.grid.currentRow = 3;
    MenuDocument expected = app.openMenu.Document();
    bool expectSaved = false;
    const TextScreen textScreen = app.openMenu.Text();

    t.console.Enter();      // the level
    t.console.Type(answer);  // "Save menu INFO.MNU (Y/N)"
    At(t, Top, "i");
    At(t, Info, "<ESC>");
    SimulateBbsCommand(app, CommandCode::SimulateBbsAnsi);
    EXPECT_TRUE(t.console.Done()) << answer;

    if (answer == "Y") {
      TextToMenu(expected, textScreen);  // what saving does to the entries
      expectSaved = true;
      MenuDocument written;
      ASSERT_EQ(ReadMenuFile(t.drives, "C:\\RA\\MENUS\\INFO.MNU", written), 0);
      EXPECT_EQ(written.Entry(2).data, "CHANGED");
    }
    EXPECT_EQ(app.openMenu.Saved(), expectSaved) << answer;
    EXPECT_TRUE(app.openMenu.Document().header == expected.header) << answer;
    EXPECT_EQ(app.openMenu.Document().entryCount, expected.entryCount) << answer;
    for (int k = 1; k <= MaxEntries; ++k) EXPECT_TRUE(app.openMenu.Document().Entry(k) == expected.Entry(k)) << answer << " " << k;
    EXPECT_EQ(app.openMenu.Document().fileName, "INFO.MNU");
    EXPECT_TRUE(app.openMenu.Text().lines == textScreen.lines) << answer;
    EXPECT_EQ(app.grid.currentRow, 3);
  }
}
