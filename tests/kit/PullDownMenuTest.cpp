#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "kit/Kit.h"
#include "kit/PullDownMenu.h"
#include "support/KeyScript.h"

using testing_support::ScriptedConsole;
using testing_support::ScriptKeys;

namespace {

constexpr kit::FrameChars DropFrame{0xD1, 0xD4, 0xD1, 0xBE, 0xCD, 0xB3};
constexpr kit::MenuColours Colours{0x17, 0x1E, 0x1B, 0x5E, 0x1C, 0x0F, 0x18, 0x00};

// A bar on rows 2-4 (items on row 3: File at 4-7, Edit at 11-14, Quit at
// 18-21), help on row 1;
//   File list, columns 3-10, rows 4-9: Open (row 5), Save, Copy, Exit (row 8);
//     Copy submenu, columns 9-16, rows 8-12, titled, shadowed: Menu (row 9), Text, More;
//   Edit list, columns 10-17, rows 4-8: Undo (row 5), Gone (disabled), Redo.
kit::MenuLevel Level(kit::LevelKind kind, int col, int row, int width, int helpRow,
                     kit::FrameChars frame, bool shadow = false) {
  kit::MenuLevel level;
  level.kind = kind;
  level.col = col;
  level.row = row;
  level.width = width;
  level.helpRow = helpRow;
  level.frame = frame;
  level.shadow = shadow;
  return level;
}

kit::PullDownMenu SmallMenu() {
  using enum kit::LevelKind;
  kit::PullDownMenu menu;
  menu.colours = Colours;
  menu.endKeys = {kit::Ext(kit::scan::AltX), kit::Char('7')};
  int bar = menu.AddLevel(Level(Bar, 2, 2, 40, 1, kit::DoubleFrame));
  int file = menu.AddLevel(Level(Vertical, 3, 4, 0, 1, DropFrame));
  int edit = menu.AddLevel(Level(Vertical, 10, 4, 0, 1, DropFrame));
  int copy = menu.AddLevel(Level(Vertical, 9, 8, 0, 0, kit::DoubleFrame, true));
  menu.Level(copy).title = " Copy ";
  menu.AddItem(bar, {"File", 1, 0, "File things", file, 2});
  menu.AddItem(bar, {"Edit", 1, 0, "Edit things", edit, 9});
  menu.AddItem(bar, {"Quit", 1, 9, "Leave", -1, 16});
  menu.AddItem(file, {"Open", 1, 11, "Open one"});
  menu.AddItem(file, {"Save", 1, 12, "Save it"});
  menu.AddItem(file, {"Copy", 1, 0, "Copy things", copy});
  menu.AddItem(file, {"Exit", 2, 14, "Stop"});
  menu.AddItem(edit, {"Undo", 1, 21, "Take back"});
  menu.AddItem(edit, {"Gone", 1, 23, "Never", -1, 0, true});
  menu.AddItem(edit, {"Redo", 1, 22, "Do again"});
  menu.AddItem(copy, {"Menu", 1, 131, "", -1});
  menu.AddItem(copy, {"Text", 1, 132, "", -1});
  menu.AddItem(copy, {"More", 1, 133, "", -1});
  return menu;
}

struct Fixture {
  ScriptedConsole console;
  std::optional<kit::Kit> kit;
  kit::PullDownMenu menu = SmallMenu();

  explicit Fixture(unsigned seed = 1) {
    console.mouse = true;
    kit.emplace(console);
    std::mt19937 random(seed);
    for (int row = 1; row <= kit::ScreenRows; ++row)
      for (int col = 1; col <= kit::ScreenColumns; ++col)
        kit->screen.Put(col, row, kit::Cell{static_cast<uint8_t>('a' + random() % 26),
                                            static_cast<uint8_t>(random())});
  }
  std::optional<kit::MenuResult> Run(std::string_view keys, const std::function<void()>& check = {}) {
    ScriptKeys(console, keys, check);
    try {
      return menu.Run(*kit);
    } catch (const testing_support::ScriptRanDry&) {
      ADD_FAILURE() << "the menu waited for more input after " << keys;
      return std::nullopt;
    }
  }
  std::string Text(int col, int row, int length) const { return kit->screen.Text(col, row, length); }
  uint8_t Attr(int col, int row) const { return kit->screen.Get(col, row).attr; }
};

}  // namespace

TEST(PullDownMenu, KeysAndClicksChooseItems) {
  struct Case {
    const char* keys;
    int code;
    kit::Key endKey = kit::Char(kit::ch::Enter);
  };
  const Case cases[] = {
      {"<CR><CR>", 11},                  // Enter opens the bar item's list, Enter chooses
      {"<D><D><CR>", 12},                // Down opens the list, Down moves
      {"<D><U><CR>", 14},                // Up wraps to the last item
      {"<D><E><CR>", 14},
      {"<D><E><H><CR>", 11},
      {"fs", 12},                        // letters open and choose
      {"FS", 12},
      {"fx", 14},                        // the highlighted letter need not be the first
      {"fct", 132},                      // into the second-level submenu
      {"fcm<CR>", 133},                  // a letter two items share moves to the next
      {"fcmm<CR>", 131},                 // ... and around
      {"fc<D><CR>", 132},
      {"q", 9},                          // a leaf on the bar
      {"<R><R><CR>", 9},
      {"<L><CR>", 9},                    // Left wraps along the bar
      {"<R><D><D><CR>", 22},             // the disabled item is passed over
      {"<R><D>g<CR>", 21},               // and its letter does nothing
      {"<D><R><CR>", 21},                // Right switches to the neighbour's list
      {"<D><L><CR>", 9},                 // onto a leaf: no list
      {"<D><R><R><R><CR>", 11},          // past the leaf the lists open again
      {"fc<R><CR>", 21},                 // from the second level too
      {"<ESC>", 0, kit::Char(kit::ch::Esc)},
      {"f<ESC><ESC>", 0, kit::Char(kit::ch::Esc)},
      {"fc<ESC><U><CR>", 12},            // Esc closes only the submenu
      {"f<ESC><D><D><CR>", 12},          // Esc closes the list; the bar stays
      {"f<ESC><R><D><D><CR>", 22},       // ... and moving along it does not open lists
      {"fc<ALT-X>", 131, kit::Ext(kit::scan::AltX)},  // ending keys from any level
      {"f<D>7", 12, kit::Char('7')},
      {"7", 0, kit::Char('7')},          // the bar item opens a list: code 0
      {"<CLICK 19 3>", 9},               // clicks
      {"<CLICK 11 3><CLICK 12 7>", 22},
      {"<CLICK 4 3><CLICK 5 7><CLICK 11 10>", 132},
      {"<CLICK 4 3><CLICK 5 7><CLICK 5 5>", 11},  // a lower level's item closes the submenu
      {"<CLICK 11 3><CLICK 12 6><CR>", 21},  // a disabled item: nothing
      {"<CLICK 4 3><CLICK 3 6><CR>", 11},    // a frame: nothing
      {"<CLICK 60 20><CR><CR>", 11},     // outside the menu: nothing
      {"<RCLICK 60 20>", 0, kit::Char(kit::ch::Esc)},
      {"f<RCLICK 60 20><RCLICK 60 20>", 0, kit::Char(kit::ch::Esc)},
      {"<PRESS 4 3><MOVE 5 5><MOVE 5 6><RELEASE 5 6>", 12},    // dragging
      {"<PRESS 4 3><MOVE 11 3><MOVE 12 7><RELEASE 12 7>", 22}, // across the bar
      {"<PRESS 4 3><MOVE 5 8><RELEASE 60 20><CR>", 14},       // released outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Fixture f;
    std::optional<kit::MenuResult> result = f.Run(c.keys);
    // A menu ended by a press leaves the release to whatever reads next.
    f.console.DropTrailingReleases();
    if (!result) continue;
    EXPECT_EQ(result->code, c.code);
    EXPECT_EQ(result->endKey, c.endKey);
  }
}

TEST(PullDownMenu, LevelsAreDrawnAndClosedCellForCell) {
  Fixture f;
  kit::Screen::CellArray original = f.kit->screen.Cells();
  kit::Screen::CellArray withList{};
  auto rowsAsBefore = [&](int from, int to) {
    for (int row = from; row <= to; ++row)
      for (int col = 1; col <= kit::ScreenColumns; ++col)
        if (f.kit->screen.Get(col, row) != original[(row - 1) * kit::ScreenColumns + col - 1])
          return false;
    return true;
  };
  auto help = [](std::string text) {
    text.resize(kit::ScreenColumns, ' ');
    return text;
  };
  int step = 0;
  auto result = f.Run("<CHECK>f<CHECK><D><D><CHECK><CR><CHECK><ESC><CHECK><ESC><CHECK><ESC>", [&] {
    switch (step++) {
      case 0:  // the bar alone, its first item highlighted
      case 5:
        EXPECT_EQ(f.Text(2, 2, 3), "\xC9\xCD\xCD");
        EXPECT_EQ(f.Text(2, 3, 21), "\xBA File   Edit   Quit ");
        EXPECT_EQ(f.Text(2, 4, 3), "\xC8\xCD\xCD");
        EXPECT_EQ(f.Text(43, 3, 1), "\xBA");
        EXPECT_EQ(f.Attr(2, 2), Colours.frame);
        EXPECT_EQ(f.Attr(3, 3), Colours.selected);
        EXPECT_EQ(f.Attr(8, 3), Colours.selected);
        EXPECT_EQ(f.Attr(9, 3), Colours.body);
        EXPECT_EQ(f.Attr(11, 3), Colours.highlight);
        EXPECT_EQ(f.Attr(12, 3), Colours.body);
        EXPECT_TRUE(rowsAsBefore(5, 25));
        EXPECT_EQ(f.Text(1, 1, 80), help("File things"));
        EXPECT_EQ(f.Attr(1, 1), Colours.help);
        EXPECT_EQ(f.Attr(80, 1), Colours.help);
        break;
      case 1:  // the list under File, joined to the bar
        EXPECT_EQ(f.Text(3, 4, 8), "\xD1\xCD\xCD\xCD\xCD\xCD\xCD\xD1");
        EXPECT_EQ(f.Text(3, 5, 8), "\xB3 Open \xB3");
        EXPECT_EQ(f.Text(3, 8, 8), "\xB3 Exit \xB3");
        EXPECT_EQ(f.Text(3, 9, 8), "\xD4\xCD\xCD\xCD\xCD\xCD\xCD\xBE");
        EXPECT_EQ(f.Attr(4, 5), Colours.selected);
        EXPECT_EQ(f.Attr(5, 6), Colours.highlight);  // S of Save
        EXPECT_EQ(f.Attr(6, 8), Colours.highlight);  // x of Exit
        EXPECT_EQ(f.Attr(5, 8), Colours.body);
        EXPECT_EQ(f.Attr(3, 3), Colours.selected);   // File stays highlighted on the bar
        EXPECT_TRUE(rowsAsBefore(10, 25));
        EXPECT_EQ(f.Text(1, 1, 80), help("Open one"));
        break;
      case 2:
        EXPECT_EQ(f.Attr(4, 7), Colours.selected);
        EXPECT_EQ(f.Text(1, 1, 80), help("Copy things"));
        withList = f.kit->screen.Cells();
        break;
      case 3:  // the submenu with its shadow
        EXPECT_EQ(f.Text(9, 8, 8), "\xC9 Copy \xBB");
        EXPECT_EQ(f.Attr(9, 8), Colours.frame);
        EXPECT_EQ(f.Attr(10, 8), Colours.header);
        EXPECT_EQ(f.Text(9, 9, 8), "\xBA Menu \xBA");
        EXPECT_EQ(f.Text(9, 12, 8), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
        EXPECT_EQ(f.Attr(17, 9), Colours.shadow);
        EXPECT_EQ(f.Attr(17, 13), Colours.shadow);
        EXPECT_EQ(f.Attr(10, 13), Colours.shadow);
        EXPECT_EQ(f.Text(17, 9, 1), std::string(1, char(original[8 * 80 + 16].ch)));
        EXPECT_EQ(f.kit->screen.Get(9, 13), original[12 * 80 + 8]);
        EXPECT_EQ(f.kit->screen.Get(18, 10), original[9 * 80 + 17]);
        EXPECT_EQ(f.Attr(5, 7), Colours.selected);  // Copy stays highlighted beneath
        EXPECT_EQ(f.Text(1, 1, 80), help("Copy things"));  // the submenu has no help row
        break;
      case 4:  // back in the list as it was
        EXPECT_EQ(f.kit->screen.Cells(), withList);
        break;
    }
  });
  ASSERT_TRUE(result);
  EXPECT_EQ(step, 6);
  EXPECT_EQ(result->endKey, kit::Char(kit::ch::Esc));
  EXPECT_TRUE(f.menu.Shown());
  f.menu.Erase(*f.kit);
  EXPECT_EQ(f.kit->screen.Cells(), original);
  EXPECT_FALSE(f.menu.Shown());
}

// Several runs of one menu, with what the program does between them.
TEST(PullDownMenu, StateBetweenRuns) {
  using Between = std::function<void(Fixture&)>;
  struct Run {
    Between before;  // may be empty
    const char* keys;
    int code;
  };
  struct Case {
    const char* name;
    std::vector<Run> runs;
  };
  auto erase = [](Fixture& f) { f.menu.Erase(*f.kit); };
  auto preselect = [](int code) { return [code](Fixture& f) { f.menu.Preselect(code); }; };
  const Case cases[] = {
      // Shown: the next run goes on in the list, on the item chosen.
      {"goes on in the open list", {{{}, "fs", 12}, {{}, "<U><CR>", 11}}},
      {"goes on in the submenu", {{{}, "fct", 132}, {{}, "<U><CR>", 131}}},
      {"goes on at the bar after Esc", {{{}, "<R><ESC>", 0}, {{}, "<CR><CR>", 21}}},
      // Erased: the bar alone, on the bar item used last; lists keep their item.
      {"after Erase at the root item used last", {{{}, "<R><D><D><CR>", 22}, {erase, "<D><CR>", 22}}},
      {"after Erase from a submenu", {{{}, "fct", 132}, {erase, "<CR><CR><CR>", 132}}},
      {"Preselect opens the levels", {{preselect(132), "<CR>", 132}}},
      {"Preselect a bar leaf", {{preselect(9), "<CR>", 9}}},
      {"Preselect while another list is open", {{{}, "<R><D><CR>", 21}, {preselect(12), "<CR>", 12}}},
      {"Preselect deeper while shown", {{{}, "fs", 12}, {preselect(131), "<CR>", 131}}},
      {"Preselect after Erase", {{{}, "<R><D><CR>", 21}, {[](Fixture& f) {
                                                            f.menu.Erase(*f.kit);
                                                            f.menu.Preselect(14);
                                                          },
                                                          "<CR>", 14}}},
      {"Preselect is used once", {{preselect(12), "<CR>", 12}, {{}, "<U><CR>", 11}, {{}, "<CR>", 11}}},
      {"a list erased by the program is gone",
       {{{}, "fs", 12}, {[](Fixture& f) { f.kit->windows.EraseTop(f.kit->screen); }, "<R><D><D><CR>", 22}}},
      {"Preselect of an unknown code changes nothing", {{{}, "fs", 12}, {preselect(999), "<CR>", 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    for (const Run& run : c.runs) {
      if (run.before) run.before(f);
      std::optional<kit::MenuResult> result = f.Run(run.keys);
      if (!result) break;
      EXPECT_EQ(result->code, run.code) << run.keys;
    }
  }
}

TEST(PullDownMenu, RunAfterEraseShowsTheBarAloneOnTheItemUsedLast) {
  Fixture f;
  kit::Screen::CellArray original = f.kit->screen.Cells();
  ASSERT_TRUE(f.Run("<R><D><CR>"));
  f.menu.Erase(*f.kit);
  EXPECT_EQ(f.kit->screen.Cells(), original);
  bool checked = false;
  f.Run("<CHECK><ESC>", [&] {
    checked = true;
    EXPECT_EQ(f.Attr(10, 3), Colours.selected);  // " Edit "
    EXPECT_EQ(f.Attr(3, 3), Colours.body);
    EXPECT_EQ(f.kit->screen.Get(10, 5), original[4 * 80 + 9]);  // its list is not open
  });
  EXPECT_TRUE(checked);
}

TEST(PullDownMenu, RelabelShowsAfterRedraw) {
  Fixture f;
  ASSERT_TRUE(f.Run("fs"));
  f.menu.Relabel(12, "Keep");
  EXPECT_EQ(f.Text(5, 6, 4), "Save");
  f.menu.RedrawOpenLevel(*f.kit);
  EXPECT_EQ(f.Text(3, 6, 8), "\xB3 Keep \xB3");
  EXPECT_EQ(f.Attr(4, 6), Colours.selected);
  // Its letter is the K now; a relabelled closed level shows it when opened.
  f.menu.Relabel(22, "Again");
  std::optional<kit::MenuResult> result =
      f.Run("<R><CHECK><ESC><ESC>", [&] { EXPECT_EQ(f.Text(10, 7, 9), "\xB3 Again \xB3"); });
  ASSERT_TRUE(result);
  f.menu.Erase(*f.kit);
  EXPECT_EQ(f.Run("fk")->code, 12);
}

TEST(PullDownMenu, ShowPutsThePreselectedLevelsOnTheScreen) {
  Fixture f;
  f.menu.Preselect(22);
  f.menu.Show(*f.kit);
  EXPECT_TRUE(f.menu.Shown());
  EXPECT_EQ(f.Text(12, 7, 4), "Redo");
  EXPECT_EQ(f.Attr(12, 7), Colours.selected);
  EXPECT_EQ(f.Text(1, 1, 8), "Do again");
  EXPECT_EQ(f.Run("<U><CR>")->code, 21);  // Gone is passed over
}

TEST(PullDownMenu, EraseRestoresTheScreenAndTheTextState) {
  Fixture f(99);
  f.kit->screen.SetWindow({5, 5, 40, 20});
  f.kit->screen.SetCursorPosition(12, 14);
  f.kit->screen.SetAttr(0x4A);
  f.kit->screen.SetCursorShape(kit::CursorShape::Normal);
  kit::Screen::CellArray original = f.kit->screen.Cells();
  // Runs one after the other, each going on where the last left the menu
  // on the screen, until every key is used.
  ASSERT_TRUE(f.Run("fc<R><L><D><D><CR><ESC><ESC><R><R><D><ESC><L><L><CR><ESC><ESC><ESC>"));
  while (!f.console.Done()) ASSERT_TRUE(f.Run(""));
  EXPECT_EQ(f.kit->screen.Window(), (kit::Rect{5, 5, 40, 20}));
  EXPECT_EQ(f.kit->screen.CursorColumn(), 12);
  EXPECT_EQ(f.kit->screen.Attr(), 0x4A);
  EXPECT_EQ(f.kit->screen.GetCursorShape(), kit::CursorShape::Normal);
  f.menu.Erase(*f.kit);
  EXPECT_EQ(f.kit->screen.Cells(), original);
  EXPECT_EQ(f.kit->screen.CursorRow(), 14);
  EXPECT_EQ(f.kit->screen.GetCursorShape(), kit::CursorShape::Normal);
  EXPECT_TRUE(f.kit->windows.Empty());
}
