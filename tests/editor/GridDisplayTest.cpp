/*
 * Draws the grid of menu entries on a bare app's text screen and compares what lands there,
 * characters and colour attributes, with literal lines. The screen tests set the view in
 * app->grid, load entries where they need them, draw the frame and then put the rows, the status
 * line or a scroll over it. Row 1 and row 25 hold the frame, so a page has 23 lines, rows 2 to 24.
 * The text forms of a key, a type and the flags are tested by direct calls without a screen.
 */
#include <gtest/gtest.h>

#include "editor/GridDisplay.h"
#include "support/BareApp.h"
#include "support/MenuEdits.h"

using namespace kestrel;
using testing_support::BareApp;

namespace {

// Flags are not a parameter: a test that wants some sets them on the stored entry afterwards.
MenuEntry Entry(uint8_t type, std::string data, uint8_t key, uint16_t security) {
  MenuEntry e;
  e.type = type;
  e.data = std::move(data);
  e.hotKey = key;
  e.security = security;
  return e;
}

}  // namespace

TEST(GridDisplay, HeaderLinesOfBothLayouts) {
  BareApp t;
  t.app->grid.flagsEditMode = true;
  DrawGridFrame(t.G());
  EXPECT_EQ(t.Text(1, 1, 79),
            "┌ Type ┬────── Data ──────┬ Key ┬── Sec ┬─── A ────── B ────── C ────── D ────┐");
  EXPECT_EQ(t.Text(1, 25, 79),
            "└──────┴──────────────────┴─────┴───────┴─────────────────────────────────────┘");
  // Reads 80 columns, one more than the frame is wide, to see that column 80 stays blank.
  EXPECT_EQ(t.Text(1, 2, 80),
            "│      │                  │     │       │                                     │ ");
  EXPECT_EQ(t.Screen().Get(3, 1).attr, 0x0A);  // title
  EXPECT_EQ(t.Screen().Get(1, 1).attr, 0x0E);  // frame
  EXPECT_EQ(t.Screen().Get(27, 12).attr, 0x0E);

  t.app->grid.flagsEditMode = false;
  DrawGridFrame(t.G());
  EXPECT_EQ(t.Text(1, 1, 79),
            "┌──────── Type ───────────┬─────────────── Data ────────────────┬ Key ┬── Sec ┐");
  EXPECT_EQ(t.Text(1, 25, 79),
            "└─────────────────────────┴─────────────────────────────────────┴─────┴───────┘");
  EXPECT_EQ(t.Text(1, 24, 80),
            "│                         │                                     │     │       │ ");
}

TEST(GridDisplay, HotKeyForms) {
  struct Case {
    uint8_t key;
    const char* shown;
  };
  // Control codes show as a caret and the letter 64 above them: 13 gives 77, "M". 0 and 1 share
  // "<A>", and 27 is past "^Z", so its raw character is shown. Each form is three wide and so
  // overwrites the whole cell.
  for (Case c : {Case{1, "<A>"}, {0, "<A>"}, {13, "^M "}, {2, "^B "}, {26, "^Z "}, {65, " A "}, {27, " \x1b "}})
    EXPECT_EQ(HotKeyText(c.key), c.shown) << "key " << int(c.key);
}

TEST(GridDisplay, TypeForms) {
  // The wide form is padded to 23 characters, the narrow one to 4, so a shorter text leaves
  // nothing of a longer one behind.
  EXPECT_EQ(TypeText(56, false), "Unknown Type   56      ");
  EXPECT_EQ(TypeText(56, false).size(), 23u);
  EXPECT_EQ(TypeText(56, true), " 56 ");
  EXPECT_EQ(TypeText(254, true), "    ");
  EXPECT_EQ(TypeText(254, false), std::string(23, ' '));
  EXPECT_EQ(TypeText(255, false), std::string(23, ' '));
  EXPECT_EQ(TypeText(1, false), "Goto New Menu          ");
  EXPECT_EQ(TypeText(43, false), std::string(23, ' '));
}

TEST(GridDisplay, FlagsText) {
  FlagSet flags;
  EXPECT_EQ(FlagsText(flags), "-------- -------- -------- --------");
  // Groups count from 0 but flags from 1, so (0, 1) is the first place and (3, 8) the last.
  flags.Set(0, 1, true);
  flags.Set(3, 8, true);
  EXPECT_EQ(FlagsText(flags), "X------- -------- -------- -------X");
  // The lowest bit is the leftmost place: 0x02 marks the second, 0x80 the eighth.
  flags.groups = {0xFF, 0x02, 0x80, 0x00};
  EXPECT_EQ(FlagsText(flags), "XXXXXXXX -X------ -------X --------");
}

TEST(GridDisplay, RowsInBothLayoutsCutDataAndPadIt) {
  BareApp t;
  testing_support::LoadMenuAs(t.app->openMenu, [](MenuDocument& doc, TextScreen&) {
    doc.entryCount = 2;
    // 80 characters fit neither layout: 16 remain beside the flags, 35 in the wide Data column.
    doc.Entry(1) = Entry(1, std::string(80, 'D'), 'G', 100);
    doc.Entry(1).flags.Set(1, 2, true);
    doc.Entry(2) = Entry(23, "5", 1, 65535);
  });
  t.app->grid.flagsEditMode = true;
  DrawGridFrame(t.G());
  // Old characters must not survive a shorter value.
  t.Screen().FastWrite(10, 3, "XXXXXXXXXXXXXXXX", 0x0F);
  RedrawVisibleRows(t.G());
  EXPECT_EQ(t.Text(1, 2, 79),
            "│   1  │ DDDDDDDDDDDDDDDD │  G  │   100 │ -------- -X------ -------- -------- │");
  EXPECT_EQ(t.Text(1, 3, 79),
            "│  23  │ 5                │ <A> │ 65535 │ -------- -------- -------- -------- │");
  EXPECT_EQ(t.Text(1, 4, 79),
            "│      │                  │     │       │                                     │");

  t.app->grid.flagsEditMode = false;
  // The layout changes while topRow stays the same, so the rows are explicitly marked for
  // redrawing.
  t.app->grid.forceRedraw = true;
  DrawGridFrame(t.G());
  RedrawVisibleRows(t.G());
  EXPECT_EQ(t.Text(1, 2, 79),
            "│ Goto New Menu           │ DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD │  G  │   100 │");
  EXPECT_EQ(t.Text(1, 3, 79),
            "│ Read Messages           │ 5                                   │ <A> │ 65535 │");
}

TEST(GridDisplay, HighlightOfCurrentCellAndMonochrome) {
  for (bool mono : {false, true}) {
    BareApp t(false, mono);
    testing_support::LoadMenuAs(t.app->openMenu, [](MenuDocument& doc, TextScreen&) {
      doc.entryCount = 1;
      doc.Entry(1) = Entry(7, "RUN.EXE", 'R', 10);
    });
    // Column 2 is Data, whose 16 characters fill columns 10 to 25; both ends are checked below.
    t.app->grid.currentColumn = 2;
    DrawGridFrame(t.G());
    RedrawVisibleRows(t.G());
    uint8_t high = mono ? 0x70 : 0x16;
    EXPECT_EQ(t.Screen().Get(10, 2).attr, high);
    EXPECT_EQ(t.Screen().Get(25, 2).attr, high);
    EXPECT_EQ(t.Screen().Get(3, 2).attr, 0x0F);  // other cells normal
    // The empty row below is drawn blank in the normal colours.
    EXPECT_EQ(t.Screen().Get(10, 3).attr, 0x0F);
  }
}

TEST(GridDisplay, EmptyMenuShowsOnlyTheEmptyRowHighlighted) {
  BareApp t;
  t.app->grid.currentColumn = 1;
  DrawGridFrame(t.G());
  RedrawVisibleRows(t.G());
  // With no entries the highlight rests on the row after the last one, here the first line. The
  // Type cell is columns 3 to 6.
  EXPECT_EQ(t.Screen().Get(3, 2).attr, 0x16);
  EXPECT_EQ(t.Screen().Get(6, 2).attr, 0x16);
  EXPECT_EQ(t.Screen().Get(7, 2).attr, 0x0F);  // between fields stays unhighlighted
  EXPECT_EQ(t.Screen().Get(3, 3).attr, 0x0F);  // nothing below the empty row
}

TEST(GridDisplay, LastPageShowsEntriesUpTo50AndTheEmptyRow) {
  BareApp t;
  testing_support::LoadMenuAs(t.app->openMenu, [](MenuDocument& doc, TextScreen&) {
    doc.entryCount = 50;
    for (int k = 1; k <= 50; ++k) doc.Entry(k) = Entry(1, "M" + std::to_string(k), 'A', k);
  });
  // Entry 29 on row 2 puts entry 50 on row 23 and the empty row, 51, on row 24, the last line.
  t.app->grid.topRow = 29;
  t.app->grid.currentRow = 51;
  DrawGridFrame(t.G());
  RedrawVisibleRows(t.G());
  EXPECT_EQ(t.Text(10, 2, 3), "M29");
  EXPECT_EQ(t.Text(10, 23, 3), "M50");
  EXPECT_EQ(t.Text(10, 24, 16), std::string(16, ' '));
  EXPECT_EQ(t.Screen().Get(3, 24).attr, 0x16);
}

TEST(GridDisplay, StatusLineCutsLongNamesAndHintClears) {
  BareApp t;
  t.app->openMenu.SetFileName("A_VERY_LONG_MENU_FILE_NAME_THAT_GOES_ON.MNU");
  for (bool flags : {true, false}) {
    t.app->grid.flagsEditMode = flags;
    DrawGridFrame(t.G());
    DrawGridStatus(t.G());
    // Both texts sit at different columns in the two layouts.
    int hint = flags ? 10 : 6, name = flags ? 45 : 31;
    EXPECT_EQ(t.Text(hint, 25, 14), " Alt-F10 Help ");
    EXPECT_EQ(t.Screen().Get(hint + 1, 25).attr, 0x0E);
    // The name is cut to 30 characters, with a blank on either side.
    EXPECT_EQ(t.Text(name, 25, 32), " A_VERY_LONG_MENU_FILE_NAME_THA ");
    EXPECT_EQ(t.Screen().Get(name + 1, 25).attr, 0x0B);
    ClearGridHint(t.G());
    // Clearing puts the frame's line back, not blanks.
    EXPECT_EQ(t.Text(hint, 25, 14), std::string("──────────────"));
  }
}

TEST(GridDisplay, OneLineScrollKeepsSeparatorsAndDrawsTheNewLine) {
  BareApp t;
  testing_support::LoadMenuAs(t.app->openMenu, [](MenuDocument& doc, TextScreen&) {
    doc.entryCount = 30;
    for (int k = 1; k <= 30; ++k) doc.Entry(k) = Entry(1, "M" + std::to_string(k), 'A', k);
  });
  DrawGridFrame(t.G());
  RedrawVisibleRows(t.G());
  // No RedrawVisibleRows follows, so the scroll itself must draw the line that comes in: with
  // topRow 2, row 24 shows entry 24.
  ScrollGridOneLine(t.G(), ScrollDirection::ContentUp);
  EXPECT_EQ(t.app->grid.topRow, 2);
  EXPECT_EQ(t.app->grid.lastDrawnTop, 2);
  EXPECT_EQ(t.Text(10, 2, 3), "M2 ");
  EXPECT_EQ(t.Text(10, 24, 3), "M24");
  // The incoming line needs its borders as well as its text.
  EXPECT_EQ(t.Text(1, 24, 1), "│");
  EXPECT_EQ(t.Text(79, 24, 1), "│");
  ScrollGridOneLine(t.G(), ScrollDirection::ContentDown);
  EXPECT_EQ(t.app->grid.topRow, 1);
  EXPECT_EQ(t.Text(10, 2, 3), "M1 ");
  EXPECT_EQ(t.Text(10, 3, 3), "M2 ");
}
