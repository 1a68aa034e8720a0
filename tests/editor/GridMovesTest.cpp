/*
 * Checks how keys move the cursor and the page in the menu grid. The tests build a menu of
 * numbered entries, put the grid at a chosen place and draw it, send scan codes to MoveInGrid and
 * compare the view's fields with the expected place. Where a test also reads the screen, it
 * doesn't redraw after the move, so the page it finds is the one MoveInGrid left.
 */
#include <gtest/gtest.h>

#include "editor/GridDisplay.h"
#include "editor/GridMoves.h"
#include "support/BareApp.h"
#include "support/MenuEdits.h"

using namespace kestrel;
using testing_support::BareApp;

namespace {

// A menu of entries whose data tells their number: "M1" ... "M<count>".
void FillMenu(BareApp& t, int count) {
  testing_support::LoadMenuAs(t.app->openMenu, [&](MenuDocument& doc, TextScreen&) {
    doc.entryCount = static_cast<int16_t>(count);
    for (int k = 1; k <= count; ++k) {
      doc.Entry(k).type = 1;
      doc.Entry(k).data = "M" + std::to_string(k);
      doc.Entry(k).hotKey = 'A';
    }
  });
}

void ShowAt(BareApp& t, int top, int row) {
  t.app->grid.topRow = static_cast<int16_t>(top);
  t.app->grid.currentRow = static_cast<int16_t>(row);
  // No page starts at -1, so the page set above can't pass for one that is already drawn.
  t.app->grid.lastDrawnTop = -1;
  DrawGridFrame(t.G());
  RedrawVisibleRows(t.G());
}

// Every grid line shows the entry that topRow puts there (blank past the
// last one) and only the current cell is highlighted.
void ExpectPageMatchesView(BareApp& t, const std::string& label) {
  const GridView& view = t.app->grid;
  int count = t.app->openMenu.Document().entryCount;
  for (int row = 2; row <= 24; ++row) {
    // Screen row 2 holds entry topRow, so the 23 grid lines show topRow to topRow + 22.
    int index = view.topRow + row - 2;
    std::string data = index <= count ? "M" + std::to_string(index) : "";
    data.resize(16, ' ');
    EXPECT_EQ(t.Text(10, row, 16), data) << label << ", screen row " << row;
    bool current = index == view.currentRow;
    // The data cell takes the highlight 0x16 only while the cursor is in column 2; with another
    // current column all the lines are expected in 0x0F.
    EXPECT_EQ(t.Screen().Get(10, row).attr, current && view.currentColumn == 2 ? 0x16 : 0x0F)
        << label << ", screen row " << row;
  }
}

}  // namespace

TEST(GridMoves, LineAndPageRulesOverAFullMenu) {
  struct Case {
    const char* name;
    uint8_t scan;
    int top, row;          // before
    int wantTop, wantRow;  // after
  };
  using namespace kit::scan;
  // With 50 entries the cursor can go as far as 51, the empty row, and the last page starts at 51
  // - 22 = 29. A page key moves top and row by 22, one less than the 23 lines, so PgUp takes 25
  // and 30 to 3 and 8. Where the step would pass an end, as with 25 + 22 = 47, both go to the
  // limit: 29 and 51, or 1 and 1.
  const Case cases[] = {
      {"Up on entry 1", Up, 1, 1, 1, 1},
      {"Up within the page", Up, 5, 10, 5, 9},
      {"Up off the top scrolls", Up, 10, 10, 9, 9},
      {"Down within the page", Down, 5, 20, 5, 21},
      {"Down off the bottom scrolls", Down, 5, 27, 6, 28},
      {"Down on the empty row", Down, 29, 51, 29, 51},
      {"Home", Home, 30, 40, 1, 1},
      {"End", End, 1, 1, 29, 51},
      {"PgUp on entry 1", PgUp, 1, 1, 1, 1},
      {"PgUp by a page", PgUp, 25, 30, 3, 8},
      {"PgUp past the top", PgUp, 10, 20, 1, 1},
      {"PgDn by a page", PgDn, 1, 1, 23, 23},
      {"PgDn onto the last page", PgDn, 25, 30, 29, 51},
      {"PgDn on the last page", PgDn, 29, 30, 29, 51},
  };
  for (const Case& c : cases) {
    BareApp t;
    FillMenu(t, 50);
    t.app->grid.currentColumn = 2;
    ShowAt(t, c.top, c.row);
    EXPECT_TRUE(MoveInGrid(t.G(), c.scan)) << c.name;
    EXPECT_EQ(t.app->grid.topRow, c.wantTop) << c.name;
    EXPECT_EQ(t.app->grid.currentRow, c.wantRow) << c.name;
    ExpectPageMatchesView(t, c.name);
  }
}

TEST(GridMoves, PgDnOnAShortMenuGoesToTheEmptyRow) {
  BareApp t;
  FillMenu(t, 10);
  t.app->grid.currentColumn = 2;
  ShowAt(t, 1, 3);
  MoveInGrid(t.G(), kit::scan::PgDn);
  // The ten entries and the empty row 11 fit on one page, so the top stays and only the cursor
  // moves.
  EXPECT_EQ(t.app->grid.topRow, 1);
  EXPECT_EQ(t.app->grid.currentRow, 11);
  ExpectPageMatchesView(t, "short menu");
}

TEST(GridMoves, ColumnsWrapInBothLayouts) {
  struct Case {
    bool flags;
    uint8_t scan;
    int from, to;
  };
  using namespace kit::scan;
  // The flags layout has columns 1 to 5, the other one 1 to 4, so Left from column 1 lands on 5 or
  // on 4.
  for (Case c : {Case{true, Left, 1, 5}, {true, Right, 5, 1}, {true, Right, 2, 3}, {false, Left, 1, 4},
                 {false, Right, 4, 1}, {false, Left, 3, 2}}) {
    BareApp t;
    FillMenu(t, 3);
    t.app->grid.flagsEditMode = c.flags;
    t.app->grid.currentColumn = static_cast<uint8_t>(c.from);
    ShowAt(t, 1, 2);
    MoveInGrid(t.G(), c.scan);
    EXPECT_EQ(t.app->grid.currentColumn, c.to) << c.flags << " from " << c.from;
  }
}

TEST(GridMoves, OtherKeysAreNotMoves) {
  BareApp t;
  FillMenu(t, 3);
  ShowAt(t, 1, 2);
  for (uint8_t scan : {kit::scan::Ins, kit::scan::F1, kit::scan::AltX})
    EXPECT_FALSE(MoveInGrid(t.G(), scan)) << int(scan);
  EXPECT_EQ(t.app->grid.currentRow, 2);
}
