// The clipboard through a real terminal (tmux): two commands copied from
// TOP, pasted into MESSAGES after a Load, undone and redone, saved; then a
// paste into a menu of 49 commands refused.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "menu/MenuRecord.h"
#include "support/MenuBytes.h"
#include "support/TempBbs.h"
#include "support/Tmux.h"

namespace {

using namespace kestrel;
using testing_support::Tmux;

// Alt-L, and the menu's name typed into the file selector.
bool ChooseMenu(Tmux& tmux, const std::string& name) {
  tmux.SendKeys({"M-l"});
  if (!tmux.WaitForText("*.MNU")) return false;
  tmux.SendText(name);
  tmux.SendKeys({"Enter"});
  return true;
}

MenuEntry EntryOf(const std::vector<uint8_t>& bytes, int record) {
  return DecodeEntry(std::span<const uint8_t, RecordSize>(bytes.data() + record * RecordSize, RecordSize));
}

TEST(ClipboardE2E, PasteIntoAnotherMenuAndTheRefusalAtFifty) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  std::vector<MenuEntry> many;
  for (int k = 1; k <= 49; ++k) many.push_back(testing_support::Command(7, "", "D" + std::to_string(k), 'A'));
  const std::vector<uint8_t> big = testing_support::MenuFileBytes(MenuHeader{}, many);
  bbs.WriteBytes(bbs.menus / "BIG.MNU", big);
  const std::vector<uint8_t> messages = bbs.ReadBytes(bbs.menus / "MESSAGES.MNU");

  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrel({}, bbs.home.string()));
  ASSERT_TRUE(tmux.WaitForText(" TOP.MNU ")) << tmux.Capture();
  // TOP's Gotos to MESSAGES and FILES, marked and copied.
  tmux.SendKeys({"Down", "Down", "Down", "M-m", "Down", "M-c"});
  ASSERT_TRUE(ChooseMenu(tmux, "messages")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText(" MESSAGES.MNU ")) << tmux.Capture();

  // Pasted before entry 2, undone, redone.
  tmux.SendKeys({"Down", "M-v"});
  ASSERT_TRUE(tmux.WaitForRow(3, "│   1  │ MESSAGES         │  M  │")) << tmux.Capture();
  EXPECT_TRUE(tmux.WaitForRow(4, "│   1  │ FILES            │  F  │")) << tmux.Capture();
  EXPECT_TRUE(tmux.WaitForRow(5, "│  22  │")) << tmux.Capture();
  tmux.SendKeys({"M-u"});
  ASSERT_TRUE(tmux.WaitForRow(3, "│  22  │")) << tmux.Capture();
  tmux.SendKeys({"M-r"});
  ASSERT_TRUE(tmux.WaitForRow(3, "│   1  │ MESSAGES ")) << tmux.Capture();

  // The next Load asks about the pasted menu; it is saved.
  ASSERT_TRUE(ChooseMenu(tmux, "big")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("Save menu MESSAGES.MNU (Y/N)")) << tmux.Capture();
  tmux.SendKeys({"y"});
  ASSERT_TRUE(tmux.WaitForText(" BIG.MNU ")) << tmux.Capture();
  tmux.SendKeys({"M-v"});
  ASSERT_TRUE(tmux.WaitForText("Cannot paste 2 commands: the menu has 49 and holds at most 50")) << tmux.Capture();
  // The message drops keys typed before it is put away.
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitUntilGone("Cannot paste")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText(" Alt-F10 Help ")) << tmux.Capture();
  tmux.SendKeys({"M-x"});  // nothing changed: no question
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Capture();
  EXPECT_EQ(tmux.ExitStatus(), 0);

  EXPECT_EQ(bbs.ReadBytes(bbs.menus / "BIG.MNU"), big);
  std::vector<uint8_t> saved = bbs.ReadBytes(bbs.menus / "MESSAGES.MNU");
  ASSERT_EQ(saved.size(), messages.size() + 2 * RecordSize);
  EXPECT_EQ(EntryOf(saved, 2).data, "MESSAGES");
  EXPECT_EQ(EntryOf(saved, 2).display, "  ^M^  Message areas");
  EXPECT_EQ(EntryOf(saved, 3).data, "FILES");
  EXPECT_EQ(EntryOf(saved, 3).display, "  ^F^  File areas");
  EXPECT_EQ(std::vector<uint8_t>(saved.begin() + 4 * RecordSize, saved.end()),
            std::vector<uint8_t>(messages.begin() + 2 * RecordSize, messages.end()));
}

}  // namespace
