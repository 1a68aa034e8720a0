// Menus as text and back: every byte comes back, hand-written texts in the
// demo's form read as the sysop means them, and a wrong text names its
// line and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "menu/MenuRecord.h"
#include "menu/MenuRecordLayout.h"
#include "menu/MenuSource.h"
#include "support/TempBbs.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes RoundTrip(const Bytes& file) {
  MenuSourceOutcome back = MenuFileFromSource(MenuFileToSource(file));
  EXPECT_TRUE(back.ok) << MenuSourceErrorText(back.error) << "\n" << MenuFileToSource(file);
  return back.file;
}

std::string RandomText(std::mt19937& random, size_t maxLength) {
  std::string text(random() % (maxLength + 1), ' ');
  for (char& c : text) c = static_cast<char>(random() % 256);
  return text;
}

// A menu as Kestrel writes it: any type, key, level, flags, texts of any
// code page 437 bytes and any colour bytes; from no entry to 50.
Bytes RandomMenu(std::mt19937& random) {
  MenuHeader header;
  header.highlightForeground = static_cast<uint8_t>(random());
  header.highlightBackground = static_cast<uint8_t>(random());
  header.prompt = RandomText(random, 75);
  header.promptForeground = static_cast<uint8_t>(random());
  header.promptBackground = static_cast<uint8_t>(random());
  std::vector<MenuEntry> entries(random() % (MaxEntries + 1));
  for (MenuEntry& entry : entries) {
    entry.type = static_cast<uint8_t>(random());
    entry.security = static_cast<uint16_t>(random());
    for (uint8_t& group : entry.flags.groups) group = static_cast<uint8_t>(random());
    entry.display = RandomText(random, 75);
    entry.hotKey = static_cast<uint8_t>(random());
    entry.data = RandomText(random, 80);
    entry.foreground = static_cast<uint8_t>(random());
    entry.background = static_cast<uint8_t>(random());
  }
  return EncodeMenuFile(header, entries);
}

// What another program may leave: bytes behind each string's end, length
// bytes beyond the field, the header's unused fields and its highlight
// background's high byte set, records after the 50th entry and a final
// part-record.
Bytes Foreign(Bytes file, std::mt19937& random) {
  for (size_t at = 0; at + RecordSize <= file.size(); at += RecordSize) {
    for (dos::Field field : {record::Display, record::Data}) {
      size_t first = at + field.offset + 1 + std::min<size_t>(file[at + field.offset], field.MaxChars());
      for (size_t k = first; k < at + field.End(); ++k) file[k] = static_cast<uint8_t>(random());
      if (random() % 4 == 0) file[at + field.offset] = static_cast<uint8_t>(field.width + random() % (256 - field.width));
    }
  }
  if (!file.empty()) {
    file[2] = static_cast<uint8_t>(random());
    for (size_t k = record::Flags.offset; k < record::Flags.End(); ++k) file[k] = static_cast<uint8_t>(random());
    file[record::HotKey.offset] = static_cast<uint8_t>(random());
  }
  size_t extra = random() % 3 == 0 ? static_cast<size_t>(RecordSize) * (random() % 12) : 0;
  extra += random() % RecordSize;
  for (size_t k = 0; k < extra; ++k) file.push_back(static_cast<uint8_t>(random()));
  return file;
}

TEST(MenuSource, EveryDemoMenuComesBackByteForByte) {
  testing_support::TempBbs bbs;
  int menus = 0;
  for (const auto& item : fs::directory_iterator(bbs.menus)) {
    SCOPED_TRACE(item.path().filename().string());
    Bytes file = bbs.ReadBytes(item.path());
    EXPECT_EQ(RoundTrip(file), file);
    ++menus;
  }
  EXPECT_EQ(menus, 5);
}

TEST(MenuSource, RandomMenusComeBackByteForByteAlsoWithStrayBytes) {
  std::mt19937 random(1515);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    Bytes file = RandomMenu(random);
    ASSERT_EQ(RoundTrip(file), file);
    Bytes foreign = Foreign(file, random);
    ASSERT_EQ(RoundTrip(foreign), foreign);
  }
  for (const Bytes& odd : {Bytes{}, Bytes(100, 0x41), Bytes(RecordSize - 1, 0)}) ASSERT_EQ(RoundTrip(odd), odd);
}

// The readable sources of the demo are texts of this form too.
TEST(MenuSource, TheDemoSourcesReadAsTheGeneratorMakesThem) {
  testing_support::TempBbs bbs;
  for (const auto& item : fs::directory_iterator(fs::path(KESTREL_SOURCE_DIR) / "demo" / "menus")) {
    SCOPED_TRACE(item.path().filename().string());
    std::ifstream in(item.path(), std::ios::binary);
    MenuSourceOutcome menu =
        MenuFileFromSource(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    ASSERT_TRUE(menu.ok) << MenuSourceErrorText(menu.error);
    EXPECT_EQ(menu.file, bbs.ReadBytes(bbs.menus / (item.path().stem().string() + ".MNU")));
  }
}

// What the sysop reads: the demo's TOP menu, spelled out.
TEST(MenuSource, TheTextSpellsOutKindsFlagsAndColours) {
  testing_support::TempBbs bbs;
  std::string text = MenuFileToSource(bbs.ReadBytes(bbs.menus / "TOP.MNU"));
  for (const char* line : {"prompt: \"^Main^ menu, your choice : \"\n", "prompt colours: yellow on black\n",
                           "highlight colours: white on blue\n", "entry 1\ntype: 5 Display .ASC/.ANS File\nkey: auto\n",
                           "display file: TOP\n", "menu name: MESSAGES\n", "page prompt: Paging the sysop, please wait...\n",
                           "security: 100\nflags: A:X------- B:-------- C:-------- D:--------\n",
                           "display: \"     ^S^  Sysop menu\"\ncolours: light red on black\n", "key: \" \"\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // Nothing Kestrel leaves at its new-menu values is spelled out for the header.
  EXPECT_EQ(text.find("header "), std::string::npos);
  EXPECT_EQ(text.find("stray"), std::string::npos);
}

// A text written by hand in the demo's form: missing settings take the
// new-menu values, the data goes under any kind's name, colours by number.
TEST(MenuSource, AHandWrittenTextReadsAsMeant) {
  MenuSourceOutcome menu = MenuFileFromSource(
      "# a comment\r\n"
      "prompt: \" Pick : \"\r\n"
      "\n"
      "entry\n"
      "type: 23 whatever follows the number\n"
      "KEY: r\n"
      "flags: A1 b8 D2\n"
      "message area: 5 /X\n"
      "display: ^R^ead\n"
      "colours: 14 on Blue\n"
      "entry 2\n"
      "display: \"\"\n");
  ASSERT_TRUE(menu.ok) << MenuSourceErrorText(menu.error);
  ASSERT_EQ(menu.file.size(), 3u * RecordSize);
  MenuHeader header = DecodeHeader(std::span<const uint8_t, RecordSize>(menu.file.data(), RecordSize));
  EXPECT_EQ(header, (MenuHeader{0, 7, {}, " Pick : ", ' ', "", 7, 0}));
  MenuEntry first = DecodeEntry(std::span<const uint8_t, RecordSize>(menu.file.data() + RecordSize, RecordSize));
  EXPECT_EQ(first, (MenuEntry{23, 0, FlagSet{{0x01, 0x80, 0x00, 0x02}}, "^R^ead", 'r', "5 /X", 14, 1}));
  MenuEntry second = DecodeEntry(std::span<const uint8_t, RecordSize>(menu.file.data() + 2 * RecordSize, RecordSize));
  EXPECT_EQ(second, (MenuEntry{0, 0, {}, "", ' ', "", 7, 0}));
}

// Stray bytes mean nothing: behind a text made longer they fill what is
// left of the field and the rest goes.
TEST(MenuSource, StrayBytesMakeRoomForALongerText) {
  std::string text = "entry\ndisplay: " + std::string(74, 'x') + "\ndisplay stray bytes: 41 42 43\n";
  MenuSourceOutcome menu = MenuFileFromSource(text);
  ASSERT_TRUE(menu.ok) << MenuSourceErrorText(menu.error);
  const uint8_t* display = menu.file.data() + RecordSize + record::Display.offset;
  EXPECT_EQ(display[0], 74);
  EXPECT_EQ(display[75], 'A');
  EXPECT_EQ(menu.file[RecordSize + record::HotKey.offset], ' ');
}

std::string WholeRecordOfZeros() {
  std::string hex;
  for (int k = 0; k < RecordSize; ++k) hex += "00 ";
  return hex;
}

TEST(MenuSource, AWrongTextNamesItsLineAndField) {
  struct Case {
    std::string text;
    int line;
    std::string field;
  };
  const std::string entry = "prompt: x\nentry 1\n";
  for (const Case& c : std::vector<Case>{
           {entry + "security: 65536\n", 3, "security"},
           {entry + "security: -1\n", 3, "security"},
           {entry + "type: Goto\n", 3, "type"},
           {entry + "type: 256\n", 3, "type"},
           {entry + "key: MX\n", 3, "key"},
           {entry + "flags: A:XXXXXXXXX\n", 3, "flags"},
           {entry + "flags: E1\n", 3, "flags"},
           {entry + "colours: pink on black\n", 3, "colours"},
           {entry + "colours: 7 on 256\n", 3, "colours"},
           {entry + "colours: 7\n", 3, "colours"},
           {entry + "display: " + std::string(76, 'x') + "\n", 3, "display"},
           {entry + "menu name: " + std::string(81, 'x') + "\n", 3, "menu name"},
           {entry + "display: 5 €\n", 3, "display"},
           {entry + "display: \xC3\n", 3, "display"},
           {entry + "display stray bytes: 4G\n", 3, "display stray bytes"},
           {entry + "display length byte: 75\n", 3, "display length byte"},
           {entry + "display: short\ndisplay length byte: 200\n", 4, "display length byte"},
           {entry + "colour: red on black\n", 3, "colour"},
           {entry + "key: A\nkey: B\n", 4, "key"},
           {entry + "data: A\nmenu name: B\n", 4, "menu name"},
           {entry + "prompt: late\n", 3, "prompt"},
           {"type: 1\n", 1, "type"},
           {"\n\nsecurity without a colon\n", 3, ""},
           {"entry one\n", 1, "entry"},
           // Entries go 1, 2, 3 ...: a gap or a repeat loses or doubles one.
           {"entry 2\n", 1, "entry"},
           {"entry 1\nentry 3\n", 2, "entry"},
           {"entry 1\nentry 2\nentry 2\n", 3, "entry"},
           {"entry\nentry 1\n", 2, "entry"},
           {"entry 0\n", 1, "entry"},
           {"header: none\nentry\n", 2, "entry"},
           {"header: none\nprompt: x\n", 2, "prompt"},
           {"file tail bytes: " + WholeRecordOfZeros() + "\n", 1, "file tail bytes"},
       }) {
    SCOPED_TRACE(c.text);
    MenuSourceOutcome menu = MenuFileFromSource(c.text);
    ASSERT_FALSE(menu.ok);
    EXPECT_TRUE(menu.file.empty());
    EXPECT_EQ(menu.error.line, c.line);
    EXPECT_EQ(menu.error.field, c.field);
    EXPECT_FALSE(menu.error.message.empty());
  }
  // What the message quotes reaches a terminal without its control bytes.
  MenuSourceOutcome escape = MenuFileFromSource("entry\nsecurity: \x1b[31m\n");
  EXPECT_EQ(MenuSourceErrorText(escape.error), "2: security: \"?[31m\" is not a number from 0 to 65535");
  // So do C1 controls (CSI is 0x9B), as UTF-8 or as a lone byte, and bytes
  // that are no UTF-8; whole characters (box drawing has C1-valued bytes
  // inside) stay.
  const std::pair<std::string, std::string> quoted[] = {
      {"\xc2\x9b" "31m", "?31m"}, {"\x9b" "31m", "?31m"}, {"\xc2\x85x", "?x"}, {"\xe2\x94\x80\xc3\xa9", "\xe2\x94\x80\xc3\xa9"},
      {"\xe2\x94", "??"}, {"\xc0\x9b", "??"}, {"\xed\xa0\x80", "???"}, {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
  };
  for (const auto& [given, shown] : quoted) {
    MenuSourceOutcome c1 = MenuFileFromSource("entry\nsecurity: " + given + "\n");
    EXPECT_EQ(MenuSourceErrorText(c1.error), "2: security: \"" + shown + "\" is not a number from 0 to 65535") << given;
  }
}

}  // namespace
}  // namespace kestrel
