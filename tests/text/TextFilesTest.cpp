// The text screen's two file formats: plain text and the .CBT colour file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/Drives.h"
#include "dos/TempTree.h"
#include "text/ColourFile.h"
#include "text/PlainTextFile.h"
#include "menu/TextScreen.h"

namespace kestrel {
namespace {

using testing_support::TempTree;

// A screen whose every line says which it is, in colours 3 on 5, so that
// a line a read leaves alone is told from one it sets.
TextScreen MarkedScreen() {
  TextScreen screen;
  for (int k = 1; k <= TextLineCount; ++k) screen.Line(k) = TextLine{"old " + std::to_string(k), 3, 5};
  return screen;
}

// Lays out one record by hand: the length in byte 0, the text from byte 1, the colours in bytes 76
// and 77. The length is given apart from the text so that a case can make them disagree, and the
// 'z' filler shows up if a reader goes past the length. The text must not exceed 75 characters, or
// it would run into the colour bytes.
std::vector<uint8_t> Record(uint8_t length, const std::string& text, uint8_t foreground, uint8_t background) {
  std::vector<uint8_t> record(ColourRecordSize, 'z');
  record[0] = length;
  std::copy(text.begin(), text.end(), record.begin() + 1);
  record[76] = foreground;
  record[77] = background;
  return record;
}

std::vector<uint8_t> Join(const std::vector<std::vector<uint8_t>>& parts) {
  std::vector<uint8_t> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class TextFiles : public ::testing::Test {
 protected:
  // With C: on the tree's root, a file made as IN.TXT is read as C:\IN.TXT.
  void SetUp() override {
    drives.Map('C', tree.Root());
    drives.SetStart(tree.Root());
  }
  TempTree tree;
  dos::Drives drives;
};

TEST_F(TextFiles, PlainTextReadsLinesOverTheFirstOnes) {
  const std::string long100(100, 'x');
  std::string seventy;
  for (int k = 1; k <= 70; ++k) seventy += "line " + std::to_string(k) + "\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;  // lines 1 to 4 after the read
  };
  // An empty file still counts as one empty line, while a line end at the end of a file starts no
  // further line. In the Ctrl-Z case the literal is split because a C straight after \x1a would be
  // read as another hex digit.
  const Case cases[] = {
      {"three lines ended by CR LF", "A\r\nB\r\nC\r\n", {"A", "B", "C", "old 4"}},
      {"no line end at the end", "A\r\nB", {"A", "B", "old 3", "old 4"}},
      {"an empty file empties line 1", "", {"", "old 2", "old 3", "old 4"}},
      {"bare LF line ends", "A\nB\n\nD\n", {"A", "B", "", "D"}},
      {"Ctrl-Z ends the text", "A\r\nB\x1a" "C\r\nD\r\n", {"A", "B", "old 3", "old 4"}},
      {"a long line keeps 75 characters", long100 + "\r\nB\r\n", {long100.substr(0, 75), "B", "old 3", "old 4"}},
      {"seventy lines", seventy, {"line 1", "line 2", "line 3", "line 4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tree.File("IN.TXT", c.bytes);
    TextScreen screen = MarkedScreen();
    ASSERT_EQ(ReadPlainText(drives, "C:\\IN.TXT", screen), 0);
    // Screen lines count from 1 and the expected list from 0.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(screen.Line(k).text, c.lines[k - 1]) << "line " << k;
    // The text format holds no colours, so 3 on 5 must survive on every line, whether the read
    // replaced its text or not.
    for (int k = 1; k <= TextLineCount; ++k) {
      EXPECT_EQ(screen.Line(k).foreground, 3);
      EXPECT_EQ(screen.Line(k).background, 5);
    }
  }
  // Of seventy lines the first fifty are taken.
  TextScreen screen = MarkedScreen();
  tree.File("IN.TXT", seventy);
  ASSERT_EQ(ReadPlainText(drives, "C:\\IN.TXT", screen), 0);
  EXPECT_EQ(screen.Line(50).text, "line 50");
}

TEST_F(TextFiles, PlainTextOfAMissingFileGivesItsErrorAndChangesNothing) {
  TextScreen screen = MarkedScreen();
  // Error 2 means the directory is there but the file is not; error 3 below means the directory
  // itself is missing.
  EXPECT_EQ(ReadPlainText(drives, "C:\\NONE.TXT", screen), 2);
  EXPECT_EQ(ReadPlainText(drives, "C:\\NODIR\\NONE.TXT", screen), 3);
  EXPECT_EQ(screen.Line(1).text, "old 1");
}

TEST_F(TextFiles, PlainTextWritesLinesUpToTheLastUsedOne) {
  TextScreen screen;
  // Even a screen with no used line writes one line end, not an empty file.
  EXPECT_EQ(EncodePlainText(screen), (std::vector<uint8_t>{'\r', '\n'}));
  screen.Line(1).text = "^A^ one";
  screen.Line(3).text = "three;";
  std::string expected = "^A^ one\r\n\r\nthree;\r\n";
  EXPECT_EQ(EncodePlainText(screen), std::vector<uint8_t>(expected.begin(), expected.end()));
}

TEST(ColourFileCodec, WritesOneRecordPerLineUpToTheLastUsedOne) {
  TextScreen screen;
  std::vector<uint8_t> empty = EncodeColourFile(screen);
  // An empty screen still gives one record, of length 0 in the default colours 7 on 0.
  ASSERT_EQ(empty.size(), ColourRecordSize);
  EXPECT_EQ(empty[0], 0);
  EXPECT_EQ(empty[76], 7);
  EXPECT_EQ(empty[77], 0);

  screen.Line(1) = TextLine{"Hi ^there^", 14, 1};
  // 75 characters is the longest text a record holds: it fills bytes 1 to 75, right up to the
  // foreground in byte 76.
  screen.Line(3) = TextLine{std::string(75, '\xB2'), 15, 7};
  std::vector<uint8_t> bytes = EncodeColourFile(screen);
  ASSERT_EQ(bytes.size(), 3 * ColourRecordSize);
  // The carets count as ordinary characters: "Hi ^there^" is 10 bytes long and is stored
  // unchanged.
  EXPECT_EQ(bytes[0], 10);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 11), "Hi ^there^");
  EXPECT_EQ(bytes[76], 14);
  EXPECT_EQ(bytes[77], 1);
  EXPECT_EQ(bytes[ColourRecordSize], 0);  // line 2: empty, 7 on 0
  EXPECT_EQ(bytes[2 * ColourRecordSize], 75);
  EXPECT_EQ(bytes[2 * ColourRecordSize + 75], 0xB2);

  std::vector<TextLine> back = DecodeColourFile(bytes);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0], screen.Line(1));
  EXPECT_EQ(back[1], screen.Line(2));
  EXPECT_EQ(back[2], screen.Line(3));
}

TEST(ColourFileCodec, ReadsWhatOtherFilesHold) {
  const std::string long80(80, 'L');
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<TextLine> lines;
  };
  // Records that are cut short are dropped, and a length of 200 is held to 75. Background 9 comes
  // back as 1, its low three bits, rather than as the limit 7; foreground 0x1F comes back as 15.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"a part-record only", std::vector<uint8_t>(77, 1), {}},
      {"a trailing part-record", Join({Record(2, "ab", 1, 2), std::vector<uint8_t>(40, 3)}), {{"ab", 1, 2}}},
      {"a length above 75", Record(200, long80.substr(0, 75), 7, 0), {{long80.substr(0, 75), 7, 0}}},
      {"colours out of range", Record(1, "c", 0x1F, 9), {{"c", 15, 1}}},
      {"the bytes after the text", Record(0, "", 4, 4), {{"", 4, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeColourFile(c.bytes), c.lines);
  }
  std::vector<std::vector<uint8_t>> sixty;
  for (int k = 1; k <= 60; ++k) sixty.push_back(Record(1, std::string(1, static_cast<char>('0' + k % 10)), 1, 1));
  // Ten of the sixty records lie beyond the last screen line and are dropped.
  EXPECT_EQ(DecodeColourFile(Join(sixty)).size(), 50u);
}

TEST_F(TextFiles, ColourFileSetsTheLinesItHoldsAndLeavesTheRest) {
  std::vector<uint8_t> bytes = Join({Record(3, "one", 10, 2), Record(3, "two", 9, 1)});
  tree.File("MENU.CBT", std::string(bytes.begin(), bytes.end()));
  TextScreen screen = MarkedScreen();
  ASSERT_EQ(ReadColourFile(drives, "C:\\MENU.CBT", screen), 0);
  EXPECT_EQ(screen.Line(1), (TextLine{"one", 10, 2}));
  EXPECT_EQ(screen.Line(2), (TextLine{"two", 9, 1}));
  EXPECT_EQ(screen.Line(3), (TextLine{"old 3", 3, 5}));

  EXPECT_EQ(ReadColourFile(drives, "C:\\NONE.CBT", screen), 2);
  EXPECT_EQ(screen.Line(1).text, "one");
}

}  // namespace
}  // namespace kestrel
