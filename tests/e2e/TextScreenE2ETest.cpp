// The text screen through a real terminal: typed in the editor, saved
// with the menu, exported as a colour file.
#include <gtest/gtest.h>

#include "dos/Drives.h"
#include "menu/MenuRecord.h"
#include "support/TempBbs.h"
#include "support/Tmux.h"
#include "menu/MenuText.h"
#include "text/TextFileCommands.h"
#include "ui/FileSelector.h"

namespace kestrel {
namespace {

using testing_support::Tmux;

TEST(TextScreenE2E, ALineTypedInTheEditorIsSavedWithTheMenuAndExportedInColour) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrelAtBar({}, bbs.home.string())) << tmux.Capture();

  // Text, Text Edit; below the last line a highlight and two characters
  // of the sets (F1 of set 1, F3 of set 6), then colours 8 on 1.
  tmux.SendKeys({"t"});
  ASSERT_TRUE(tmux.WaitForText("Edit the internal text screen")) << tmux.Capture();
  tmux.SendKeys({"t"});
  ASSERT_TRUE(tmux.WaitForText("F KEYS : ")) << tmux.Capture();
  tmux.SendKeys({"C-End"});
  ASSERT_TRUE(tmux.WaitForText("Y 10")) << tmux.Capture();
  tmux.SendText("Hi ^there^ ");
  tmux.SendKeys({"F1", "M-F6", "F3"});
  ASSERT_TRUE(tmux.WaitForText("10A│Hi ^there^ ┌▓")) << tmux.Capture();
  tmux.SendKeys({"M-c"});
  ASSERT_TRUE(tmux.WaitForText("Choose Line Color")) << tmux.Capture();
  tmux.SendKeys({"Right", "Down", "Enter"});
  // The line the chooser covered comes back whole.
  ASSERT_TRUE(tmux.WaitForText(" 2A│     ^Kestrel demo board^ - main menu")) << tmux.Capture();
  {
    auto cells = tmux.CaptureCells();
    EXPECT_EQ(cells[10][4].glyph, "H");
    EXPECT_EQ(cells[10][4].foreground, 8);  // dark grey
    EXPECT_EQ(cells[10][4].background, 4);  // on blue
    EXPECT_EQ(cells[10][2].glyph, "A");     // a free slot: class A
  }
  tmux.SendKeys({"Escape"});

  // The bar is back on Text Edit: Export text, Color file.
  ASSERT_TRUE(tmux.WaitForText("Edit the internal text screen")) << tmux.Capture();
  tmux.SendKeys({"e"});
  ASSERT_TRUE(tmux.WaitForText("Color file")) << tmux.Capture();
  tmux.SendKeys({"c"});
  ASSERT_TRUE(tmux.WaitForText("Text Save Name")) << tmux.Capture();
  tmux.SendText("topcol");
  // Keys arrive in order: Alt-X reaches the bar once the file is written.
  tmux.SendKeys({"Enter", "M-x"});

  // Quit's save question writes the menu.
  ASSERT_TRUE(tmux.WaitForText("Save menu TOP.MNU (Y/N)")) << tmux.Capture();
  tmux.SendKeys({"y"});
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Capture();
  EXPECT_EQ(tmux.ExitStatus(), 0);

  std::vector<uint8_t> bytes = bbs.ReadBytes(bbs.menus / "TOP.MNU");
  ASSERT_EQ(bytes.size(), 11u * RecordSize);
  MenuEntry line = DecodeEntry(std::span<const uint8_t, RecordSize>(bytes.data() + 10 * RecordSize, RecordSize));
  EXPECT_EQ(line.display, "Hi ^there^ \xDA\xB2");
  EXPECT_EQ(line.foreground, 8);
  EXPECT_EQ(line.background, 1);
  EXPECT_EQ(line.type, EmptySlotType);

  // The colour file taken into an empty menu gives the saved menu's lines
  // and colours.
  dos::Drives drives = bbs.MakeDrives();
  MenuDocument saved;
  TextScreen savedText;
  ASSERT_EQ(ReadMenu(drives, "C:\\RA\\MENUS\\TOP.MNU", saved, savedText), 0);
  TextScreen imported;
  ASSERT_EQ(TakeColourFile(drives, FileSelection{"TOPCOL.CBT", "C:\\RA\\TEXT\\TOPCOL.CBT"}, imported), 0);
  for (int k = 1; k <= TextLineCount; ++k) EXPECT_EQ(imported.Line(k), savedText.Line(k)) << "line " << k;
  EXPECT_EQ(imported.Line(10).text, "Hi ^there^ \xDA\xB2");
  EXPECT_EQ(imported.colourFileName, "TOPCOL.CBT");
}

}  // namespace
}  // namespace kestrel
