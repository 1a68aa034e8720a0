/*
 * Checks the parsers that turn raw configuration blocks and limits lines into the tables the
 * program works with, without reading a file. Small helpers put length-prefixed strings at record
 * offsets in a zeroed block, the block goes to ParseConfig, ParseMessages or ParseFiles, and the
 * result is compared. The parsed lists are 1-based: entries run from 1 to count, and board and
 * area lists begin with two fixed entries. Level tables from ParseLimits use the same numbering
 * and are passed on to SecurityClassLetter at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/BbsConfig.h"
#include "config/BbsFileLayout.h"

namespace kestrel {
namespace {

using Block = std::vector<uint8_t>;

// A ShortString written the way the BBS does: length byte, characters.
void PutRaw(Block& block, size_t offset, const std::string& text) {
  // Nothing is checked here: the text must fit a one-byte length, and its last character must
  // still lie inside the block.
  block[offset] = static_cast<uint8_t>(text.size());
  std::copy(text.begin(), text.end(), block.begin() + offset + 1);
}

// Board numbers start at 1, so board 1 is written at offset 0. Records not given stay zero, which
// means an empty name and so an undefined board.
Block Messages(const std::vector<std::pair<int, std::string>>& boards) {
  Block block(MessagesBlockSize, 0);
  for (const auto& [number, name] : boards)
    PutRaw(block, bbsfile::BoardRecordSize * (number - 1), name);
  return block;
}

struct Area {
  int number;
  std::string name;
  std::string path;
};

// The path starts 32 bytes into the record, so a name may have at most 31 characters after its
// length byte before the path overwrites it.
Block Files(const std::vector<Area>& areas) {
  Block block(FilesBlockSize, 0);
  for (const auto& area : areas) {
    size_t record = bbsfile::AreaRecordSize * (area.number - 1);
    PutRaw(block, record, area.name);
    PutRaw(block, record + 32, area.path);
  }
  return block;
}

TEST(BbsConfig, PathsLoseOneTrailingBackslash) {
  struct Case {
    std::string stored;
    std::string expected;
  };
  // Three characters of root and 63 letters make 66, the longest path kept, so nothing may be cut
  // from it.
  const std::string sixtySix = "C:\\" + std::string(63, 'M');
  const Case cases[] = {
      {"C:\\BBS\\MENU\\", "C:\\BBS\\MENU"},
      {"C:\\BBS\\MENU", "C:\\BBS\\MENU"},
      {"C:\\", "C:"},
      {"C:\\\\", "C:\\"},
      {"", ""},
      {sixtySix, sixtySix},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each path gets a block of its own with the other field left empty, so a parser that mixed up
    // the two offsets would return an empty string.
    Block block(ConfigBlockSize, 0);
    PutRaw(block, 751, c.stored);
    EXPECT_EQ(ParseConfig(block).menuPath, c.expected);
    Block other(ConfigBlockSize, 0);
    PutRaw(other, 812, c.stored);
    EXPECT_EQ(ParseConfig(other).textPath, c.expected);
  }
}

TEST(BbsConfig, PathLengthIsClampedToSixtySix) {
  // The menu path runs on over the text path's length byte, 'P' (80).
  Block block(ConfigBlockSize, 'P');
  // A length of 200 is cut to 66, so the menu path covers bytes 752 to 817 and crosses offset 812.
  // The fields are read independently, so both give 66 letters.
  block[751] = 200;
  BbsSetup setup = ParseConfig(block);
  EXPECT_EQ(setup.menuPath, std::string(66, 'P'));
  EXPECT_EQ(setup.textPath, std::string(66, 'P'));
}

// Gaps between boards are closed in the list while the numbers are kept: board 5 lands in entry 4
// but still has number 5. Board 200 shows that the last record is read too.
TEST(BbsConfig, BoardsAreListedAfterTheTwoFixedEntries) {
  BoardList list =
      ParseMessages(Messages({{1, "General"}, {5, "Five"}, {7, "Seven"}, {200, "Last"}}));
  std::vector<std::pair<std::string, int>> got;
  for (int i = 1; i <= list.count; ++i)
    got.emplace_back(list.entries[i].name, list.entries[i].number);
  std::vector<std::pair<std::string, int>> expected = {{"Combined", 0}, {"/M (variable)", 254},
                                                       {"General", 1},  {"Five", 5},
                                                       {"Seven", 7},    {"Last", 200}};
  EXPECT_EQ(got, expected);
}

TEST(BbsConfig, BoardNamesKeepFortyCharacters) {
  BoardList list = ParseMessages(Messages({{3, std::string(60, 'n')}}));
  // Two fixed entries plus one board make 3. This must hold before entry 3 is looked at.
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.entries[3].name, std::string(40, 'n'));
}

// The lists hold 200 entries and the fixed ones take two, so board 198 fills entry 200 and boards
// 199 and 200 are dropped. File areas follow the same rule.
TEST(BbsConfig, AllTwoHundredDefinedKeepTheFirst198) {
  std::vector<std::pair<int, std::string>> boards;
  std::vector<Area> areas;
  for (int k = 1; k <= 200; ++k) {
    boards.emplace_back(k, "B" + std::to_string(k));
    areas.push_back({k, "A", "P" + std::to_string(k)});
  }
  BoardList boardList = ParseMessages(Messages(boards));
  EXPECT_EQ(boardList.count, 200);
  EXPECT_EQ(boardList.entries[200].name, "B198");
  EXPECT_EQ(boardList.entries[200].number, 198);
  FileAreaList areaList = ParseFiles(Files(areas));
  EXPECT_EQ(areaList.count, 200);
  EXPECT_EQ(areaList.entries[200].path, "P198");
}

// Area 4 has a name but no path and is listed with an empty path; area 6 has a path but no name
// and is skipped. Paths are also cut to 40 characters, here from 45.
TEST(BbsConfig, FileAreasAreDefinedByTheirNameAndListedByUpperCasePath) {
  FileAreaList list = ParseFiles(Files({{2, "Uploads", "c:\\bbs\\up"},
                                        {4, "No path", ""},
                                        {6, "", "C:\\NO\\NAME"},
                                        {9, "Long", std::string(45, 'x')}}));
  std::vector<std::pair<std::string, int>> got;
  for (int i = 1; i <= list.count; ++i)
    got.emplace_back(list.entries[i].path, list.entries[i].number);
  std::vector<std::pair<std::string, int>> expected = {{"Other", 253},
                                                       {"/F (variable)", 254},
                                                       {"C:\\BBS\\UP", 2},
                                                       {"", 4},
                                                       {std::string(40, 'X'), 9}};
  EXPECT_EQ(got, expected);
}

TEST(BbsConfig, ShortBlocksDoNoHarm) {
  // Ten bytes of value 3 give the first record a three-character name, so one entry follows the
  // two fixed ones. Records and paths beyond the end of the block count as empty.
  Block tiny(10, 3);
  EXPECT_EQ(ParseConfig(tiny).menuPath, "");
  EXPECT_EQ(ParseMessages(tiny).count, 3);
  EXPECT_EQ(ParseFiles(tiny).count, 3);
}

// A level is the number at the very start of a line, up to the first blank, and a field that is
// not all digits gives 0. Blank lines still take a slot, and no lines at all give a single level
// 0. Large numbers wrap: 70000 - 65536 = 4464.
TEST(BbsConfig, LimitsLinesGiveLevels) {
  struct Case {
    const char* why;
    std::vector<std::string> lines;
    std::vector<uint16_t> levels;
  };
  const Case cases[] = {
      {"fields after the level", {"10 60 30", "50 90 60", "100 120 120"}, {10, 50, 100}},
      {"blank line in the middle", {"10", "", "100"}, {10, 0, 100}},
      {"blank last line", {"10", "50", ""}, {10, 50, 0}},
      {"no lines", {}, {0}},
      {"one empty line", {""}, {0}},
      {"leading blank keeps nothing", {" 10"}, {0}},
      {"not a number", {"abc 5", "12x", "-3"}, {0, 0, 0}},
      {"low 16 bits of larger numbers", {"65535", "65536", "70000"}, {65535, 0, 4464}},
      {"very long number", {"123456789012345678901234567890"}, {0x0AD2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    SecurityLevelTable table = ParseLimits(c.lines);
    std::vector<uint16_t> got(table.levels.begin() + 1, table.levels.begin() + 1 + table.count);
    EXPECT_EQ(got, c.levels);
  }
}

TEST(BbsConfig, MoreThanFiftyLimitsLinesKeepTheFirstFifty) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 60; ++k) lines.push_back(std::to_string(k * 10));
  SecurityLevelTable table = ParseLimits(lines);
  EXPECT_EQ(table.count, 50);
  EXPECT_EQ(table.levels[50], 500);
}

// The letter is that of the last line whose level is not above the given one, so 49 stays at A and
// 50 reaches B. A level below the first line also gets A. With levels 10, 50 and 0, the final 0 is
// reached by every level, hence C throughout.
TEST(BbsConfig, SecurityClassLetters) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::pair<uint16_t, char>> letters;
  };
  const Case cases[] = {
      {{"10 x", "50 y", "100 z"},
       {{0, 'A'}, {49, 'A'}, {50, 'B'}, {99, 'B'}, {100, 'C'}, {64000, 'C'}, {65535, 'C'}}},
      {{"10", "50", ""}, {{0, 'C'}, {10, 'C'}, {65535, 'C'}}},  // a blank last line is level 0
      {{}, {{0, 'A'}, {64000, 'A'}}},
  };
  for (const auto& c : cases) {
    SecurityLevelTable table = ParseLimits(c.lines);
    for (const auto& [level, letter] : c.letters)
      EXPECT_EQ(SecurityClassLetter(table, level), letter)
          << "level " << level << " of " << c.lines.size() << " lines";
  }
}

}  // namespace
}  // namespace kestrel
