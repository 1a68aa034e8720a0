// The clipboard of entries in the running program over the demo BBS: a
// marked range copied, cut and pasted within a menu and into another one
// after a Load, the lines of the text screen going along, and the paste
// that would pass 50 entries refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "support/BbsApp.h"
#include "support/MenuBytes.h"

using namespace kestrel;

namespace {

struct ClipRun : testing_support::BbsApp {
  const MenuDocument& Menu() const { return app->openMenu.Document(); }
  const std::string& Line(int k) { return app->openMenu.Text().Line(k).text; }
  uint8_t Attr(int col, int row) const { return kit->screen.Get(col, row).attr; }
};

// The data of entries first to last, one word each.
std::string DataOf(const MenuDocument& menu, int first, int last) {
  std::string out;
  for (int k = first; k <= last; ++k) out += (k > first ? " " : "") + menu.Entry(k).data;
  return out;
}

}  // namespace

// TOP's entries 4 to 6 are the Gotos to MESSAGES and FILES and the Gosub
// to INFO, on lines 4 to 6 of its text screen.
TEST(GridClipboard, AMarkedRangeCutAndPastedWithinTheMenuTakesItsLines) {
  ClipRun t;
  t.Keys("<D><D><D><ALT-M><D><D>");
  t.Check([&] {
    for (int row = 5; row <= 7; ++row) EXPECT_EQ(t.Attr(10, row), 0x30) << row;  // entries 4 to 6 marked
    EXPECT_EQ(t.Attr(3, 7), 0x16);  // the current cell stays highlighted
    EXPECT_EQ(t.Attr(10, 8), 0x0F);
  });
  t.Keys("<U>");
  t.Check([&] { EXPECT_EQ(t.Attr(10, 7), 0x0F); });  // entry 6 left the range
  t.Keys("<ALT-E>");
  t.Check([&] {
    EXPECT_EQ(t.Menu().entryCount, 7);
    EXPECT_EQ(DataOf(t.Menu(), 4, 5), "INFO SYSOP");
    EXPECT_EQ(t.Line(4), "  ^I^  Information about the board;");
    EXPECT_EQ(t.app->grid.currentRow, 4);
    EXPECT_EQ(t.app->grid.markRow, 0);
    EXPECT_EQ(t.Attr(10, 5), 0x0F);
    EXPECT_FALSE(t.app->openMenu.Saved());
  });
  t.Keys("<E><ALT-V>");
  t.Check([&] {
    EXPECT_EQ(t.Menu().entryCount, 9);
    EXPECT_EQ(DataOf(t.Menu(), 7, 9), " MESSAGES FILES");
    EXPECT_EQ(t.Line(8), "  ^M^  Message areas");
    EXPECT_EQ(t.Line(9), "  ^F^  File areas");
    EXPECT_EQ(t.app->openMenu.Text().Line(7).text, "  ^G^  Goodbye (log off)");
    EXPECT_EQ(t.Text(10, 9, 8), "MESSAGES");
  });
  t.Keys("<ALT-U><ALT-U>");
  t.Check([&] {
    EXPECT_EQ(DataOf(t.Menu(), 4, 6), "MESSAGES FILES INFO");
    EXPECT_EQ(t.Line(4), "  ^M^  Message areas");
    EXPECT_TRUE(t.app->openMenu.Saved());
  });
  t.Keys("<ALT-X>");
  t.Run();
}

TEST(GridClipboard, EntriesCopiedFromOneMenuArePastedIntoAnotherAfterALoad) {
  ClipRun t;
  std::vector<uint8_t> messages = t.ReadBytes(t.menus / "MESSAGES.MNU");
  t.Keys("<D><D><D><ALT-M><D><ALT-C>");
  t.Check([&] {
    EXPECT_EQ(t.app->grid.markRow, 0);
    EXPECT_EQ(t.Attr(10, 5), 0x0F);  // the mark is gone once copied
    EXPECT_TRUE(t.app->openMenu.Saved());
  });
  t.Keys("<ALT-L>messages<CR>");
  t.Check([&] { EXPECT_EQ(t.Menu().fileName, "MESSAGES.MNU"); });
  int count = 0;
  std::string line2;
  t.Check([&] {
    count = t.Menu().entryCount;
    line2 = t.Line(2);
  });
  t.Keys("<D><ALT-V>");
  t.Check([&] {
    EXPECT_EQ(t.Menu().entryCount, count + 2);
    EXPECT_EQ(DataOf(t.Menu(), 2, 3), "MESSAGES FILES");
    EXPECT_EQ(t.Menu().Entry(2).hotKey, 'M');
    EXPECT_EQ(t.Line(2), "  ^M^  Message areas");
    EXPECT_EQ(t.Line(3), "  ^F^  File areas");
    EXPECT_EQ(t.Line(4), line2);
  });
  // Saved, the pasted entries are in the file with their display texts.
  t.Keys("<ESC>fs<ESC><ALT-X>");
  t.Run();
  std::vector<uint8_t> saved = t.ReadBytes(t.menus / "MESSAGES.MNU");
  ASSERT_EQ(saved.size(), messages.size() + 2 * RecordSize);
  MenuEntry pasted = DecodeEntry(std::span<const uint8_t, RecordSize>(saved.data() + 3 * RecordSize, RecordSize));
  EXPECT_EQ(pasted.data, "FILES");
  EXPECT_EQ(pasted.display, "  ^F^  File areas");
}

TEST(GridClipboard, APasteThatWouldPassFiftyEntriesIsRefusedAndChangesNothing) {
  ClipRun t;
  std::vector<MenuEntry> entries;
  for (int k = 1; k <= 49; ++k) entries.push_back(testing_support::Command(7, "", "D" + std::to_string(k), 'A'));
  t.WriteBytes(t.menus / "BIG.MNU", testing_support::MenuFileBytes(MenuHeader{}, entries));
  t.Keys("<ALT-V>");
  t.Check([&] { EXPECT_TRUE(t.Shows("The clipboard is empty")); });
  t.Keys("<CR>");
  t.Check([] {});  // the message drops keys typed ahead of its end
  t.Keys("<ALT-M><D><ALT-C><ALT-V>");
  t.Check([&] { EXPECT_TRUE(t.Shows("Cannot paste 2 commands: the menu has 49 and holds at most 50")); });
  t.Keys("<CR>");
  t.Check([&] {
    EXPECT_FALSE(t.Shows("Cannot paste"));
    EXPECT_EQ(t.Menu().entryCount, 49);
    EXPECT_TRUE(t.app->openMenu.History().undo.empty());
    EXPECT_TRUE(t.app->openMenu.Saved());
  });
  // One more fits: the fiftieth.
  t.Keys("<ALT-C><E><ALT-V>");
  t.Check([&] {
    EXPECT_EQ(t.Menu().entryCount, 50);
    EXPECT_EQ(t.Menu().Entry(50).data, "D2");
  });
  t.Keys("<ALT-X>n");
  t.Run({"BIG"});
}
