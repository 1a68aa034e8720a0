/*
 * Runs the program from start to end over a temporary BBS and a scripted console, and checks the
 * exit status, the screen and the files it leaves. A test first queues keys and checks; Run then
 * starts the app and plays them in that order, so a check inside Then sees the program as the keys
 * before it left it. Checks written after Run see the closing screen and the files on disk. A
 * script has to lead to an end, mostly Alt-X, and an unsaved menu needs its question answered as
 * well.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/App.h"
#include "app/CurrentMenu.h"
#include "app/FileCommands.h"
#include "app/Lifecycle.h"
#include "config/BbsFileLayout.h"
#include "dos/Drives.h"
#include "menu/MenuRecord.h"
#include "support/BbsApp.h"
#include "support/MenuEdits.h"
#include "support/ScreenChecks.h"

using namespace kestrel;
using testing_support::BbsApp;
namespace fs = std::filesystem;

namespace {

// Column where the status line's file name starts in the current layout.
int NameColumn(const App& app) { return app.grid.flagsEditMode ? 46 : 32; }

// Reads the screen at the moment of the call: the running program's inside Then, the closing one
// after Run.
bool ScreenHas(const BbsApp& t, const std::string& text) { return testing_support::ScreenHas(t.kit->screen, text); }

// Needs at least RecordSize bytes, since the span is laid over the first record without looking at
// the vector's size.
MenuHeader HeaderOf(const std::vector<uint8_t>& bytes) {
  return DecodeHeader(std::span<const uint8_t, RecordSize>(bytes.data(), RecordSize));
}

}  // namespace

TEST(StartUp, LoadsTheFirstMenuOfTheSettings) {
  BbsApp t;
  t.console.Then([&] {
    EXPECT_EQ(t.app->openMenu.Document().fileName, "TOP.MNU");
    EXPECT_GT(t.app->openMenu.Document().entryCount, 0);
    EXPECT_EQ(t.Text(NameColumn(*t.app), 25, 7), "TOP.MNU");
    // The last three characters: the home directory is held without a closing backslash.
    EXPECT_EQ(t.app->state.homeDirectory.substr(t.app->state.homeDirectory.size() - 3), "\\RA");
  });
  t.console.Ext(kit::scan::AltX);
  EXPECT_EQ(t.Run(), 0);
  EXPECT_FALSE(ScreenHas(t, "Error Code"));
  EXPECT_EQ(t.drives.CurrentDirectory(), t.app->state.homeDirectory);  // back home at the end
}

// Directories given from the home directory, as a sysop may set them.
TEST(StartUp, RelativeBbsDirectoriesHoldTheMenusAndTheSaves) {
  BbsApp t;
  std::vector<uint8_t> config = t.ReadBytes(t.home / "CONFIG.RA");
  // One path without a closing backslash and one with it, so both spellings are covered. They go
  // into the file before Create and StartUp, which work from it.
  PutShortString(config, bbsfile::MenuPathStored, "MENUS");
  PutShortString(config, bbsfile::TextPathStored, "TEXT\\");
  t.WriteBytes(t.home / "CONFIG.RA", config);
  App& app = t.Create();
  // Called directly instead of through Run, so that the test can change the current directory
  // between the load and the save.
  StartUp(app);
  EXPECT_EQ(app.openMenu.Document().fileName, "TOP.MNU");
  EXPECT_GT(app.openMenu.Document().entryCount, 0);
  // The text directory current, as a text command leaves it: a save still
  // goes into the menu directory.
  ASSERT_EQ(ChangeDirectory(app.drives, app.bbs.textPath), 0);
  testing_support::EditMenu(app.openMenu, [&](MenuDocument& edited, TextScreen&) { edited.header.prompt = "Changed : "; });
  ASSERT_TRUE(SaveMenuUnder(app, app.openMenu.Document().fileName));
  // The new prompt shows that the file in the menu directory was rewritten. A bare name resolved
  // against the current directory would have made a TOP.MNU among the texts instead.
  std::vector<uint8_t> saved = t.ReadBytes(t.menus / "TOP.MNU");
  ASSERT_GE(saved.size(), static_cast<size_t>(RecordSize));
  EXPECT_EQ(HeaderOf(saved).prompt, "Changed : ");
  EXPECT_FALSE(fs::exists(t.text / "TOP.MNU"));
}

TEST(StartUp, ACommandLineMenuGetsTheMenuExtension) {
  BbsApp t;
  fs::copy_file(t.menus / "TOP.MNU", t.menus / "MAIN.MNU");
  t.console.Then([&] { EXPECT_EQ(t.app->openMenu.Document().fileName, "MAIN.MNU"); }).Ext(kit::scan::AltX);
  // The extension given is replaced, not added to, and the name is put in capitals: main.txt opens
  // MAIN.MNU.
  EXPECT_EQ(t.Run({"main.txt"}), 0);
}

TEST(StartUp, AMissingMenuGivesTheEmptyUnnamedMenu) {
  BbsApp t;
  t.console.Then([&] {
    EXPECT_EQ(t.app->openMenu.Document().fileName, "NONAME.MNU");
    EXPECT_EQ(t.app->openMenu.Document().entryCount, 0);
    // The empty menu counts as saved, so the Alt-X below ends the program without a question.
    EXPECT_TRUE(t.app->openMenu.Saved());
    EXPECT_EQ(t.Text(1, 25, 1), "└");  // the empty grid under the menu bar
    EXPECT_EQ(t.Text(3, 5, 4), "    ");
  });
  t.console.Ext(kit::scan::AltX);
  EXPECT_EQ(t.Run({"NOSUCH"}), 0);
}

TEST(StartUp, AFirstMenuThatCannotBeReadSaysWhyAndGivesTheEmptyMenu) {
  BbsApp t;
  fs::remove(t.menus / "TOP.MNU");
  // A directory of that name exists but cannot be read as a file. The start therefore reports
  // error 5 and waits for a key, where a menu that is merely missing gives the empty one without a
  // message.
  fs::create_directory(t.menus / "TOP.MNU");
  t.console.Then([&] { EXPECT_TRUE(ScreenHas(t, "TOP.MNU: Error Code : 5 (access denied)")); }).Enter();
  t.console.Then([&] {
    EXPECT_EQ(t.app->openMenu.Document().fileName, "NONAME.MNU");
    EXPECT_EQ(t.app->openMenu.Document().entryCount, 0);
  });
  t.console.Ext(kit::scan::AltX);
  EXPECT_EQ(t.Run(), 0);
}

TEST(QuitTest, SavedMenuEndsWithoutAQuestion) {
  BbsApp t;
  auto before = t.ReadBytes(t.menus / "TOP.MNU");
  t.console.Ext(kit::scan::AltX);
  EXPECT_EQ(t.Run(), 0);
  EXPECT_TRUE(t.console.Done());
  EXPECT_EQ(t.ReadBytes(t.menus / "TOP.MNU"), before);
}

TEST(QuitTest, EscStaysAndNEndsWithoutWriting) {
  BbsApp t;
  auto before = t.ReadBytes(t.menus / "TOP.MNU");
  // The edit has to wait for its place in the script, because the menu is loaded only once Run is
  // under way.
  t.console.Then([&] {
    testing_support::EditMenu(t.app->openMenu, [&](MenuDocument& edited, TextScreen&) { edited.header.prompt = "Changed : "; });
  });
  t.console.Ext(kit::scan::AltX).Then([&] {
    EXPECT_TRUE(ScreenHas(t, "Save menu TOP.MNU (Y/N)"));
  });
  t.console.Esc().Then([&] { EXPECT_FALSE(ScreenHas(t, "Save menu")); });
  // Esc left the menu unsaved, so the second Alt-X asks again; only the n gives the change up.
  t.console.Ext(kit::scan::AltX).Type("n");
  EXPECT_EQ(t.Run(), 0);
  EXPECT_EQ(t.ReadBytes(t.menus / "TOP.MNU"), before);
}

TEST(QuitTest, YesWritesANamedMenu) {
  BbsApp t;
  t.console.Then([&] {
    testing_support::EditMenu(t.app->openMenu, [&](MenuDocument& edited, TextScreen&) { edited.header.prompt = "Changed : "; });
  });
  // A capital Y here and a small y in the tests below: both are taken as yes.
  t.console.Ext(kit::scan::AltX).Type("Y");
  EXPECT_EQ(t.Run(), 0);
  EXPECT_EQ(HeaderOf(t.ReadBytes(t.menus / "TOP.MNU")).prompt, "Changed : ");
}

TEST(QuitTest, YesAsksANameForAnUnnamedMenu) {
  BbsApp t;
  // An edit that changes nothing still leaves the menu unsaved, which is all the question needs.
  t.console.Then([&] { testing_support::EditMenu(t.app->openMenu, [](MenuDocument&, TextScreen&) {}); });
  t.console.Ext(kit::scan::AltX).Type("y").Then([&] {
    EXPECT_TRUE(ScreenHas(t, " Save Name "));
    EXPECT_TRUE(ScreenHas(t, "NONAME.MNU"));
  });
  // What is typed replaces the suggested NONAME.MNU, and newmenu becomes NEWMENU.MNU.
  t.console.Type("newmenu\r");
  EXPECT_EQ(t.Run({"NOSUCH"}), 0);
  auto bytes = t.ReadBytes(t.menus / "NEWMENU.MNU");
  ASSERT_EQ(bytes.size(), 2u * RecordSize);  // the header and one free entry
  EXPECT_EQ(HeaderOf(bytes).prompt, "Command : ");
}

TEST(QuitTest, EscAtTheNameStaysAndWritesNothing) {
  BbsApp t;
  t.console.Then([&] { testing_support::EditMenu(t.app->openMenu, [](MenuDocument&, TextScreen&) {}); });
  t.console.Ext(kit::scan::AltX).Type("y").Esc();
  t.console.Then([&] { EXPECT_FALSE(t.app->openMenu.Saved()); });
  // Giving up the name also gives up quitting, so the script has to quit a second time and decline
  // the save.
  t.console.Ext(kit::scan::AltX).Type("n");
  EXPECT_EQ(t.Run({"NOSUCH"}), 0);
  EXPECT_FALSE(fs::exists(t.menus / "NONAME.MNU"));
  EXPECT_FALSE(fs::exists(t.menus / "NEWMENU.MNU"));
}

TEST(QuitTest, AFailedSaveKeepsTheMenuAndStays) {
  BbsApp t;
  t.console.Then([&] { testing_support::EditMenu(t.app->openMenu, [](MenuDocument&, TextScreen&) {}); });
  // The directory does not exist, so the write fails with error 3. The next key only clears the
  // message: the program goes on with the menu still unsaved.
  t.console.Ext(kit::scan::AltX).Type("y").Type("NODIR\\X\r").Then([&] {
    EXPECT_TRUE(ScreenHas(t, "NODIR\\X.MNU: Error Code : 3 (path not found)"));
  });
  t.console.Type(" ").Then([&] {
    EXPECT_FALSE(ScreenHas(t, "Error Code"));
    EXPECT_FALSE(t.app->openMenu.Saved());
  });
  t.console.Ext(kit::scan::AltX).Type("n");
  EXPECT_EQ(t.Run({"NOSUCH"}), 0);
}

TEST(FirstTimeSetup, EscEndsWithStatus0AndWritesNothing) {
  BbsApp t;
  // Without its settings file the program opens SetUp before any menu is loaded.
  fs::remove(t.home / "KESTREL.CTL");
  t.console.Then([&] {
    EXPECT_TRUE(ScreenHas(t, " SetUp "));
    EXPECT_TRUE(ScreenHas(t, "ASCII Editor  :  "));
    EXPECT_TRUE(ScreenHas(t, "Use Flags Edit Mode as default ?  "));
  });
  t.console.Esc();
  EXPECT_EQ(t.Run(), 0);
  EXPECT_FALSE(fs::exists(t.home / "KESTREL.CTL"));
  EXPECT_FALSE(ScreenHas(t, "Error Code"));
}

TEST(FirstTimeSetup, CompletedWritesTheSettingsRecord) {
  BbsApp t;
  fs::remove(t.home / "KESTREL.CTL");
  // Six answers, each closed by Enter. An empty one takes what the field offers: TOP stands in the
  // record below although it is never typed.
  t.console.Type("qedit\r").Type("\r").Type("\r").Type("y\r").Type("\r").Type("n\r");
  t.console.Then([&] {
    EXPECT_FALSE(t.app->grid.flagsEditMode);
    EXPECT_TRUE(t.app->settings.manualMode);
    EXPECT_FALSE(t.app->settings.backupMode);
    EXPECT_EQ(t.app->openMenu.Document().fileName, "TOP.MNU");
  });
  t.console.Ext(kit::scan::AltX);
  EXPECT_EQ(t.Run(), 0);
  auto bytes = t.ReadBytes(t.home / "KESTREL.CTL");
  ASSERT_EQ(bytes.size(), 217u);
  std::vector<uint8_t> expected(217, 0);
  // A string is a length byte followed by its characters: 5 at 67, then qedit at 68 to 72. The
  // next length bytes follow 67 bytes apart, at 134 (an empty string) and 201 (TOP). Bytes not set
  // here must be zero.
  expected[67] = 5;
  std::string qedit = "qedit";  // as typed
  std::copy(qedit.begin(), qedit.end(), expected.begin() + 68);
  expected[134] = 0;
  expected[201] = 3;
  expected[202] = 'T';
  expected[203] = 'O';
  expected[204] = 'P';
  // A single Y among the three letters, as a single y was typed.
  expected[210] = 'N';
  expected[211] = 'N';
  expected[212] = 'Y';
  EXPECT_EQ(bytes, expected);
}

TEST(MissingBbsFiles, EndKestrelWithTheirMessages) {
  struct Case {
    const char* file;
    const char* message;
  };
  for (Case c : {Case{"CONFIG.RA", "CONFIG file could not be found.Please read documentation."},
                 {"MESSAGES.RA", "MESSAGES.RA file could not be found.Please read documentation."},
                 {"FILES.RA", "FILES.RA file could not be found.Please read documentation."},
                 {"LIMITS.CTL", "LIMITS.CTL could not be found.Please read documentation."}}) {
    // A new BBS for each case, so that just one file is missing at a time.
    BbsApp t;
    fs::remove(t.home / c.file);
    EXPECT_EQ(t.Run(), 1) << c.file;
    EXPECT_TRUE(ScreenHas(t, c.message)) << c.file;
    EXPECT_EQ(t.Text(1, 22, 14), "Error Code : 1") << c.file;
  }
}

TEST(Failures, AShortConfigFileEndsWithTheReadError) {
  BbsApp t;
  auto bytes = t.ReadBytes(t.home / "CONFIG.RA");
  // The file is still found but ends too early. The status is then the number of the read error,
  // 100, and not the 1 of a missing file.
  bytes.resize(1000);
  t.WriteBytes(t.home / "CONFIG.RA", bytes);
  EXPECT_EQ(t.Run(), 100);
  // The number with its meaning, then the file it concerns.
  EXPECT_EQ(t.Text(1, 22, 34), "Error Code : 100 (disk read error)");
  EXPECT_EQ(t.Text(1, 23, 45), "CONFIG.RA: Error Code : 100 (disk read error)");
  EXPECT_EQ(t.kit->screen.Get(1, 22).attr, 0x07);  // in the closing screen's colours
}

TEST(QuitTest, AltXInsideASubmenuQuitsThroughTheQuestion) {
  BbsApp t;
  // Without this edit Alt-X would end the program at once and there would be no question to see.
  t.console.Then([&] { testing_support::EditMenu(t.app->openMenu, [](MenuDocument&, TextScreen&) {}); });
  // Out of the grid to the bar, File, then Copy's submenu, then Alt-X.
  t.console.Esc().Enter().Type("C").Ext(kit::scan::AltX).Then([&] {
    EXPECT_TRUE(ScreenHas(t, "Save menu TOP.MNU (Y/N)"));
  });
  t.console.Type("N");
  EXPECT_EQ(t.Run(), 0);
}

TEST(LoadMenu, FromTheGridWritesTheStatusLineInTheColoursSet) {
  BbsApp t;
  t.console.Then([&] {
    App& app = *t.app;
    // Called while the grid waits for a key. The name is completed as on the command line:
    // messages opens MESSAGES.MNU.
    ASSERT_TRUE(LoadMenu(app, false, "messages"));
    EXPECT_EQ(app.openMenu.Document().fileName, "MESSAGES.MNU");
    EXPECT_EQ(app.openMenu.Document().previousFileName, "TOP.MNU");
    int name = NameColumn(app);
    EXPECT_EQ(t.Text(name, 25, 12), "MESSAGES.MNU");
    EXPECT_EQ(app.kit.screen.Get(name, 25).attr, 0x0F);
    // A failed load keeps the open menu, unlike the start, where a missing menu gives NONAME.MNU.
    EXPECT_FALSE(LoadMenu(app, false, "NOSUCH"));
    EXPECT_EQ(app.openMenu.Document().fileName, "MESSAGES.MNU");
  });
  t.console.Ext(kit::scan::AltX);
  EXPECT_EQ(t.Run(), 0);
}
