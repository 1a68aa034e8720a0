/*
 * Feeds scripted keystrokes to the setup dialog and checks what reaches the settings in memory,
 * the KESTREL.CTL record on disk and the screen. Keys and callbacks are queued on the demo console
 * before RunSetupDialog is called, which then consumes them in order, so a callback sees the
 * screen as it stands between two keys. The dialog walks through six fields (ASCII editor, ANSI
 * editor, first menu and three Y/N flags), and each takes one Enter, so a script needs six to
 * complete it.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "app/Dispatch.h"
#include "app/MenuBar.h"
#include "config/SettingsFile.h"
#include "app/Configuration.h"
#include "config/SetupDialog.h"
#include "kit/Cp437.h"
#include "support/DemoApp.h"
#include "support/ScreenChecks.h"

using namespace kestrel;
using testing_support::DemoApp;

namespace {

struct SetupFixture : DemoApp {
  SetupFixture() {
    BuildMenuBar(app);
    ReadConfiguration(app);
  }
  // The length counts screen cells, not bytes: one cell holding ╔ comes back as three bytes of
  // UTF-8.
  std::string Text(int col, int row, int length) { return kit::Cp437ToUtf8(kit.screen.Text(col, row, length)); }
  std::string LabelOf(int code) { return testing_support::LabelOf(app.menuBar, code); }
};

}  // namespace

TEST(SetupDialog, AFirstMenuTypedWithAnExtensionIsStoredWithout) {
  SetupFixture t;
  t.console.Type("\r\r").Type("top.mnu\r").Type("\r\r\r");
  RunSetupDialog(t.app, false);
  EXPECT_EQ(t.app.settings.firstMenu, "TOP");
  auto bytes = t.bbs.ReadBytes(t.bbs.home / "KESTREL.CTL");
  // An ASSERT, since the iterators below would run past the end of a shorter record. Strings sit
  // behind a length byte: 3 at offset 201, then TOP at 202 to 204.
  ASSERT_EQ(bytes.size(), 217u);
  EXPECT_EQ(std::string(bytes.begin() + 201, bytes.begin() + 205), "\x03TOP");
}

// The editor commands run on the host, where "vim -n" is not "VIM -N".
TEST(SetupDialog, EditorCommandsKeepTheirCase) {
  SetupFixture t;
  t.console.Type("vim -n\r").Then([&] { EXPECT_EQ(t.Text(31, 10, 7), "vim -n "); });
  t.console.Type("Ansi-Ed --Mode=x\r").Type("\r\r\r\r");
  RunSetupDialog(t.app, false);
  EXPECT_EQ(t.app.settings.asciiEditor, "vim -n");
  EXPECT_EQ(t.app.settings.ansiEditor, "Ansi-Ed --Mode=x");
  auto bytes = t.bbs.ReadBytes(t.bbs.home / "KESTREL.CTL");
  EXPECT_EQ(std::string(bytes.begin() + 67, bytes.begin() + 74), "\x06vim -n");
}

TEST(SetupDialog, ALongEditorCommandStaysWholeAndIsShownCut) {
  SetupFixture t;
  std::string command = "QEDIT /NOBAK " + std::string(47, 'F');  // 60 characters
  t.console.Type(command + "\r").Then([&] {
    // The value area is 37 columns wide, from 31 to 67, so 23 of the 60 characters stay hidden.
    EXPECT_EQ(t.Text(31, 10, 37), command.substr(0, 37));
    EXPECT_EQ(t.Text(68, 10, 2), "  ");  // nothing runs past the value area
    EXPECT_EQ(t.kit.screen.Get(31, 10).attr, 0x0D);
  });
  t.console.Type("\r\r\r\r\r");
  RunSetupDialog(t.app, false);
  EXPECT_EQ(t.app.settings.asciiEditor, command);
  auto bytes = t.bbs.ReadBytes(t.bbs.home / "KESTREL.CTL");
  EXPECT_EQ(bytes[67], 60);
  EXPECT_EQ(std::string(bytes.begin() + 68, bytes.begin() + 128), command);
}

TEST(SetupDialog, ACompletedDialogPutsTheSwitchesBackToTheFile) {
  SetupFixture t;
  bool stored = t.app.settings.backupMode;
  // This moves the switch in memory, not the flag in the file. Six bare Enters then accept the
  // stored flags, and both the switch and its menu label must follow those.
  SwitchBackup(t.app);
  ASSERT_NE(t.app.settings.backupMode, stored);
  t.console.Type("\r\r\r\r\r\r");
  RunSetupDialog(t.app, false);
  EXPECT_EQ(t.app.settings.backupMode, stored);
  EXPECT_EQ(t.LabelOf(204), stored ? "BackUp        ON" : "BackUp       OFF");
}

TEST(SetupDialog, EscLeavesEverythingAsTheFileHasIt) {
  SetupFixture t;
  auto before = t.bbs.ReadBytes(t.bbs.home / "KESTREL.CTL");
  ProgramSettings stored = t.app.settings;
  t.app.settings.manualMode = !stored.manualMode;  // changed by command 205 meanwhile
  // A new ASCII editor, then Esc on the ANSI editor field.
  t.console.Type("JOE\r").Esc();
  RunSetupDialog(t.app, false);
  EXPECT_EQ(t.bbs.ReadBytes(t.bbs.home / "KESTREL.CTL"), before);
  EXPECT_EQ(t.app.settings.asciiEditor, stored.asciiEditor);
  EXPECT_EQ(t.app.settings.firstMenu, stored.firstMenu);
  EXPECT_EQ(t.app.settings.manualMode, stored.manualMode);
  EXPECT_EQ(t.app.settings.manualFlag, stored.manualFlag);
}

// Opened from the menu bar, with a menu perhaps unsaved: a full disk is
// shown and Kestrel goes on with what the file holds.
TEST(SetupDialog, ASettingsFileThatCannotBeWrittenIsShownAndKestrelGoesOn) {
  SetupFixture t;
  auto before = t.bbs.ReadBytes(t.bbs.home / "KESTREL.CTL");
  ProgramSettings stored = t.app.settings;
  ::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, writing past byte 100 of the 217 fails with an error instead of killing
  // the test process. The hard limit stays infinite so that the soft one can be raised again
  // below.
  struct rlimit limit{100, RLIM_INFINITY};  // less than the record
  ::setrlimit(RLIMIT_FSIZE, &limit);
  t.console.Type("JOE\r\r\r\r\r\r").Then([&] {
    EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, "KESTREL.CTL: Error Code : 101 (disk write error)"));
  });
  // Dismisses the error message; the six Enters before it were used up by the fields.
  t.console.Enter();
  EXPECT_NO_THROW(RunSetupDialog(t.app, false));
  limit.rlim_cur = RLIM_INFINITY;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_EQ(t.bbs.ReadBytes(t.bbs.home / "KESTREL.CTL"), before);
  EXPECT_EQ(t.app.settings.asciiEditor, stored.asciiEditor);
}

TEST(SetupDialog, YesNoFieldsTakeOnlyYAndN) {
  SetupFixture t;
  // Three Enters pass the text fields. Of "xyq" only the y is taken, and the n is stored as a
  // capital N.
  t.console.Type("\r\r\r").Type("xyq\r").Type("n\r").Type("Y\r");
  RunSetupDialog(t.app, false);
  EXPECT_EQ(t.app.settings.manualFlag, 'Y');
  EXPECT_EQ(t.app.settings.backupFlag, 'N');
  EXPECT_EQ(t.app.settings.flagsEditFlag, 'Y');
  EXPECT_TRUE(t.app.settings.manualMode);
  EXPECT_TRUE(t.app.grid.flagsEditMode);
}

TEST(SetupDialog, WindowLabelsAndColours) {
  SetupFixture t;
  // Copied before the dialog draws, to check that closing it restores the screen underneath.
  kit::Screen before = t.kit.screen;
  t.console.Then([&] {
    EXPECT_EQ(t.Text(11, 8, 1), "╔");
    EXPECT_EQ(t.Text(70, 19, 1), "╝");
    EXPECT_EQ(t.kit.screen.Get(11, 8).attr, 0x0E);
    EXPECT_NE(t.Text(11, 8, 60).find(" SetUp "), std::string::npos);
    EXPECT_EQ(t.Text(14, 13, 34), "Turn on MANUAL flag on startup  ? ");
    EXPECT_EQ(t.kit.screen.Get(14, 13).attr, 0x0F);
    EXPECT_EQ(t.kit.screen.Get(31, 10).attr, 0x1F);  // the field being edited
    EXPECT_EQ(t.kit.screen.Get(48, 13).attr, 0x0D);
  });
  t.console.Esc();
  RunSetupDialog(t.app, false);
  EXPECT_EQ(t.kit.screen.Cells(), before.Cells());
}
