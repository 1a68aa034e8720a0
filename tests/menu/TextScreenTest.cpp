/*
 * Checks the two-way copy between a menu's entries and the screen of text lines on which their
 * display texts are edited. Entry k and line k belong together, both counted from 1. MenuToText
 * fills the lines from the entries and may lower the document's entry count; TextToMenu writes the
 * lines back and may raise it, but does not lower it. A display of ";" stands for an entry without
 * a line of its own: it becomes an empty line on the way out and is written for entries past the
 * last used line on the way back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/MenuRecord.h"
#include "menu/TextScreen.h"

namespace kestrel {
namespace {

// A document whose entries 1..n have the given types and display texts.
MenuDocument Document(const std::vector<std::pair<uint8_t, std::string>>& entries) {
  MenuDocument document;
  for (size_t k = 0; k < entries.size(); ++k) {
    MenuEntry& entry = document.Entry(static_cast<int>(k + 1));
    entry.type = entries[k].first;
    entry.display = entries[k].second;
    // Each entry gets its own foreground, 10 for entry 1, 11 for entry 2 and so on, so a test can
    // tell a copied or reset colour from the default 7.
    entry.foreground = static_cast<uint8_t>(10 + k);
  }
  document.entryCount = static_cast<int16_t>(entries.size());
  return document;
}

std::vector<std::string> Texts(const TextScreen& screen, int upTo) {
  std::vector<std::string> texts;
  for (int k = 1; k <= upTo; ++k) texts.push_back(screen.Line(k).text);
  return texts;
}

TEST(TextScreen, LastUsedLine) {
  struct Case {
    std::vector<int> filled;
    int expected;
  };
  // The highest filled line counts, whatever the filling order or the gaps: 3, 50, 12 gives 50. An
  // empty screen gives 1, not 0.
  const Case cases[] = {{{}, 1}, {{1}, 1}, {{7}, 7}, {{2, 9}, 9}, {{50}, 50}, {{3, 50, 12}, 50}};
  for (const auto& c : cases) {
    TextScreen screen;
    for (int k : c.filled) screen.Line(k).text = "x";
    EXPECT_EQ(LastUsedLine(screen), c.expected)
        << "first filled line " << (c.filled.empty() ? 0 : c.filled[0]);
  }
}

TEST(TextScreen, ClearTextLinesEmptiesTextsAndResetsColours) {
  TextScreen screen;
  screen.Line(1) = TextLine{"a", 14, 1};
  screen.Line(50) = TextLine{"b", 3, 4};
  screen.textFileName = "KEEP.TXT";
  ClearTextLines(screen);
  EXPECT_EQ(screen.Line(1), TextLine{});
  EXPECT_EQ(screen.Line(50), TextLine{});
  EXPECT_EQ(screen.textFileName, "KEEP.TXT");
}

// Lines are copied before the count drops: in the second case "T" and "F" still reach the screen
// although one entry remains. A trailing command stays even when its display is ";", so the first
// case keeps 5.
TEST(TextScreen, MenuToTextSkipsTrailingNoLineTextsAndDropsTrailingTextEntries) {
  struct Case {
    const char* name;
    std::vector<std::pair<uint8_t, std::string>> entries;
    std::vector<std::string> lines;  // lines 1 to one past the entries
    int count;
  };
  const Case cases[] = {
      {"joins and no-line texts",
       {{1, "A"}, {1, "B;"}, {1, ";"}, {1, "C"}, {1, ";"}},
       {"A", "B;", ";", "C", "", ""},
       5},
      {"trailing text line and free slot",
       {{1, "A"}, {0, "T"}, {254, "F"}},
       {"A", "T", "F", ""},
       1},
      {"trailing no-line text line", {{1, "A"}, {1, "C"}, {0, ";"}}, {"A", "C", "", ""}, 2},
      {"only text lines", {{0, "x"}, {0, "y"}}, {"x", "y", ""}, 0},
      {"text line between commands", {{1, "A"}, {0, "T"}, {2, "B"}}, {"A", "T", "B", ""}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuDocument document = Document(c.entries);
    TextScreen screen;
    const int past = static_cast<int>(c.entries.size()) + 1;
    // Old text one line past the entries must go too, or it would come back as an extra entry with
    // the next TextToMenu.
    screen.Line(past).text = "stale";
    MenuToText(document, screen);
    EXPECT_EQ(Texts(screen, past), c.lines);
    EXPECT_EQ(document.entryCount, c.count);
  }
}

TEST(TextScreen, MenuToTextKeepsATrailingTextLineMeantForSomeCallers) {
  struct Case {
    const char* name;
    uint8_t type;
    uint16_t security;
    uint8_t flagsA;
    int count;  // of the menu "command, line 2, plain text line 3"
  };
  const Case cases[] = {
      {"sysop-only text line", 0, 100, 0, 2},
      {"text line that needs a flag", 0, 0, 0x01, 2},
      {"text line for everyone", 0, 0, 0, 1},
      {"free slot, whatever its security", EmptySlotType, 100, 0x80, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuDocument document = Document({{1, "A"}, {c.type, "Sysop"}, {0, "T"}});
    document.Entry(2).security = c.security;
    document.Entry(2).flags.groups[0] = c.flagsA;
    TextScreen screen;
    MenuToText(document, screen);
    EXPECT_EQ(document.entryCount, c.count);
    EXPECT_EQ(Texts(screen, 3), (std::vector<std::string>{"A", "Sysop", "T"}));
  }
}

TEST(TextScreen, MenuToTextCopiesColoursOfCopiedLinesOnly) {
  MenuDocument document = Document({{1, "A"}, {1, ";"}});
  TextScreen screen;
  // Entry 2 has no line, so its text is emptied while the colours 3 on 5 stay.
  screen.Line(2) = TextLine{"old", 3, 5};
  MenuToText(document, screen);
  EXPECT_EQ(screen.Line(1), (TextLine{"A", 10, 0}));
  EXPECT_EQ(screen.Line(2), (TextLine{"", 3, 5}));
}

TEST(TextScreen, TextToMenuRaisesTheCountToTheLastLine) {
  MenuDocument document = Document({{1, "a"}, {2, "b"}, {3, "c"}});
  // Slot 5 lies beyond the count of 3, so raising the count to 6 brings it back into use.
  document.Entry(5).type = 40;  // a slot that was in use before keeps its type
  TextScreen screen;
  for (int k = 1; k <= 6; ++k) screen.Line(k) = TextLine{"line " + std::to_string(k), 11, 2};
  TextToMenu(document, screen);
  EXPECT_EQ(document.entryCount, 6);
  const uint8_t types[] = {1, 2, 3, EmptySlotType, 40, EmptySlotType};
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(document.Entry(k).display, "line " + std::to_string(k));
    EXPECT_EQ(document.Entry(k).foreground, 11);
    EXPECT_EQ(document.Entry(k).background, 2);
    EXPECT_EQ(document.Entry(k).type, types[k - 1]);
  }
}

TEST(TextScreen, TextToMenuGivesEntriesPastTheLastLineNoLine) {
  MenuDocument document =
      Document({{1, "1"}, {1, "2"}, {1, "3"}, {1, "4"}, {1, "5"}, {1, "6"}, {1, "7"}, {1, "8"}});
  TextScreen screen;
  screen.Line(1).text = "one";
  screen.Line(2).text = "two";
  TextToMenu(document, screen);
  EXPECT_EQ(document.entryCount, 8);
  EXPECT_EQ(document.Entry(2).display, "two");
  // These entries came with foregrounds 12 to 17, so 7 on 0 shows that the colours are reset along
  // with the text.
  for (int k = 3; k <= 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(document.Entry(k).display, ";");
    EXPECT_EQ(document.Entry(k).foreground, 7);
    EXPECT_EQ(document.Entry(k).background, 0);
  }
}

TEST(TextScreen, TextToMenuOfAnEmptyScreenUsesOneEntry) {
  MenuDocument document;
  TextScreen screen;
  TextToMenu(document, screen);
  // The last used line of an empty screen is 1, so entry 1 comes into use with an empty display,
  // not ";".
  EXPECT_EQ(document.entryCount, 1);
  EXPECT_EQ(document.Entry(1).type, EmptySlotType);
  EXPECT_EQ(document.Entry(1).display, "");
}

}  // namespace
}  // namespace kestrel
