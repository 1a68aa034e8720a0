// Entries copied, cut and pasted with their lines of the text screen, and
// the pastes that cannot go in.
#include <gtest/gtest.h>

#include <string>

#include "editor/EntryClipboard.h"

namespace kestrel {
namespace {

// A menu of entries with data "1", "2", ... and lines "line 1", ... in
// foreground k; text lines of their own after the entries when asked.
struct Clip {
  MenuDocument menu;
  TextScreen text;
  EntryClipboard clipboard;

  explicit Clip(int entries, int lines = -1) {
    if (lines < 0) lines = entries;
    menu.entryCount = static_cast<int16_t>(entries);
    for (int k = 1; k <= entries; ++k) {
      menu.Entry(k).type = 7;
      menu.Entry(k).data = std::to_string(k);
    }
    for (int k = 1; k <= lines; ++k) text.Line(k) = TextLine{"line " + std::to_string(k), static_cast<uint8_t>(k % 16), 0};
  }
  // The entries' data and the lines' texts, "data:text" in order.
  std::string Order(int upTo) const {
    std::string out;
    for (int k = 1; k <= upTo; ++k) {
      std::string data = k <= menu.entryCount ? menu.Entry(k).data : "-";
      out += (k > 1 ? " " : "") + data + ":" + text.Line(k).text;
    }
    return out;
  }
};

TEST(EntryClipboard, CutAndPastedEntriesTakeTheirLinesAlong) {
  Clip c(5, 6);  // line 6 has no entry yet
  CopyEntries(c.menu, c.text, 2, 3, c.clipboard);
  RemoveEntries(c.menu, c.text, 2, 3);
  EXPECT_EQ(c.menu.entryCount, 3);
  EXPECT_EQ(c.Order(5), "1:line 1 4:line 4 5:line 5 -:line 6 -:");
  EXPECT_EQ(c.menu.Entry(4).type, EmptySlotType);

  PasteEntries(c.menu, c.text, 1, c.clipboard);
  EXPECT_EQ(c.menu.entryCount, 5);
  EXPECT_EQ(c.Order(6), "2:line 2 3:line 3 1:line 1 4:line 4 5:line 5 -:line 6");
  EXPECT_EQ(c.text.Line(1).foreground, 2);
  EXPECT_EQ(c.menu.Entry(1).display, "line 2");

  // On the empty row they are appended; the clipboard stays for more.
  PasteEntries(c.menu, c.text, 6, c.clipboard);
  EXPECT_EQ(c.Order(8), "2:line 2 3:line 3 1:line 1 4:line 4 5:line 5 2:line 2 3:line 3 -:line 6");
  EXPECT_EQ(c.clipboard.entries.size(), 2u);
}

// An entry below the last text has no line of its own (a save writes ";");
// pasted among lines it must not become an empty line on the menu.
TEST(EntryClipboard, AnEntryBelowTheTextKeepsHavingNoLine) {
  Clip c(4, 2);
  CopyEntries(c.menu, c.text, 2, 4, c.clipboard);
  EXPECT_EQ(c.clipboard.entries[0].line.text, "line 2");
  EXPECT_EQ(c.clipboard.entries[1].line.text, ";");
  EXPECT_EQ(c.clipboard.entries[2].line.text, ";");
}

// Entries with no line of their own (";" in the file, an empty line below
// the text in the editor) keep being saved as ";" when a paste puts text
// after them, wherever the paste goes.
TEST(EntryClipboard, APasteLeavesTheEntriesItDidNotPasteAsTheyWouldBeSaved) {
  for (int index : {3, 4, 5, 6}) {
    Clip c(5, 2);  // entries 3 to 5 have no line
    Clip from(1);
    from.menu.Entry(1).data = "pasted";
    CopyEntries(from.menu, from.text, 1, 1, c.clipboard);
    MenuDocument unpasted = c.menu;
    TextToMenu(unpasted, c.text);

    PasteEntries(c.menu, c.text, index, c.clipboard);
    TextToMenu(c.menu, c.text);
    ASSERT_EQ(c.menu.entryCount, 6) << "pasted at " << index;
    for (int k = 1, original = 1; k <= c.menu.entryCount; ++k) {
      if (c.menu.Entry(k).data == "pasted") continue;
      const MenuEntry& before = unpasted.Entry(original++);
      const MenuEntry& after = c.menu.Entry(k);
      EXPECT_EQ(after.data, before.data) << "pasted at " << index;
      EXPECT_EQ(after.display, before.display) << "entry " << before.data << ", pasted at " << index;
      EXPECT_EQ(after.foreground, before.foreground) << "entry " << before.data << ", pasted at " << index;
      EXPECT_EQ(after.background, before.background) << "entry " << before.data << ", pasted at " << index;
    }
  }
}

TEST(EntryClipboard, PastesThatWouldPassFiftyEntriesOrLinesAreRefused) {
  struct Case {
    int entries, lines, index, pasted;
    PasteRefusal expected;
  };
  const Case cases[] = {
      {48, 48, 1, 2, PasteRefusal::None},
      {48, 48, 49, 3, PasteRefusal::TooManyEntries},
      {50, 50, 51, 1, PasteRefusal::TooManyEntries},
      {40, 49, 10, 2, PasteRefusal::LinesWouldPass},  // lines 49 and 50 would go
      {40, 48, 10, 2, PasteRefusal::None},
      {40, 49, 50, 2, PasteRefusal::None},  // line 49 stays where it is
  };
  for (const Case& k : cases) {
    Clip c(k.entries, k.lines);
    Clip from(k.pasted);
    CopyEntries(from.menu, from.text, 1, k.pasted, c.clipboard);
    EXPECT_EQ(CheckPaste(c.menu, c.text, k.index, c.clipboard), k.expected)
        << k.entries << " entries, " << k.lines << " lines, " << k.pasted << " pasted at " << k.index;
  }
}

}  // namespace
}  // namespace kestrel
