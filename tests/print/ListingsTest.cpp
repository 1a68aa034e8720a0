/*
 * Checks, byte for byte, the text that three listing functions build: the table of a menu's
 * entries, a text screen as a caller reads it, and a related text file. Nothing is printed here;
 * the expected strings are put together from a shared star line, table head and foot. The table's
 * columns are checked on single rows, then a listing as a whole with its line ends and closing
 * form feed.
 */
#include <gtest/gtest.h>

#include "print/Listings.h"
#include "support/MenuBytes.h"

using namespace kestrel;

namespace {

const std::string Stars(75, '*');
const std::string Head = "+ Type +------ Data ------+ Key +-- Sec +--- A ------ B ------ C ------ D ----+";
const std::string Foot = "+" + std::string(77, '-') + "+";

MenuEntry Entry(uint8_t type, std::string data, uint8_t hotKey, uint16_t security) {
  return testing_support::Command(type, "", std::move(data), hotKey, security);
}

// Lists a menu of one entry and cuts out its row: from behind the head and the head's CR LF (the
// 2) up to the next CR LF.
std::string TableLineOf(const MenuEntry& entry) {
  MenuDocument menu;
  menu.entryCount = 1;
  menu.Entry(1) = entry;
  std::string listing = MenuTableListing(menu);
  size_t start = listing.find(Head) + Head.size() + 2;
  return listing.substr(start, listing.find("\r\n", start) - start);
}

}  // namespace

TEST(MenuTableListing, OneLinePerEntry) {
  MenuEntry main = Entry(1, "MAIN", 'M', 10);
  // The letter counts from 0 and the flag from 1: (0, 1) is the first mark under A, (1, 8) the
  // last under B and (3, 1) the first under D.
  main.flags.Set(0, 1, true);
  MenuEntry flags = Entry(5, "", 'A', 0);
  flags.flags.Set(1, 8, true);
  flags.flags.Set(3, 1, true);
  struct Case {
    MenuEntry entry;
    // In the key column M, A and ~ stand as characters, while 13, 200 and 0x82 are written as
    // decimal numbers, the last as 130.
    std::string line;
  } cases[] = {
      {main, "|   1  | MAIN             |  M  |    10 | X------- -------- -------- -------- |"},
      {Entry(5, "WELCOME", AutoHotKey, 0), "|   5  | WELCOME          |Auto |     0 | -------- -------- -------- -------- |"},
      {Entry(7, "X", 13, 65535), "|   7  | X                |  13 | 65535 | -------- -------- -------- -------- |"},
      {Entry(7, "X", 200, 5), "|   7  | X                | 200 |     5 | -------- -------- -------- -------- |"},
      {Entry(32, "C:\\RA\\FILES\\UTILITIES", '~', 20),
       "|  32  | C:\\RA\\FILES\\UTIL |  ~  |    20 | -------- -------- -------- -------- |"},  // data cut to 16
      {flags, "|   5  |                  |  A  |     0 | -------- -------X -------- X------- |"},
      {Entry(100, "Z", 'Z', 1), "|  100  | Z                |  Z  |     1 | -------- -------- -------- -------- |"},
      {Entry(3, "\xb0\xdb", 0x82, 0), "|   3  | \xb0\xdb               | 130 |     0 | -------- -------- -------- -------- |"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TableLineOf(c.entry), c.line) << c.entry.data;
    // A type of three digits makes its column one wider, so the row for type 100 has 80
    // characters.
    if (c.entry.type < 100) {
      EXPECT_EQ(c.line.size(), 79u);
    }
  }
}

TEST(MenuTableListing, WholeListingAndAnEmptyMenu) {
  MenuDocument menu;
  menu.fileName = "TOP.MNU";
  EXPECT_EQ(MenuTableListing(menu), "");
  menu.entryCount = 2;
  menu.Entry(1) = Entry(1, "MAIN", 'M', 0);
  menu.Entry(2) = Entry(9, "", 'G', 0);
  EXPECT_EQ(MenuTableListing(menu),
            "\r\n\r\nMenu File Name : TOP.MNU\r\n\r\n" + Head + "\r\n" +
                "|   1  | MAIN             |  M  |     0 | -------- -------- -------- -------- |\r\n" +
                "|   9  |                  |  G  |     0 | -------- -------- -------- -------- |\r\n" + Foot +
                "\r\n\f\r\n");
}

TEST(TextScreenListing, TheScreenAsACallerReadsIt) {
  struct Case {
    std::vector<std::string> lines;
    // Carets vanish, and a ; at the end of a line holds back its line end. Empty lines after the
    // last text are dropped, so three empty lines give an empty body.
    std::string body;  // between the star lines' line ends
  } cases[] = {
      {{}, ""},
      {{"one", "", "three"}, "one\r\n\r\nthree\r\n"},
      {{"^M^ Messages;", " and ^more^"}, "M Messages and more\r\n"},
      {{"a", ";", "b"}, "a\r\nb\r\n"},     // a line of just ";" prints nothing at all
      {{"last;"}, "last"},                // the star line follows on the same printed line
      {{"", "", ""}, ""},
  };
  for (const Case& c : cases) {
    TextScreen screen;
    for (size_t i = 0; i < c.lines.size(); ++i) screen.Line(static_cast<int>(i) + 1).text = c.lines[i];
    EXPECT_EQ(TextScreenListing("INFO.MNU", screen),
              "\r\nMenu File Name : INFO.MNU\r\n\r\n" + Stars + "\r\n" + c.body + Stars + "\r\n\f\r\n")
        << testing::PrintToString(c.lines);
  }
  // Empty lines up to the last one that holds text print as empty lines.
  TextScreen last;
  last.Line(50).text = "bottom";
  std::string body;
  for (int i = 1; i < 50; ++i) body += "\r\n";
  EXPECT_EQ(TextScreenListing("X.MNU", last),
            "\r\nMenu File Name : X.MNU\r\n\r\n" + Stars + "\r\n" + body + "bottom\r\n" + Stars + "\r\n\f\r\n");
}

TEST(RelatedTextListing, TheFileUnderItsName) {
  EXPECT_EQ(RelatedTextListing("WELCOME", {"Hello", "", "\xdb caller"}),
            "\r\nText file name : WELCOME\r\n\r\n" + Stars + "\r\nHello\r\n\r\n\xdb caller\r\n" + Stars + "\r\n\f\r\n");
  // A single empty line keeps its line end here, unlike the trailing empty lines of a text screen.
  EXPECT_EQ(RelatedTextListing("EMPTY", {""}), "\r\nText file name : EMPTY\r\n\r\n" + Stars + "\r\n\r\n" + Stars + "\r\n\f\r\n");
}
