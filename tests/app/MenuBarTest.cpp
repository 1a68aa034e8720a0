/*
 * Drives the menu bar with scripted keys and checks the command code it returns, what it draws and
 * whether each code has a handler. BuildMenuBar comes first, and the keys are queued before
 * RunMenuBar, which returns only when a command is chosen or the bar is left. Choosing does not
 * carry a command out: the code goes to DispatchCommand, which may change the settings and,
 * through them, the labels of the same bar. The security level question is tested here too, apart
 * from the bar.
 */
#include <gtest/gtest.h>

#include "app/Dispatch.h"
#include "app/MenuBar.h"
#include "app/SecurityLevel.h"
#include "support/BareApp.h"
#include "support/ScreenChecks.h"

using namespace kestrel;
using testing_support::BareApp;
using testing_support::LabelOf;

namespace {

bool ScreenHas(BareApp& t, const std::string& text) { return testing_support::ScreenHas(t.Screen(), text); }

}  // namespace

// Esc closes one level at a time and gives Edit only from the bar itself. After Enter, C and Esc
// just the Copy list is closed, so Q still picks Quit in File's list. Alt keys give their command
// from the bar and from an open list alike.
TEST(MenuBar, EndingKeysFromAnyLevel) {
  struct Case {
    std::vector<kit::Key> keys;
    CommandCode expected;
  };
  const kit::Key enter = kit::Char(kit::ch::Enter), esc = kit::Char(kit::ch::Esc), down = kit::Ext(kit::scan::Down);
  const std::vector<Case> cases = {
      {{esc}, CommandCode::Edit},                                           // on the bar
      {{enter, esc, esc}, CommandCode::Edit},                               // File's list, then the bar
      {{enter, kit::Char('C'), esc, esc, esc}, CommandCode::Edit},          // one level per Esc
      {{enter, esc, kit::Char('G'), kit::Char('S'), kit::Char('G')}, CommandCode::ReplaceGo},  // the bar stays
      {{enter, kit::Char('C'), esc, kit::Char('Q')}, CommandCode::Quit},    // back in File's list
      {{kit::Ext(kit::scan::End), esc}, CommandCode::Edit},                 // highlight on "Setup  "
      {{enter, kit::Char('C'), kit::Ext(kit::scan::AltX)}, CommandCode::Quit},
      {{enter, kit::Ext(kit::scan::AltJ)}, CommandCode::OsShell},
      {{kit::Ext(kit::scan::AltX)}, CommandCode::Quit},
      {{enter, kit::Char('Q')}, CommandCode::Quit},                         // File, Quit
      {{enter, kit::Char('C'), kit::Char('T')}, CommandCode::CopyTextFile},         // File, Copy, Text file
      {{kit::Ext(kit::scan::End), enter}, CommandCode::Setup},               // Setup
      {{kit::Ext(kit::scan::Right), enter, down, enter}, CommandCode::DataReplace}, // Commands, Data replace
  };
  // Each case gets its own app, because a bar left on the screen would carry over into the next
  // run.
  for (size_t i = 0; i < cases.size(); ++i) {
    BareApp t;
    BuildMenuBar(*t.app);
    for (kit::Key k : cases[i].keys) t.console.Key(k);
    EXPECT_EQ(RunMenuBar(*t.app), cases[i].expected) << "case " << i;
    // The bar is taken down only when it is left for editing; after any other code it stays up
    // while the command runs.
    EXPECT_EQ(t.app->menuBar.Shown(), cases[i].expected != CommandCode::Edit) << "case " << i;
  }
}

TEST(MenuBar, BarLabelsAndHelpLine) {
  BareApp t;
  BuildMenuBar(*t.app);
  t.console.Then([&] {
    for (const char* label : {"File", "Commands", "Text", "Prompt", "Global", "Dump", "Setup"})
      EXPECT_NE(t.Row(3).find(label), std::string::npos) << label;
    EXPECT_NE(t.Row(1).find("Menu files related functions"), std::string::npos);
    EXPECT_EQ(t.Screen().Get(2, 2).attr, 0x17);  // the bar's frame
  });
  // File is the current item at the start, so Enter alone opens its list, and the help line
  // changes to that of the list's first item.
  t.console.Enter().Then([&] {
    for (const char* label : {"Load", "View text", "New", "Save", "Write to", "Directory", "Copy",
                              "Rename", "Os shell", "Quit"})
      EXPECT_TRUE(ScreenHas(t, label)) << label;
    EXPECT_NE(t.Row(1).find("Load another menu"), std::string::npos);
  });
  t.console.Esc().Esc();  // the list, then the bar
  EXPECT_EQ(RunMenuBar(*t.app), CommandCode::Edit);
}

TEST(MenuBar, SwitchItemsShowTheirStateAfterEachFlip) {
  BareApp t;
  BuildMenuBar(*t.app);
  // Writes the current settings into the labels once; after that each flip renews its own label.
  RelabelSwitchItems(*t.app);
  // The state is set flush right in 16 characters, so ON has one more blank before it than OFF and
  // the label keeps its width.
  EXPECT_EQ(LabelOf(t.app->menuBar, 204), "BackUp       OFF");
  SwitchBackup(*t.app);
  EXPECT_TRUE(t.app->settings.backupMode);
  EXPECT_EQ(LabelOf(t.app->menuBar, 204), "BackUp        ON");
  SwitchBackup(*t.app);
  EXPECT_EQ(LabelOf(t.app->menuBar, 204), "BackUp       OFF");
  SwitchManual(*t.app);
  EXPECT_TRUE(t.app->settings.manualMode);
  EXPECT_EQ(LabelOf(t.app->menuBar, 205), "Manual        ON");
}

TEST(MenuBar, ChoosingTheSwitchRelabelsTheOpenList) {
  BareApp t;
  BuildMenuBar(*t.app);
  RelabelSwitchItems(*t.app);
  // Global is the fifth bar item; BackUp the fourth of its list.
  t.console.Ext(kit::scan::Right).Ext(kit::scan::Right).Ext(kit::scan::Right).Ext(kit::scan::Right);
  t.console.Enter().Type("B");
  CommandCode code = RunMenuBar(*t.app);
  // So far nothing is switched: the setting changes in the dispatch that follows.
  ASSERT_EQ(code, CommandCode::SwitchBackup);
  DispatchCommand(*t.app, code);
  // The list is still on the screen after the choice, so the flip has to redraw the label there as
  // well as store it.
  EXPECT_TRUE(ScreenHas(t, "BackUp        ON"));
  EXPECT_FALSE(ScreenHas(t, "BackUp       OFF"));
}

TEST(SecurityLevel, RefusesLevelsAbove64000AndEscKeepsTheLevel) {
  BareApp t;
  t.app->state.simulationLevel = 100;
  t.console.Then([&] {
    EXPECT_TRUE(ScreenHas(t, " Sec. Level "));
    EXPECT_EQ(t.Text(39, 9, 1), "╔");
  });
  // One above the limit: Enter does not close the question, and the Esc that follows makes the
  // call return false with the level still 100.
  t.console.Type("64001\r").Then([&] { EXPECT_TRUE(ScreenHas(t, " Sec. Level ")); });  // still open
  t.console.Esc();
  EXPECT_FALSE(AskSecurityLevel(*t.app, CommandCode::SimulateTextAnsi));
  EXPECT_EQ(t.app->state.simulationLevel, 100);

  t.console.Type("500\r");
  EXPECT_TRUE(AskSecurityLevel(*t.app, CommandCode::SimulateBbsAnsi));
  EXPECT_EQ(t.app->state.simulationLevel, 500);
}

TEST(MenuBar, LayoutAndColoursOfTheBarAndAList) {
  BareApp t;
  BuildMenuBar(*t.app);
  t.console.Then([&] {
    struct BarLabel {
      const char* label;
      int column;
    };
    // The two blanks after Setup belong to its label and are compared with it.
    for (BarLabel b : {BarLabel{"File", 4}, {"Commands", 13}, {"Text", 26}, {"Prompt", 35},
                       {"Global", 47}, {"Dump", 56}, {"Setup  ", 66}})
      EXPECT_EQ(t.Text(b.column, 3, static_cast<int>(std::string(b.label).size())), b.label) << b.label;
    EXPECT_EQ(t.Text(2, 2, 1), "╔");
    EXPECT_EQ(t.Text(77, 4, 1), "╝");
    // The high digit of an attribute is the background and the low one the text: 0x5E is yellow on
    // magenta, 0x1E yellow on blue and 0x1B light cyan on blue.
    EXPECT_EQ(t.Screen().Get(4, 3).attr, 0x5E);   // the current item
    EXPECT_EQ(t.Screen().Get(13, 3).attr, 0x1E);  // a highlighted letter
    EXPECT_EQ(t.Screen().Get(14, 3).attr, 0x1B);  // the body
    EXPECT_EQ(t.Screen().Get(1, 1).attr, 0x0F);   // the help line
  });
  t.console.Enter().Then([&] {
    // File's list hangs from the bar's lower edge at column 3.
    EXPECT_EQ(t.Text(3, 4, 1), "╤");
    // Ten items fill rows 5 to 14, between the bar's lower edge on row 4 and the list's own on row
    // 15.
    EXPECT_EQ(t.Text(5, 5, 4), "Load");
    EXPECT_EQ(t.Text(5, 14, 4), "Quit");
    EXPECT_EQ(t.Text(3, 15, 1), "╘");
    EXPECT_EQ(t.Screen().Get(5, 5).attr, 0x5E);
    EXPECT_EQ(t.Screen().Get(5, 6).attr, 0x1E);
    EXPECT_EQ(t.Screen().Get(6, 6).attr, 0x1B);
  });
  t.console.Esc().Esc();
  RunMenuBar(*t.app);
}

TEST(Dispatch, EveryCodeOfTheMenuBarReachesAHandler) {
  BareApp t;
  BuildMenuBar(*t.app);
  const kit::PullDownMenu& menu = t.app->menuBar;
  int leaves = 0;
  for (int level = 0; level < menu.LevelCount(); ++level)
    for (const kit::MenuItem& item : menu.Level(level).items) {
      // An item that opens a submenu runs no command itself, and code 0 stands for no command, so
      // neither needs a handler.
      if (item.code == 0 || item.submenu >= 0) continue;
      ++leaves;
      EXPECT_TRUE(IsKnownCommand(static_cast<CommandCode>(item.code))) << item.label << " " << item.code;
    }
  // Guards the loop: with an empty menu it would check nothing and still pass.
  EXPECT_GT(leaves, 40);
  for (CommandCode key : {CommandCode::OsShell, CommandCode::Edit, CommandCode::Quit}) EXPECT_TRUE(IsKnownCommand(key));
  // The refusals matter as much: if IsKnownCommand accepted every number, the loop above would
  // prove nothing.
  for (CommandCode none : {CommandCode::None, CommandCode::SearchReplaceMenu, CommandCode::AddEntryMenu,
                           CommandCode::DeleteEntryMenu, static_cast<CommandCode>(7)})
    EXPECT_FALSE(IsKnownCommand(none));
}
