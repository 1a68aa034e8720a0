// The Global menu's commands through the program's own handler, on the
// demo BBS: the save question, the run screen, the questions before a
// run, the summary, and the menu in the editor afterwards.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/App.h"
#include "app/CurrentMenu.h"
#include "app/GlobalCommands.h"
#include "app/MenuBar.h"
#include "menu/TypePicker.h"
#include "support/DemoApp.h"
#include "support/MenuEdits.h"
#include "support/KeyScript.h"
#include "support/MenuBytes.h"
#include "support/ScreenChecks.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using testing_support::ScreenHas;
using testing_support::ScriptKeys;

// Gives each test a fresh demo BBS with TOP.MNU open in the editor and a copy of the bytes of its
// five menus. A test sets the patterns in app.global, queues its keys with ScriptKeys and calls
// RunGlobalCommand, which uses them up: the save question if there are unsaved edits, the start
// prompt, any questions of the run, and a key to close the summary. The function given to
// ScriptKeys runs where <CHECK> stands among the keys. Unchanged then compares the files with the
// copies.
class GlobalCommandTest : public ::testing::Test {
 protected:
  // The menu path has to be set before TOP.MNU is read from it. The copies in before are taken
  // last, and the assertion ahead of them ends the set-up if the menu can't be read.
  void SetUp() override {
    app.bbs.menuPath = "C:\\RA\\MENUS";
    BuildMenuBar(app);
    BuildTypePicker(app.typePicker);
    InitGlobalOperations(app);
    app.openMenu.SetFileName("TOP.MNU");
    ASSERT_EQ(ReadCurrentMenu(app, "TOP.MNU"), 0);
    for (const char* name : {"TOP.MNU", "FILES.MNU", "INFO.MNU", "MESSAGES.MNU", "SYSOP.MNU"})
      before[name] = Bytes(name);
  }

  std::vector<uint8_t> Bytes(const std::string& name) { return demo.bbs.ReadBytes(demo.bbs.menus / name); }
  // Meant for the five names stored by SetUp: for another name, before[name] would add an empty
  // entry and compare the file with that.
  bool Unchanged(const std::string& name) { return Bytes(name) == before[name]; }
  void Replace(const std::string& search, const std::string& with) {
    app.global.replaceSearch.data = search;
    app.global.replaceWith.data = with;
  }
  // Changes the menu in memory without saving it.
  void EditInMemory() {
    // The prompt is a mark to look for afterwards: found in memory, the edit was kept; found in
    // the file, it was saved.
    testing_support::EditMenu(app.openMenu, [&](MenuDocument& edited, TextScreen&) { edited.header.prompt = "Not saved : "; });
  }
  bool Shows(const std::string& text) { return ScreenHas(demo.kit.screen, text); }

  // Has to stand before app and console, which are references into it and are bound in the order
  // of declaration.
  testing_support::DemoApp demo;
  App& app = demo.app;
  testing_support::ScriptedConsole& console = demo.console;
  std::map<std::string, std::vector<uint8_t>> before;
};

TEST_F(GlobalCommandTest, UnsavedEditsStayWhenTheRunLeavesTheMenuFileAlone) {
  // RULES occurs in INFO.MNU but not in TOP.MNU, so the run changes a file other than the one open
  // in the editor.
  Replace("RULES", "RULES2");
  EditInMemory();
  // N to saving; the run; the summary until a key.
  ScriptKeys(console, "n<CHECK>", [&] { EXPECT_TRUE(Shows("Press any key or left mouse button to begin.")); });
  // The first blank starts the run and the last one closes the summary; the check sees the screen
  // in between.
  ScriptKeys(console, " <CHECK> ", [&] {
    EXPECT_TRUE(Shows(" Summary "));
    EXPECT_TRUE(Shows("Menus changed   : 1"));
    EXPECT_TRUE(Shows("INFO.MNU"));
    EXPECT_TRUE(Shows(" INFO     "));  // in the list of modified menus
    // The start prompt went with the start.
    EXPECT_FALSE(Shows("to begin"));
    EXPECT_FALSE(Shows("Press ESC or right mouse button to abort."));
  });
  RunGlobalCommand(app, CommandCode::ReplaceGo);
  EXPECT_TRUE(console.Done());

  EXPECT_FALSE(Unchanged("INFO.MNU"));
  EXPECT_TRUE(Unchanged("TOP.MNU"));
  EXPECT_EQ(app.openMenu.Document().header.prompt, "Not saved : ");
  EXPECT_FALSE(app.openMenu.Saved());
  EXPECT_FALSE(Shows(" Summary "));
  EXPECT_TRUE(Shows(" TOP.MNU "));  // the grid's status line is back
  // The run must leave the program in its home directory again, wherever it worked in the
  // meantime.
  EXPECT_EQ(app.drives.CurrentDirectory(), app.state.homeDirectory);
}

TEST_F(GlobalCommandTest, TheMenuIsReadAgainWhenTheRunChangedItsFile) {
  // TOP.MNU itself has an entry with this data, so the run rewrites the file of the open menu.
  Replace("MESSAGES", "MSGS");
  EditInMemory();
  ScriptKeys(console, "n <CHECK> ", [] {});
  RunGlobalCommand(app, CommandCode::ReplaceGo);

  EXPECT_FALSE(Unchanged("TOP.MNU"));
  // The edit refused at the save question is lost here: the menu in memory no longer matched its
  // file, and the prompt is again the one from the file.
  EXPECT_EQ(app.openMenu.Document().header.prompt, "^Main^ menu, your choice : ");
  EXPECT_TRUE(app.openMenu.Saved());
  bool found = false;
  for (int k = 1; k <= app.openMenu.Document().entryCount; ++k) found = found || app.openMenu.Document().Entry(k).data == "MSGS";
  EXPECT_TRUE(found);
}

TEST_F(GlobalCommandTest, YesToTheSaveQuestionSavesBeforeTheRun) {
  Replace("RULES", "RULES2");
  EditInMemory();
  ScriptKeys(console, "y <CHECK> ", [] {});
  RunGlobalCommand(app, CommandCode::ReplaceGo);
  // The vector returned by Bytes is a temporary that lives until the end of this statement. The
  // span into it is valid only while DecodeHeader runs and must not be kept in a variable of its
  // own.
  MenuHeader saved = DecodeHeader(std::span<const uint8_t, RecordSize>(Bytes("TOP.MNU").data(), RecordSize));
  EXPECT_EQ(saved.prompt, "Not saved : ");
  EXPECT_TRUE(app.openMenu.Saved());
}

TEST_F(GlobalCommandTest, EscAtTheSaveQuestionOrAtTheStartTouchesNothing) {
  Replace("RULES", "RULES2");
  EditInMemory();
  // One Esc is the whole script: it ends the command at the save question, before the run screen
  // and its start prompt.
  ScriptKeys(console, "<ESC>");
  RunGlobalCommand(app, CommandCode::ReplaceGo);
  EXPECT_TRUE(console.Done());

  // Loading marks the menu as saved, so the second command skips the save question and its first
  // key already goes to the start prompt.
  testing_support::LoadMenuAs(app.openMenu, [](MenuDocument&, TextScreen&) {});  // nothing unsaved
  ScriptKeys(console, "<CHECK><ESC>", [&] { EXPECT_TRUE(Shows(" Search & Replace ")); });
  RunGlobalCommand(app, CommandCode::ReplaceGo);  // no summary follows
  EXPECT_TRUE(console.Done());
  for (auto& [name, bytes] : before) EXPECT_TRUE(Unchanged(name)) << name;
  EXPECT_FALSE(Shows("Searching menus"));
}

TEST_F(GlobalCommandTest, APatternThatMatchesEverythingAsksFirst) {
  // The search pattern stays cleared and so fits any entry. The question about it comes after the
  // start key, which is why the script begins with a blank.
  app.global.replaceWith.security = 7;
  ScriptKeys(console, " <CHECK>n", [&] { EXPECT_TRUE(Shows("Every entry matches. Go on (Y/N)")); });
  RunGlobalCommand(app, CommandCode::ReplaceGo);
  for (auto& [name, bytes] : before) EXPECT_TRUE(Unchanged(name)) << name;

  // The same patterns with y: security 7 is now written to all five menus, TOP.MNU among them.
  ScriptKeys(console, " y<CHECK> ", [] {});
  RunGlobalCommand(app, CommandCode::ReplaceGo);
  for (auto& [name, bytes] : before) EXPECT_FALSE(Unchanged(name)) << name;
}

TEST_F(GlobalCommandTest, AddNeedsATypeAndAKeyForItsEntry) {
  EditInMemory();
  // With a type but no hot key the command returns at once. No keys are queued for it, although
  // there is an unsaved edit to ask about.
  app.global.addNew.type = 1;  // no hot key yet: not even the save question
  RunGlobalCommand(app, CommandCode::AddGo);
  EXPECT_TRUE(console.Done());

  app.global.addNew.hotKey = 'Z';
  // The new entry ends up with RULES in place of {!}, the data that addLocate looks for.
  app.global.addNew.data = "{!}";
  app.global.addLocate.data = "RULES";
  ScriptKeys(console, "n <CHECK> ", [] {});
  RunGlobalCommand(app, CommandCode::AddGo);
  std::vector<uint8_t> info = Bytes("INFO.MNU");
  // The file grows by exactly one record, and the new entry is the last one, so it is decoded from
  // the final RecordSize bytes.
  ASSERT_EQ(info.size(), before["INFO.MNU"].size() + RecordSize);
  MenuEntry added = DecodeEntry(std::span<const uint8_t, RecordSize>(info.data() + info.size() - RecordSize, RecordSize));
  EXPECT_EQ(added.data, "RULES");
  EXPECT_EQ(added.hotKey, 'Z');
}

TEST_F(GlobalCommandTest, TheRunScreenOfDeleteHasABlinkingTitle) {
  app.global.deleteSearch.data = "NOWHERE";
  for (CommandCode code : {CommandCode::DeleteGo, CommandCode::ReplaceGo}) {
    bool blinking = code == CommandCode::DeleteGo;
    const char* title = blinking ? " Delete Item " : " Search & Replace ";
    // Esc at the start prompt ends the command before anything is searched; only the screen
    // matters here.
    ScriptKeys(console, "<CHECK><ESC>", [&] {
      const kit::Screen& screen = demo.kit.screen;
      std::string top = screen.RowText(1);
      size_t at = top.find(title);
      // The lambda returns nothing, as ASSERT_NE requires. A failure leaves only the lambda, and
      // the command goes on with the remaining keys.
      ASSERT_NE(at, std::string::npos) << title;
      // The index at counts from 0 and screen columns from 1, and the title opens with a blank, so
      // at + 2 is its first letter. 0xCF is 0x4F with the top bit set, the blink bit of a text
      // attribute.
      EXPECT_EQ(screen.Get(static_cast<int>(at) + 2, 1).attr, blinking ? 0xCF : 0x4F);
      EXPECT_EQ(screen.Get(1, 1).attr, 0x4F);  // the frame in the screen colour
      EXPECT_TRUE(Shows(blinking ? "Search and delete" : " Replace with "));
    });
    RunGlobalCommand(app, code);
  }
}

TEST_F(GlobalCommandTest, ManualModeAsksOnTheFirstMatchOfEachFile) {
  app.settings.manualMode = true;
  app.global.replaceSearch.type = 5;  // the first entry of every demo menu shows its screen
  app.global.replaceWith.security = 5;
  // FILES: y accepts; INFO: n rejects; MESSAGES: Esc, n (go on), y accepts;
  // SYSOP: Esc, y aborts; TOP is never looked at.
  ScriptKeys(console, " <CHECK>y", [&] { EXPECT_TRUE(Shows(" A match in FILES.MNU ")); });
  ScriptKeys(console, "<CHECK>n", [&] { EXPECT_TRUE(Shows(" A match in INFO.MNU ")); });
  // The n answers the abort question and brings back the same match, which the y then accepts. Esc
  // alone neither skips a menu nor ends the run.
  ScriptKeys(console, "<ESC><CHECK>ny", [&] { EXPECT_TRUE(Shows("Abort the global proccess (Y/N) ?")); });
  // The abort keeps what was accepted before it, so the summary still counts FILES and MESSAGES.
  ScriptKeys(console, "<ESC>y<CHECK> ", [&] {
    EXPECT_TRUE(Shows("The run was aborted"));
    EXPECT_TRUE(Shows("Menus changed   : 2"));
  });
  RunGlobalCommand(app, CommandCode::ReplaceGo);
  EXPECT_TRUE(console.Done());
  EXPECT_FALSE(Unchanged("FILES.MNU"));
  EXPECT_TRUE(Unchanged("INFO.MNU"));
  EXPECT_FALSE(Unchanged("MESSAGES.MNU"));
  EXPECT_TRUE(Unchanged("SYSOP.MNU"));
  EXPECT_TRUE(Unchanged("TOP.MNU"));
}

TEST_F(GlobalCommandTest, WildcardsAreKeptUnlessTheFieldIsLeftWithEsc) {
  ScriptKeys(console, "<CHECK>bbs*<CR>", [&] { EXPECT_TRUE(Shows("Menus to search for")); });
  RunGlobalCommand(app, CommandCode::ReplaceUseMenus);
  EXPECT_EQ(app.global.replaceWildcard, "bbs*");
  // Esc drops the typed x and leaves the wildcard of the previous command in place.
  ScriptKeys(console, "x<ESC>");
  RunGlobalCommand(app, CommandCode::ReplaceUseMenus);
  EXPECT_EQ(app.global.replaceWildcard, "bbs*");
  // Enter on the emptied field is accepted, unlike Esc, and touches only the wildcard of Delete;
  // each operation has its own.
  ScriptKeys(console, "<^Y><CR>");
  RunGlobalCommand(app, CommandCode::DeleteUseMenus);
  EXPECT_EQ(app.global.deleteWildcard, "");
  EXPECT_EQ(app.global.addWildcard, "*.MNU");
}

TEST_F(GlobalCommandTest, ClearGivesClearedPatternsAndKeepsTheWildcard) {
  app.global.addLocate.data = "X";
  app.global.addNew.type = 3;
  app.global.addWildcard = "A*";
  app.global.deleteSearch.security = 9;
  // Clearing works for one operation at a time: both patterns of Add go, while the security 9 set
  // for Delete stays until its own command runs.
  RunGlobalCommand(app, CommandCode::AddClear);
  EXPECT_EQ(app.global.addLocate, ClearedPattern());
  EXPECT_EQ(app.global.addNew, ClearedPattern());
  EXPECT_EQ(app.global.addWildcard, "A*");
  EXPECT_EQ(app.global.deleteSearch.security, 9);
  RunGlobalCommand(app, CommandCode::DeleteClear);
  EXPECT_EQ(app.global.deleteSearch, ClearedPattern());
}

}  // namespace
}  // namespace kestrel

namespace kestrel {
namespace {

// The pointer is hidden while the run screen is up and shows again after
// it, whether the run went ahead or not.
TEST(GlobalGo, ThePointerShowsAgainAfterTheRunScreen) {
  struct Case {
    const char* name;
    const char* keys;
  };
  // The second case checks twice, at the start prompt and again at the summary, so the pointer has
  // to stay hidden through the whole run.
  const Case cases[] = {
      {"Esc at the start", "<CHECK><ESC>"},
      {"a run and its summary", "<CHECK> <CHECK> "},
      {"a right click at the start", "<CHECK><RCLICK 40 12>"},
  };
  for (const Case& c : cases) {
    testing_support::TempBbs bbs;
    testing_support::ScriptedConsole console;
    console.mouse = true;
    kit::Kit kit{console};
    dos::Drives drives = bbs.MakeDrives();
    kit::PullDownMenu picker;
    BuildTypePicker(picker);
    GlobalState state;
    InitGlobalOperations(state, false);
    // No menu is meant to hold this data, so the run goes through to its summary without a match.
    state.replaceSearch.data = "NO SUCH DATA";
    // The pointer has to be visible beforehand, or the check after the command would prove nothing
    // about its return.
    kit.mouse.Show();
    ScriptKeys(console, c.keys, [&] { EXPECT_FALSE(kit.mouse.Shown()) << c.name; });
    // Calls the handler directly with its own kit, drives and state, without an App, so there is
    // no open menu and no save question ahead of the start prompt.
    GlobalCommand(GlobalContext{kit, drives, picker, "C:\\RA\\MENUS", {}}, state,
                  GlobalCommandRow{GlobalOperation::Replace, GlobalAction::Go});
    console.DropTrailingReleases();
    EXPECT_TRUE(console.Done()) << c.name;
    EXPECT_TRUE(kit.mouse.Shown()) << c.name;
  }
}

}  // namespace
}  // namespace kestrel
