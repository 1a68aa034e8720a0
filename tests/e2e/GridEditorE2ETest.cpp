// A sysop at work in the grid, through a real terminal (tmux): a menu built
// from nothing, saved under a new name, a Goto followed and come back from.
#include <gtest/gtest.h>

#include <vector>

#include "menu/FlagsText.h"
#include "menu/MenuRecord.h"
#include "support/TempBbs.h"
#include "support/Tmux.h"

namespace {

using namespace kestrel;
using testing_support::Tmux;

// The columns the cursor shows in while the Key, Sec and Flags fields of a
// grid line are open.
constexpr int HotKeyColumn = 30, SecColumn = 35, FlagsColumn = 43;

// After the data on a screen row: the hot key, the security and the flags'
// keys, each once its field has opened (the Sec field drops keys typed
// ahead of it; it opens with the security of the entry above, the cursor
// behind it), then the grid line that shows the whole entry.
void FinishEntry(Tmux& tmux, int row, const std::string& key, const std::string& securityAbove,
                 const std::string& security, const std::vector<std::string>& flagKeys, const std::string& line) {
  ASSERT_TRUE(tmux.WaitForCursor(HotKeyColumn, row)) << tmux.Capture();
  tmux.SendKeys({key, "Enter"});
  ASSERT_TRUE(tmux.WaitForCursor(SecColumn + static_cast<int>(securityAbove.size()), row)) << tmux.Capture();
  tmux.SendText(security);
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForCursor(FlagsColumn, row)) << tmux.Capture();
  tmux.SendKeys(flagKeys);
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(tmux.WaitForText(line)) << tmux.Capture();
}

TEST(GridEditorE2E, BuildAMenuSaveItFollowAGotoAndComeBack) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrel({"NEWMENU"}, bbs.home.string()));
  ASSERT_TRUE(tmux.WaitForText("NONAME.MNU")) << tmux.Capture();

  // A Goto through the type picker.
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Gosub & Goto")) << tmux.Capture();
  tmux.SendKeys({"G", "G"});
  ASSERT_TRUE(tmux.WaitForText("Enter a Menu Name")) << tmux.Capture();
  tmux.SendText("MESSAGES");
  tmux.SendKeys({"Enter"});
  ASSERT_NO_FATAL_FAILURE(
      FinishEntry(tmux, 2, "m", "", "10", {"x"}, "│   1  │ MESSAGES         │  M  │    10 │ X------- -------- -------- -------- │"));

  // A message command through the board picker.
  tmux.SendKeys({"Down", "Enter"});
  ASSERT_TRUE(tmux.WaitForText("Message Base")) << tmux.Capture();
  tmux.SendKeys({"M", "Enter", "R"});
  ASSERT_TRUE(tmux.WaitForText(" Choose Board ")) << tmux.Capture();
  ASSERT_TRUE(tmux.SendKeysAndSettle(tmux.ProgramPid(), {"M-p"})) << tmux.Capture();  // to Programming
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Enter Message Area")) << tmux.Capture();
  tmux.SendKeys({"Enter"});
  // The flags start from those of the entry above.
  ASSERT_NO_FATAL_FAILURE(FinishEntry(tmux, 3, "r", "10", "20", {"Right", "x"},
                                      "│  23  │ 5                │  R  │    20 │ XX------ -------- -------- -------- │"));

  // A display entry.
  tmux.SendKeys({"Down", "Enter"});
  ASSERT_TRUE(tmux.WaitForText("Gosub & Goto")) << tmux.Capture();
  tmux.SendKeys({"D", "D"});
  ASSERT_TRUE(tmux.WaitForText("Enter ans/asc/text file name")) << tmux.Capture();
  tmux.SendText("WELCOME");
  tmux.SendKeys({"Enter"});
  ASSERT_NO_FATAL_FAILURE(
      FinishEntry(tmux, 4, "w", "20", "0", {"-"}, "│   5  │ WELCOME          │  W  │     0 │ -X------ -------- -------- -------- │"));

  // F1 on the Goto: the save question names the new menu first.
  tmux.SendKeys({"Home", "F1"});
  ASSERT_TRUE(tmux.WaitForText("Save menu NONAME.MNU (Y/N)")) << tmux.Capture();
  tmux.SendKeys({"y"});
  ASSERT_TRUE(tmux.WaitForText(" Save Name ")) << tmux.Capture();
  tmux.SendText("mymenu");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText(" MESSAGES.MNU ")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("│  23  │ 1 ")) << tmux.Capture();  // MESSAGES' Read General Chat

  // F2 comes back to the menu under the name it was saved as.
  tmux.SendKeys({"F2"});
  ASSERT_TRUE(tmux.WaitForText(" MYMENU.MNU ")) << tmux.Capture();
  EXPECT_TRUE(tmux.WaitForText("│   5  │ WELCOME ")) << tmux.Capture();

  tmux.SendKeys({"M-x"});
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Capture();
  EXPECT_EQ(tmux.ExitStatus(), 0);

  std::vector<uint8_t> bytes = bbs.ReadBytes(bbs.menus / "MYMENU.MNU");
  ASSERT_EQ(bytes.size(), 4u * RecordSize);
  auto record = [&](int k) { return std::span<const uint8_t, RecordSize>(bytes.data() + k * RecordSize, RecordSize); };
  EXPECT_EQ(DecodeHeader(record(0)).prompt, "Command : ");
  struct Expected {
    uint8_t type;
    const char* data;
    uint8_t key;
    uint16_t security;
    const char* flags;
  };
  const Expected expected[] = {{1, "MESSAGES", 'M', 10, "X------- -------- -------- --------"},
                               {23, "5", 'R', 20, "XX------ -------- -------- --------"},
                               {5, "WELCOME", 'W', 0, "-X------ -------- -------- --------"}};
  for (int k = 1; k <= 3; ++k) {
    MenuEntry entry = DecodeEntry(record(k));
    const Expected& e = expected[k - 1];
    EXPECT_EQ(entry.type, e.type) << k;
    EXPECT_EQ(entry.data, e.data) << k;
    EXPECT_EQ(entry.hotKey, e.key) << k;
    EXPECT_EQ(entry.security, e.security) << k;
    EXPECT_EQ(FlagsText(entry.flags), e.flags) << k;
  }
}

}  // namespace

// A refused value rings the terminal's bell; the screen says nothing new.
TEST(GridEditorE2E, ARefusedSecurityRingsTheBell) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrel({}, bbs.home.string()));
  ASSERT_TRUE(tmux.WaitForText(" TOP.MNU ")) << tmux.Capture();
  tmux.SendKeys({"M-s"});
  ASSERT_TRUE(tmux.WaitForCursor(SecColumn, 2)) << tmux.Capture();  // the field drops keys typed ahead of it
  EXPECT_EQ(tmux.Format("#{window_bell_flag}"), "0");
  tmux.SendText("64001");
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(testing_support::WaitFor([&] { return tmux.Format("#{window_bell_flag}") == "1"; }));
  EXPECT_TRUE(tmux.WaitForText("64001")) << tmux.Capture();  // the field stays open on it
  // Esc closes the field, then Alt-X: an Esc read together with it would
  // make Alt-Esc.
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(testing_support::WaitFor([&] { return tmux.Format("#{cursor_flag}") == "0"; })) << tmux.Capture();
  tmux.SendKeys({"M-x"});
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Capture();
}
