#include <gtest/gtest.h>

#include <string>

#include "menu/MenuRecord.h"

namespace kestrel {
namespace {

using Image = std::array<uint8_t, RecordSize>;

// The record written out by hand from the format: type, security (LE),
// flags A-D, display (length + text), hot key, data (length + text), colours.
Image HandMadeImage() {
  Image bytes{};
  bytes[0] = 23;
  bytes[1] = 0x34;
  bytes[2] = 0x12;
  bytes[3] = 0x01;
  bytes[4] = 0x80;
  bytes[5] = 0x00;
  bytes[6] = 0xFF;
  bytes[7] = 5;
  std::copy_n("Hello", 5, bytes.begin() + 8);
  bytes[83] = 'R';
  bytes[84] = 3;
  std::copy_n("1 X", 3, bytes.begin() + 85);
  bytes[165] = 14;
  bytes[166] = 1;
  return bytes;
}

MenuEntry HandMadeEntry() {
  MenuEntry entry;
  entry.type = 23;
  entry.security = 0x1234;
  entry.flags.groups = {0x01, 0x80, 0x00, 0xFF};
  entry.display = "Hello";
  entry.hotKey = 'R';
  entry.data = "1 X";
  entry.foreground = 14;
  entry.background = 1;
  return entry;
}

TEST(MenuRecord, EntryImageFollowsTheLayoutAndReadsBack) {
  EXPECT_EQ(EncodeEntry(HandMadeEntry()), HandMadeImage());
  EXPECT_EQ(DecodeEntry(HandMadeImage()), HandMadeEntry());
}

TEST(MenuRecord, HeaderUsesTheSameLayoutAndKeepsItsUnusedFields) {
  MenuHeader header;
  header.highlightForeground = 23;
  header.highlightBackground = 0x34;
  header.flags.groups = {0x01, 0x80, 0x00, 0xFF};
  header.prompt = "Hello";
  header.hotKey = 'R';
  header.data = "1 X";
  header.promptForeground = 14;
  header.promptBackground = 1;
  Image image = HandMadeImage();
  image[2] = 0;  // the high byte of the highlight background is 0
  EXPECT_EQ(EncodeHeader(header), image);
  EXPECT_EQ(DecodeHeader(image), header);
}

TEST(MenuRecord, HeaderReadsOnlyTheLowByteOfTheHighlightBackground) {
  Image image = HandMadeImage();  // high byte 0x12
  EXPECT_EQ(DecodeHeader(image).highlightBackground, 0x34);
}

TEST(MenuRecord, BytesAfterAStringAreIgnoredOnReadingAndZeroOnWriting) {
  Image image = HandMadeImage();
  std::fill(image.begin() + 13, image.begin() + 83, 'z');   // after "Hello"
  std::fill(image.begin() + 88, image.begin() + 165, 'z');  // after "1 X"
  MenuEntry entry = DecodeEntry(image);
  EXPECT_EQ(entry, HandMadeEntry());
  EXPECT_EQ(EncodeEntry(entry), HandMadeImage());
}

struct StringCase {
  const char* field;
  std::string MenuEntry::*member;
  size_t lengthOffset;
  size_t capacity;
  uint8_t nextByte;  // what a default entry has in the byte after the field
};

const StringCase StringCases[] = {
    {"display", &MenuEntry::display, 7, 75, ' '},  // followed by the hot key
    {"data", &MenuEntry::data, 84, 80, 7},         // followed by the foreground
};

TEST(MenuRecord, LongStringsAreCutToTheirFieldOnWriting) {
  for (const auto& c : StringCases) {
    SCOPED_TRACE(c.field);
    MenuEntry entry;
    entry.*c.member = std::string(120, 'w');
    Image image = EncodeEntry(entry);
    EXPECT_EQ(image[c.lengthOffset], c.capacity);
    EXPECT_EQ(image[c.lengthOffset + c.capacity], 'w');
    EXPECT_EQ(image[c.lengthOffset + c.capacity + 1], c.nextByte);
  }
}

TEST(MenuRecord, LengthBytesBeyondTheFieldAreClampedOnReading) {
  for (const auto& c : StringCases) {
    SCOPED_TRACE(c.field);
    Image image = HandMadeImage();
    image[c.lengthOffset] = 250;
    MenuEntry entry = DecodeEntry(image);
    EXPECT_EQ((entry.*c.member).size(), c.capacity);
  }
}

TEST(MenuRecord, EmptySlotKeepsItsColours) {
  MenuEntry entry = HandMadeEntry();
  MakeEmptySlot(entry);
  MenuEntry expected;  // type 254, security 0, no flags, blank hot key, empty texts
  expected.foreground = 14;
  expected.background = 1;
  EXPECT_EQ(entry, expected);
}

}  // namespace
}  // namespace kestrel
