/*
 * Checks how a pattern selects menu entries, how a second pattern rewrites a selected entry and
 * how a pattern becomes a new entry. The tests start from ClearedPattern, whose fields mean "any",
 * and set just the fields under test. A search pattern has two uses: EntryMatches compares an
 * entry with it, and ApplyReplacement looks for its data again to know which part of the entry's
 * data to exchange. Display and colours can be set in a pattern but neither select nor replace
 * anything.
 */
#include <gtest/gtest.h>

#include "global/EntryPattern.h"
#include "support/MenuBytes.h"

namespace kestrel {
namespace {

using testing_support::Command;

// Groups not given are zero, so Flags(0x01) is a complete set with A1 alone. Bit 0 of the first
// byte is A1 and bit 7 of the second byte, 0x80, is B8.
FlagSet Flags(uint8_t a, uint8_t b = 0, uint8_t c = 0, uint8_t d = 0) {
  FlagSet flags;
  flags.groups = {a, b, c, d};
  return flags;
}

// The entry every case tests against.
MenuEntry Sample() {
  MenuEntry entry = Command(1, "  M  Messages", "MAIN MENU", 'M');
  entry.security = 100;
  entry.flags = Flags(0x01, 0x80);
  return entry;
}

struct MatchCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*set)(EntryPattern&);
  bool matches;
};

TEST(EntryMatches, EachFieldTestsOnlyWhenItIsNotAny) {
  // Type has 255 for "any", which leaves 0 as a real value that fails against type 1. Data is a
  // case-sensitive substring: "N ME" is found across the blank in "MAIN MENU". Flags are compared
  // as a whole, so both a subset and a superset fail.
  const MatchCase cases[] = {
      {"cleared pattern", [](EntryPattern&) {}, true},
      {"same type", [](EntryPattern& p) { p.type = 1; }, true},
      {"other type", [](EntryPattern& p) { p.type = 2; }, false},
      {"type 0 is a type, not any", [](EntryPattern& p) { p.type = 0; }, false},
      {"type 255 is any", [](EntryPattern& p) { p.type = 255; }, true},
      {"same security", [](EntryPattern& p) { p.security = 100; }, true},
      {"other security", [](EntryPattern& p) { p.security = 101; }, false},
      {"same hot key", [](EntryPattern& p) { p.hotKey = 'M'; }, true},
      {"hot key in other case", [](EntryPattern& p) { p.hotKey = 'm'; }, false},
      {"data inside", [](EntryPattern& p) { p.data = "N ME"; }, true},
      {"data whole", [](EntryPattern& p) { p.data = "MAIN MENU"; }, true},
      {"data in other case", [](EntryPattern& p) { p.data = "main"; }, false},
      {"data longer than the entry's", [](EntryPattern& p) { p.data = "MAIN MENUS"; }, false},
      {"all four flag bytes equal", [](EntryPattern& p) { p.flags = Flags(0x01, 0x80); }, true},
      {"a subset of the flags", [](EntryPattern& p) { p.flags = Flags(0x01); }, false},
      {"more flags", [](EntryPattern& p) { p.flags = Flags(0x01, 0x80, 0, 0x01); }, false},
      {"display and colours are not tested",
       [](EntryPattern& p) {
         p.display = "other";
         p.foreground = 3;
         p.background = 4;
       },
       true},
      {"all fields equal",
       [](EntryPattern& p) {
         p.type = 1;
         p.security = 100;
         p.hotKey = 'M';
         p.data = "MAIN";
         p.flags = Flags(0x01, 0x80);
       },
       true},
      {"all equal but one",
       [](EntryPattern& p) {
         // The fields are joined by "and": type, security and data agree here, but hot key X
         // against M is enough to fail.
         p.type = 1;
         p.security = 100;
         p.hotKey = 'X';
         p.data = "MAIN";
       },
       false},
  };
  for (const MatchCase& c : cases) {
    // A new cleared pattern for each case keeps the fields of the case before from taking part.
    EntryPattern pattern = ClearedPattern();
    c.set(pattern);
    EXPECT_EQ(EntryMatches(Sample(), pattern), c.matches) << c.what;
  }
}

TEST(EntryMatches, AFlagsPatternWithOnlyA1MatchesOnlyEntriesWithOnlyA1) {
  EntryPattern pattern = ClearedPattern();
  pattern.flags = Flags(0x01);
  MenuEntry onlyA1 = Command(1, "x"), alsoB8 = Command(1, "x"), none = Command(1, "x");
  onlyA1.flags = Flags(0x01);
  // Its first byte equals the pattern's, but 0x80 in the second byte makes the sets differ.
  alsoB8.flags = Flags(0x01, 0x80);
  EXPECT_TRUE(EntryMatches(onlyA1, pattern));
  EXPECT_FALSE(EntryMatches(alsoB8, pattern));
  EXPECT_FALSE(EntryMatches(none, pattern));
}

TEST(MatchesEverything, OnlyWhenNoFieldTestsAnything) {
  EXPECT_TRUE(MatchesEverything(ClearedPattern()));
  EntryPattern displayOnly = ClearedPattern();
  displayOnly.display = "shown";  // never tested
  EXPECT_TRUE(MatchesEverything(displayOnly));
  // Each lambda sets a single field, so a field left out of the check would show up. Type 0 must
  // count as a test, and the last flag set has its bit in the fourth byte only, which a look at
  // the first groups would miss.
  for (auto set : std::initializer_list<void (*)(EntryPattern&)>{
           [](EntryPattern& p) { p.type = 0; }, [](EntryPattern& p) { p.security = 1; },
           [](EntryPattern& p) { p.hotKey = 'A'; }, [](EntryPattern& p) { p.data = "X"; },
           [](EntryPattern& p) { p.flags = Flags(0, 0, 0, 0x10); }}) {
    EntryPattern pattern = ClearedPattern();
    set(pattern);
    EXPECT_FALSE(MatchesEverything(pattern));
  }
}

struct ReplaceCase {
  const char* what;
  const char* entryData;
  const char* searchData;
  const char* replacementData;
  std::string expected;
};

TEST(ApplyReplacement, DataRules) {
  // An empty search text makes the replacement take over the whole data. An empty replacement
  // means "leave the data alone", so it cannot be used to delete the text that was found.
  const ReplaceCase cases[] = {
      {"first occurrence only", "MAIN MAIN", "MAIN", "TOP", "TOP MAIN"},
      {"in the middle", "GOTO MAIN NOW", "MAIN", "TOP", "GOTO TOP NOW"},
      {"empty search: the whole data", "ANYTHING", "", "MENU2", "MENU2"},
      {"empty replacement: no change", "MAIN", "MAIN", "", "MAIN"},
      {"no occurrence: no change", "FILES", "MAIN", "TOP", "FILES"},
  };
  for (const ReplaceCase& c : cases) {
    MenuEntry entry = Command(1, "d", c.entryData);
    EntryPattern search = ClearedPattern(), replacement = ClearedPattern();
    search.data = c.searchData;
    replacement.data = c.replacementData;
    // The entry is changed in place. Replacement comes before search, and as both have the same
    // type, the compiler would accept them swapped.
    ApplyReplacement(entry, replacement, search);
    EXPECT_EQ(entry.data, c.expected) << c.what;
  }
}

TEST(ApplyReplacement, TheResultIsCutAt80Characters) {
  // The data is 72 characters long. Replacing the 2 of "AB" by 20 gives 90, and the cut at 80
  // takes the last 10 x, leaving 60.
  MenuEntry entry = Command(1, "d", "AB" + std::string(70, 'x'));
  EntryPattern search = ClearedPattern(), replacement = ClearedPattern();
  search.data = "AB";
  replacement.data = std::string(20, 'y');
  ApplyReplacement(entry, replacement, search);
  EXPECT_EQ(entry.data, std::string(20, 'y') + std::string(60, 'x'));

  // The limit also holds when the whole data is replaced: 90 characters become 80.
  EntryPattern whole = ClearedPattern();
  whole.data = std::string(90, 'z');
  ApplyReplacement(entry, whole, ClearedPattern());
  EXPECT_EQ(entry.data, std::string(80, 'z'));
}

TEST(ApplyReplacement, SetsOnlyTheFieldsThatAreNotAny) {
  MenuEntry untouched = Sample();
  MenuEntry entry = Sample();
  // With a cleared replacement, even the empty search text, which selects the whole data, must not
  // empty the entry's data.
  ApplyReplacement(entry, ClearedPattern(), ClearedPattern());
  EXPECT_EQ(entry, untouched);

  EntryPattern replacement = ClearedPattern();
  replacement.type = 0;  // a type like any other
  replacement.security = 5;
  replacement.hotKey = 'Q';
  replacement.flags = Flags(0, 0, 0x02);
  replacement.display = "never copied";
  replacement.foreground = 1;
  ApplyReplacement(entry, replacement, ClearedPattern());
  MenuEntry expected = untouched;
  expected.type = 0;
  expected.security = 5;
  expected.hotKey = 'Q';
  expected.flags = Flags(0, 0, 0x02);  // all four bytes, the old ones cleared
  EXPECT_EQ(entry, expected);
}

TEST(EntryToAdd, TheFirstPlaceholderTakesTheLocatedData) {
  EntryPattern added = ClearedPattern();
  added.type = 1;
  added.hotKey = 'G';
  added.data = "GOTO {!} {!}";
  // The located entry gives only its data. Type, hot key and display come from the pattern, so
  // neither type 2 nor "Files" may appear in the result.
  MenuEntry result = EntryToAdd(added, Command(2, "Files", "FILES"));
  EXPECT_EQ(result.data, "GOTO FILES {!}");
  EXPECT_EQ(result.type, 1);
  EXPECT_EQ(result.hotKey, 'G');
  EXPECT_EQ(result.display, "");
  EXPECT_EQ(result.foreground, 0);
  EXPECT_EQ(result.background, 0);

  // The limit applies after the insertion: 20 characters for the mark and 70 behind it make 90, of
  // which 80 stay.
  added.data = "{!}" + std::string(70, 'a');
  EXPECT_EQ(EntryToAdd(added, Command(2, "x", std::string(20, 'b'))).data,
            std::string(20, 'b') + std::string(60, 'a'));
  // Without a mark the located data is not used at all.
  added.data = "NO MARK";
  EXPECT_EQ(EntryToAdd(added, Command(2, "x", "FILES")).data, "NO MARK");
}

}  // namespace
}  // namespace kestrel
