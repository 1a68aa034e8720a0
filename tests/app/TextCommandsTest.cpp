// The Text and Prompt menus' commands started from the menu bar of a
// running Kestrel on the demo BBS.
#include <gtest/gtest.h>

#include "app/App.h"
#include "menu/MenuRecord.h"
#include "support/BbsApp.h"
#include "support/KeyScript.h"
#include "support/ScreenChecks.h"

namespace kestrel {
namespace {

using testing_support::BbsApp;

MenuEntry EntryOfRecord(const std::vector<uint8_t>& bytes, int record) {
  return DecodeEntry(std::span<const uint8_t, RecordSize>(bytes.data() + RecordSize * record, RecordSize));
}

MenuHeader HeaderOf(const std::vector<uint8_t>& bytes) {
  return DecodeHeader(std::span<const uint8_t, RecordSize>(bytes.data(), RecordSize));
}

TEST(TextCommands, ALineTypedInTheEditorReachesTheSavedMenu) {
  BbsApp t;
  testing_support::ScriptKeys(t.console, "<ESC>tt");  // from the grid to the bar
  t.console.Ext(kit::scan::CtrlEnd);
  testing_support::ScriptKeys(t.console, "^Hi^ ");
  t.console.Ext(kit::scan::F1);
  testing_support::ScriptKeys(t.console, "<ALT-C><R><CR><ESC>");
  t.console.Ext(kit::scan::AltX).Then([&] {
    EXPECT_TRUE(testing_support::ScreenHas(t.kit->screen, "Save menu TOP.MNU (Y/N)"));
  });
  t.console.Type("y");
  EXPECT_EQ(t.Run(), 0);
  EXPECT_TRUE(t.console.Done());

  std::vector<uint8_t> bytes = t.ReadBytes(t.menus / "TOP.MNU");
  ASSERT_EQ(bytes.size(), 11u * RecordSize);  // the header, nine commands, the new line
  MenuEntry line = EntryOfRecord(bytes, 10);
  EXPECT_EQ(line.display, "^Hi^ \xDA");
  EXPECT_EQ(line.foreground, 8);
  EXPECT_EQ(line.background, 0);
  EXPECT_EQ(line.type, EmptySlotType);
  EXPECT_EQ(EntryOfRecord(bytes, 9).display, "  ^G^  Goodbye (log off)");
}

// The preview shows what a caller of each level sees: the sysop's line only
// from level 100 on.
TEST(TextCommands, ThePreviewAtTwoLevelsShowsDifferentEntries) {
  BbsApp t;
  bool seenLow = false, seenHigh = false;
  testing_support::ScriptKeys(t.console, "<ESC>tt<ALT-S>");
  t.console.Type("\x19" "50\r").Then([&] {
    seenLow = true;
    EXPECT_TRUE(testing_support::ScreenHas(t.kit->screen, "P  Page the sysop"));
    EXPECT_FALSE(testing_support::ScreenHas(t.kit->screen, "S  Sysop menu"));
  });
  // The prompt takes the last of the keys waiting: one key, then a pause.
  t.console.Type("x").Then([] {});
  testing_support::ScriptKeys(t.console, "<ALT-S>");
  t.console.Type("\x19" "100\r").Then([&] {
    seenHigh = true;
    EXPECT_TRUE(testing_support::ScreenHas(t.kit->screen, "S  Sysop menu"));
  });
  t.console.Type("x").Then([] {}).Esc().Ext(kit::scan::AltX).Type("n");
  EXPECT_EQ(t.Run(), 0);
  EXPECT_TRUE(seenLow && seenHigh);
}

TEST(TextCommands, ThePromptAndItsColoursGoIntoTheHeader) {
  BbsApp t;
  testing_support::ScriptKeys(t.console, "<ESC>plPick : <CR>pc<R><D><CR>");
  t.console.Ext(kit::scan::AltX);
  t.console.Type("y");
  EXPECT_EQ(t.Run(), 0);
  MenuHeader header = HeaderOf(t.ReadBytes(t.menus / "TOP.MNU"));
  EXPECT_EQ(header.prompt, "Pick : ");
  EXPECT_EQ(header.promptForeground, 15);  // from 14 on 0
  EXPECT_EQ(header.promptBackground, 1);
}

TEST(TextCommands, ClearTextLeavesAMenuThatAsksToBeSaved) {
  BbsApp t;
  testing_support::ScriptKeys(t.console, "<ESC>tcy");
  t.console.Then([&] {
    EXPECT_EQ(LastUsedLine(t.app->openMenu.Text()), 1);
    EXPECT_EQ(t.app->openMenu.Text().Line(2).text, "");
    EXPECT_FALSE(t.app->openMenu.Saved());
  });
  t.console.Ext(kit::scan::AltX);
  t.console.Type("n");
  EXPECT_EQ(t.Run(), 0);
  EXPECT_TRUE(t.console.Done());
}

}  // namespace
}  // namespace kestrel
