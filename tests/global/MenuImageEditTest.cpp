/*
 * Checks edits of a menu file held in memory, without a disk or a screen. Each test builds an
 * image, passes it to EditMenuImage with an operation and two patterns, and compares the returned
 * bytes with the original or with freshly encoded records. Record 0 is the header, so entry n is
 * record n and Menu[n - 1]. Images made by Image carry planted bytes that show whether a record
 * was kept or written anew.
 */
#include <gtest/gtest.h>

#include <vector>

#include "global/MenuImageEdit.h"
#include "support/MenuBytes.h"

namespace kestrel {
namespace {

using testing_support::Command;
using testing_support::MenuFileBytes;

MenuHeader Header() {
  MenuHeader header;
  header.prompt = "Your choice : ";
  return header;
}

// A file image whose records carry leftovers behind their texts, as files
// from other editors do; they must survive wherever a record stays.
std::vector<uint8_t> Image(const std::vector<MenuEntry>& entries) {
  std::vector<uint8_t> bytes = MenuFileBytes(Header(), entries);
  // The loop starts at the header, so that record gets leftovers too and must keep them. The texts
  // used here are short enough for both offsets to lie behind them.
  for (size_t record = 0; record * RecordSize < bytes.size(); ++record) {
    bytes[record * RecordSize + 80] = 0xAA;   // inside the display field, behind its text
    bytes[record * RecordSize + 160] = 0x55;  // inside the data field
  }
  return bytes;
}

// The caller must keep k below the number of records, as nothing is checked here.
std::vector<uint8_t> Record(const std::vector<uint8_t>& image, size_t k) {
  return std::vector<uint8_t>(image.begin() + k * RecordSize, image.begin() + (k + 1) * RecordSize);
}

// Made from the entry alone, so the result cannot contain the planted bytes. Comparing with it
// shows that a changed record is written anew as a whole.
std::vector<uint8_t> Encoded(const MenuEntry& entry) {
  auto bytes = EncodeEntry(entry);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Empty data leaves the pattern as open as a cleared one, which the delete cases use to match any
// entry.
EntryPattern DataPattern(const std::string& data) {
  EntryPattern pattern = ClearedPattern();
  pattern.data = data;
  return pattern;
}

// MESSAGES matches entry 1 as a whole and entry 3 as a part of its data; entries 2 and 4 must stay
// untouched.
const std::vector<MenuEntry> Menu = {
    Command(1, "Messages", "MESSAGES", 'M'),
    Command(1, "Files", "FILES", 'F'),
    Command(2, "Info", "INFO MESSAGES", 'I'),
    Command(9, "Bye", "", 'G'),
};

TEST(EditMenuImage, ReplaceChangesEveryMatchAndKeepsEveryOtherByte) {
  std::vector<uint8_t> image = Image(Menu);
  EntryPattern replacement = DataPattern("MSGS");
  replacement.security = 20;
  MenuImageEdit edit = EditMenuImage(image, GlobalOperation::Replace, DataPattern("MESSAGES"), replacement);

  ASSERT_TRUE(edit.changed);
  ASSERT_EQ(edit.bytes.size(), image.size());
  // The reported match is the entry as it was before the replacement.
  EXPECT_EQ(edit.firstMatch->data, "MESSAGES");
  EXPECT_EQ(Record(edit.bytes, 0), Record(image, 0));  // the header
  MenuEntry first = Menu[0], third = Menu[2];
  first.data = "MSGS";
  first.security = 20;
  // Only the part that matched is exchanged: INFO MESSAGES becomes INFO MSGS, while the security
  // is set as a whole.
  third.data = "INFO MSGS";
  third.security = 20;
  EXPECT_EQ(Record(edit.bytes, 1), Encoded(first));
  EXPECT_EQ(Record(edit.bytes, 2), Record(image, 2));
  EXPECT_EQ(Record(edit.bytes, 3), Encoded(third));
  EXPECT_EQ(Record(edit.bytes, 4), Record(image, 4));
}

TEST(EditMenuImage, AReplacementThatChangesNoFieldLeavesTheImageAlone) {
  std::vector<uint8_t> image = Image(Menu);
  EntryPattern same = DataPattern("FILES");
  // Entry 2 has this type and this data already. Encoding it anew would still wipe its leftovers,
  // so comparing the bytes proves that the record was not touched.
  same.type = 1;
  MenuImageEdit edit = EditMenuImage(image, GlobalOperation::Replace, DataPattern("FILES"), same);
  EXPECT_FALSE(edit.changed);
  EXPECT_EQ(edit.bytes, image);
  ASSERT_TRUE(edit.firstMatch);  // it matched, nothing more
  // An all-any replacement of an all-any search changes nothing either.
  edit = EditMenuImage(image, GlobalOperation::Replace, ClearedPattern(), ClearedPattern());
  EXPECT_FALSE(edit.changed);
  EXPECT_EQ(edit.bytes, image);
}

TEST(EditMenuImage, AddAppendsOnceForTheFirstMatch) {
  std::vector<uint8_t> image = Image(Menu);
  EntryPattern added = ClearedPattern();
  added.type = 1;
  added.hotKey = 'X';
  added.data = "GOTO {!}";
  // Both the first and the third entry match; the added one would too.
  MenuImageEdit edit = EditMenuImage(image, GlobalOperation::Add, DataPattern("MESSAGES"), added);

  ASSERT_TRUE(edit.changed);
  ASSERT_EQ(edit.bytes.size(), image.size() + RecordSize);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), edit.bytes.begin()));
  MenuEntry expected = added;
  // The {!} takes the data of the first match, MESSAGES, and not INFO MESSAGES from the third
  // entry.
  expected.data = "GOTO MESSAGES";
  // The header and four entries fill records 0 to 4, so the new entry is record 5.
  EXPECT_EQ(Record(edit.bytes, 5), Encoded(expected));
  EXPECT_EQ(DecodeEntry(std::span<const uint8_t, RecordSize>(edit.bytes.data() + 5 * RecordSize, RecordSize)).display,
            "");
}

TEST(EditMenuImage, AddLeavesAFileOfFiftyEntriesAndFillsOneOfFortyNine) {
  EntryPattern added = ClearedPattern();
  added.type = 1;
  added.hotKey = 'X';
  // With 49 entries the new one becomes the fiftieth and last allowed. At 50 the menu is full, and
  // a file already above the limit is likewise left at its length.
  for (int count : {49, 50, 51}) {
    std::vector<MenuEntry> entries(count, Command(1, "e", "TOP"));
    std::vector<uint8_t> image = Image(entries);
    MenuImageEdit edit = EditMenuImage(image, GlobalOperation::Add, DataPattern("TOP"), added);
    EXPECT_EQ(edit.full, count >= 50) << count;
    EXPECT_EQ(edit.changed, count < 50) << count;
    EXPECT_EQ(edit.bytes.size(), image.size() + (count < 50 ? RecordSize : 0)) << count;
  }
}

struct DeleteCase {
  const char* what;
  std::vector<MenuEntry> entries;
  const char* data;
  // Counted from 1, which is also the record number, because the header is record 0. For 2, the
  // expected image loses the bytes from 2 * RecordSize up to 3 * RecordSize.
  int removed;  // entry number, 0: none
};

TEST(EditMenuImage, DeleteRemovesTheFirstMatchAndShortensTheFile) {
  const DeleteCase cases[] = {
      {"first of two matches", Menu, "MESSAGES", 1},
      {"in the middle", Menu, "FILES", 2},
      {"an all-any pattern takes the first", Menu, "", 1},
      {"the last entry by its data", {Command(1, "a", "A"), Command(1, "b", "B")}, "B", 2},
      {"the only entry", {Command(1, "a", "A")}, "A", 1},
      {"no match", Menu, "NOWHERE", 0},
      {"header only", {}, "", 0},
  };
  // In the header-only case even a pattern that matches any entry finds nothing, so the header is
  // never taken for an entry.
  for (const DeleteCase& c : cases) {
    std::vector<uint8_t> image = Image(c.entries);
    MenuImageEdit edit = EditMenuImage(image, GlobalOperation::Delete, DataPattern(c.data), ClearedPattern());
    EXPECT_EQ(edit.changed, c.removed != 0) << c.what;
    std::vector<uint8_t> expected = image;
    if (c.removed)
      expected.erase(expected.begin() + c.removed * RecordSize, expected.begin() + (c.removed + 1) * RecordSize);
    EXPECT_EQ(edit.bytes, expected) << c.what;
  }
}

TEST(EditMenuImage, AnImageThatIsNotWholeRecordsOrEmptyIsLeftAlone) {
  // Ten bytes more than one record. The search below is open to any entry, so only the length
  // keeps the image from being edited.
  std::vector<uint8_t> text(RecordSize + 10, 'x');
  for (GlobalOperation operation : {GlobalOperation::Replace, GlobalOperation::Add, GlobalOperation::Delete}) {
    EntryPattern added = DataPattern("X");
    added.type = 1;
    added.hotKey = 'X';
    MenuImageEdit edit = EditMenuImage(text, operation, ClearedPattern(), added);
    EXPECT_FALSE(edit.changed);
    EXPECT_EQ(edit.bytes, text);
    // An empty image has no header record, so even Add must not put an entry into it.
    EXPECT_FALSE(EditMenuImage(std::vector<uint8_t>{}, operation, ClearedPattern(), added).changed);
  }
}

}  // namespace
}  // namespace kestrel
