// The key lists of the help pages, laid out from rows of a key table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/KeyLists.h"

using namespace kestrel;
using kit::Char;
using kit::Ext;
namespace scan = kit::scan;

namespace {

// Joins both columns with a bar so that one string describes a line; nothing behind the bar means
// the keys needed more lines than the text.
std::vector<std::string> Shown(const std::vector<KeyListLine>& lines) {
  std::vector<std::string> out;
  for (const KeyListLine& line : lines) out.push_back(line.keys + "|" + line.text);
  return out;
}

// Gives several keys the same text and group, one row per key, the form in which LayOutKeys can
// put them together.
std::vector<KeyHelp> Rows(std::vector<kit::Key> keys, std::string_view help, std::string_view group = "G") {
  std::vector<KeyHelp> rows;
  for (kit::Key key : keys) rows.push_back(KeyHelp{key, group, help});
  return rows;
}

// Keeps the order of both lists, which matters because only neighbouring rows with the same text
// share lines.
std::vector<KeyHelp> Join(std::vector<KeyHelp> a, const std::vector<KeyHelp>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST(KeyLists, RowsWithOneTextShareItsLines) {
  struct Case {
    const char* what;
    std::vector<KeyHelp> rows;
    int keyWidth;
    std::vector<std::string> lines;
  };
  const std::vector<kit::Key> altF1to6 = {Ext(scan::AltF1), Ext(scan::AltF2), Ext(scan::AltF3),
                                          Ext(scan::AltF4), Ext(scan::AltF5), Ext(scan::AltF6)};
  // Keys are shortened only when they do not fit the width. "Ctrl-PgUp Ctrl-PgDn" is 19
  // characters, too many for 15, so the modifier is written once and 14 remain. The two Ctrl
  // arrows take 13 and stay in full. "Alt-T Alt-D" fills 11 of 12, so the next key starts a line.
  // F1, F2 and F4 are not consecutive, so at width 5 the third key wraps instead of forming a
  // range.
  const Case cases[] = {
      {"one key", Rows({Ext(scan::Ins)}, "insert"), 12, {"Ins|insert"}},
      {"two keys, one line", Rows({Ext(scan::Home), Ext(scan::End)}, "start, end"), 12, {"Home End|start, end"}},
      {"keys wrap over the text's lines",
       Rows({Ext(scan::AltT), Ext(scan::AltD), Ext(scan::AltK), Ext(scan::AltS)}, "edit Type, Data,\nKey or Sec"), 12,
       {"Alt-T Alt-D|edit Type, Data,", "Alt-K Alt-S|Key or Sec"}},
      {"a run of function keys", Rows(altF1to6, "choose a set"), 15, {"Alt-F1..F6|choose a set"}},
      {"a modifier shared", Rows({Ext(scan::CtrlPgUp), Ext(scan::CtrlPgDn)}, "background"), 15,
       {"Ctrl-PgUp/PgDn|background"}},
      {"no need to shorten", Rows({Ext(scan::CtrlLeft), Ext(scan::CtrlRight)}, "foreground"), 15,
       {"Ctrl-\x1b Ctrl-\x1a|foreground"}},
      {"a gap is no run", Rows({Ext(scan::F1), Ext(scan::F2), Ext(scan::F4)}, "x"), 5, {"F1 F2|x", "F4|"}},
      {"nothing shared: keys take more lines", Rows({Char(kit::ch::Esc), Char(kit::ch::CtrlQ)}, "leave"), 6,
       {"Esc|leave", "Ctrl-Q|"}},
      {"other texts, other lines", Join(Rows({Ext(scan::Up)}, "up"), Rows({Ext(scan::Down)}, "down")), 12,
       {"\x18|up", "\x19|down"}},
      {"the same text apart is two lines",
       Join(Join(Rows({Ext(scan::F1)}, "a"), Rows({Ext(scan::F2)}, "b")), Rows({Ext(scan::F3)}, "a")), 12,
       {"F1|a", "F2|b", "F3|a"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(LayOutKeys(c.rows, c.keyWidth)), c.lines) << c.what;
}

TEST(KeyLists, FillWritesEachGroupIntoItsPlaceAndBlanksTheRest) {
  kit::Screen::CellArray cells;
  cells.fill(kit::Cell{' ', 0x07});
  // The numbers are row, lines, key column, text column and last column, then the key and text
  // colours. Columns are inclusive: 4 to 39 is 36 cells, 44 to 80 is 37.
  const std::vector<KeyListPlace> places = {{"Moving", 4, 3, 4, 17, 39, 0x0E, 0x07},
                                            {"Files", 10, 1, 44, 57, 80, 0x0E, 0x07}};
  const std::vector<KeyHelp> rows = Join(Rows({Ext(scan::Up), Ext(scan::Down)}, "previous, next line", "Moving"),
                                         Rows({Ext(scan::F4)}, "create the path", "Files"));
  std::string error;
  ASSERT_TRUE(FillKeyLists(cells, places, rows, error)) << error;
  // Columns and rows count from 1, so column 4 of row 4 is cell 3 * 80 + 3 = 243.
  auto text = [&](int col, int row, int length) {
    std::string out;
    for (int k = 0; k < length; ++k) out += static_cast<char>(cells[(row - 1) * 80 + col - 1 + k].ch);
    return out;
  };
  auto attr = [&](int col, int row) { return cells[(row - 1) * 80 + col - 1].attr; };
  // Three characters of keys and 10 blanks lead to the text at column 17; its 19 letters and 4
  // blanks then fill the place up to column 39. The arrows are the code page 437 bytes 18 and 19.
  EXPECT_EQ(text(4, 4, 36), "\x18 \x19          previous, next line    ");
  EXPECT_EQ(attr(4, 4), 0x0E);
  EXPECT_EQ(attr(17, 4), 0x07);
  // The group uses one of its three lines, and the others have to be blank over the full width of
  // the place.
  EXPECT_EQ(text(4, 5, 36), std::string(36, ' '));
  EXPECT_EQ(text(44, 10, 37), "F4           create the path" + std::string(9, ' '));
}

TEST(KeyLists, WhatCannotBeShownIsRefused) {
  const std::vector<KeyListPlace> places = {{"Moving", 4, 2, 4, 17, 39, 0x0E, 0x07}};
  struct Case {
    const char* what;
    std::vector<KeyHelp> rows;
    const char* error;
  };
  // The text columns 17 to 39 hold 23 characters, so the text of 24 is one too long. Three text
  // lines do not fit a place of 2 even with a single key. The messages name keys in UTF-8, unlike
  // the cells, which hold code page 437 bytes.
  const Case cases[] = {
      {"a key bound twice", Join(Rows({Ext(scan::Up)}, "up", "Moving"), Rows({Ext(scan::Up)}, "again", "Moving")),
       "\u2191 is bound twice"},
      {"a group without a place", Join(Rows({Ext(scan::Up)}, "up", "Moving"), Rows({Ext(scan::F1)}, "x", "Menus")),
       "group Menus has no place in the picture"},
      {"more lines than the place has", Rows({Ext(scan::Up)}, "a\nb\nc", "Moving"),
       "group Moving needs 3 lines, its place has 2"},
      {"a text too wide", Rows({Ext(scan::Up)}, std::string_view("twenty-four letters wide"), "Moving"),
       "group Moving: \"\u2191\" or \"twenty-four letters wide\" is too wide for its column"},
  };
  for (const Case& c : cases) {
    kit::Screen::CellArray cells;
    std::string error;
    EXPECT_FALSE(FillKeyLists(cells, places, c.rows, error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
  kit::Screen::CellArray cells;
  std::string error;
  // The check also runs the other way: a place in the picture whose group has no key is refused,
  // so an empty table fails as well.
  EXPECT_FALSE(FillKeyLists(cells, places, {}, error));
  EXPECT_EQ(error, "no key is in group Moving");
}
