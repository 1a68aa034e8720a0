/*
 * Feeds setting lines to AddPatternLines and whole pattern files to SplitPatternFile, and checks
 * the pattern, error or parts that come back. Each pattern starts from ClearedPattern, so a
 * setting that no line names can be seen to stay "any". An empty result means the text was
 * accepted; otherwise the error carries a line number and a message. The vector passed last
 * belongs to one pattern and goes along with it when a second text adds to it.
 */
#include <gtest/gtest.h>

#include "global/PatternText.h"

namespace kestrel {
namespace {

// Lines as the menu text writes them; what is left out stays "any".
TEST(PatternText, SettingsAsTheMenuTextWritesThem) {
  EntryPattern pattern = ClearedPattern();
  std::vector<std::string> given;
  // The comment, the "entry 12" line, the blank line and the CR before a line end must all be
  // passed over without an error.
  EXPECT_FALSE(AddPatternLines(pattern,
                               "# a comment\nentry 12\ntype: 1 Goto New Menu\r\nkey: auto\n\n"
                               "flags: A1 D8\nmenu name: \" MAIN \"",
                               PatternUse::Search, given));
  EXPECT_EQ(pattern.type, 1);
  EXPECT_EQ(pattern.hotKey, AutoHotKey);
  // A flag is a group letter and a bit from 1 to 8: A1 is bit 0 of group 0, D8 is bit 7 of group
  // 3, so 0x80.
  EXPECT_EQ(pattern.flags.groups[0], 0x01);
  EXPECT_EQ(pattern.flags.groups[3], 0x80);
  EXPECT_EQ(pattern.data, " MAIN ");
  EXPECT_EQ(pattern.security, AnySecurity);
  // The second text sets security only; the settings of the first call stay in the pattern.
  EXPECT_FALSE(AddPatternLines(pattern, "security: 20", PatternUse::Search, given));
  EXPECT_EQ(pattern.security, 20);

  EntryPattern added = ClearedPattern();
  std::vector<std::string> none;
  EXPECT_FALSE(AddPatternLines(added, "display: \"  ^Q^ Quit\"\ncolours: yellow on blue\nkey: \" \"",
                               PatternUse::NewEntry, none));
  EXPECT_EQ(added.display, "  ^Q^ Quit");
  EXPECT_EQ(added.foreground, 14);
  EXPECT_EQ(added.background, 1);
  EXPECT_EQ(added.hotKey, ' ');
}

TEST(PatternText, WhatAPatternCannotHave) {
  struct Case {
    const char* text;
    PatternUse use;
    int line;
    const char* message;
  } cases[] = {
      {"type: 1\ntype: 2", PatternUse::Search, 2, "type: given twice"},
      {"data: A\nmenu name: B", PatternUse::Search, 2, "data: given twice"},
      {"display: x", PatternUse::Search, 1, "display: only the entry an add appends"},
      {"colours: red on blue", PatternUse::Replacement, 1, "colours: only the entry an add appends"},
      {"data stray bytes: 41", PatternUse::NewEntry, 1, "data stray bytes: not part of a pattern"},
      {"\nfoo: 1", PatternUse::Search, 2, "foo: not a setting of an entry"},
      {"key: AB", PatternUse::Search, 1, "key: a hot key is one character"},
      {"security: 70000", PatternUse::Search, 1, "security: \"70000\" is not a number"},
      {"MAIN", PatternUse::Search, 1, "expected 'name: value'"},
  };
  for (const Case& c : cases) {
    EntryPattern pattern = ClearedPattern();
    const EntryPattern before = pattern;
    std::vector<std::string> given;
    std::optional<PatternTextError> error = AddPatternLines(pattern, c.text, c.use, given);
    ASSERT_TRUE(error) << c.text;
    EXPECT_EQ(error->line, c.line) << c.text;
    EXPECT_EQ(error->message.find(c.message), 0u) << c.text << ": " << error->message;
    if (c.line == 1) {
      EXPECT_TRUE(pattern == before) << c.text;
    }
  }
}

TEST(PatternText, AFileHoldsTheSearchThenAfterWithTheSecond) {
  PatternFileParts parts = SplitPatternFile("search\ntype: 1\n# comment\nwith\nmenu name: HUB\n");
  EXPECT_EQ(parts.first, "\ntype: 1\n# comment\n");
  EXPECT_TRUE(parts.hasSecond);
  EXPECT_EQ(parts.secondStartsAt, 4);
  EXPECT_EQ(parts.second, "menu name: HUB\n");
  PatternFileParts one = SplitPatternFile("key: T");
  EXPECT_EQ(one.first, "key: T\n");
  EXPECT_FALSE(one.hasSecond);
}

}  // namespace
}  // namespace kestrel
