#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "dos/ConsoleDevice.h"
#include "dos/Sauce.h"
#include "kit/Kit.h"
#include "support/SauceRecord.h"
#include "support/ScriptedConsole.h"
#include "support/TempBbs.h"
#include "text/TextViewer.h"

using namespace kestrel;
namespace fs = std::filesystem;

namespace {

const fs::path RealData = fs::path(KESTREL_REALDATA) / "ansi";

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A terminal where nobody types: long files run to their end without the
// scripted console's limit on polls.
struct NobodyTypes : kit::Backend {
  void Present(const kit::Screen&, const kit::Mouse&) override {}
  std::vector<kit::InputEvent> ReadInput(int timeoutMs) override {
    if (timeoutMs != 0) throw std::runtime_error("the viewer waited for input");
    return {};
  }
  bool HasMouse() const override { return false; }
  bool Monochrome() const override { return false; }
  void Suspend() override {}
  void Resume() override {}
};

// Drives whose text directory holds the real display files.
struct RealFiles {
  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  RealFiles() {
    for (const auto& file : fs::directory_iterator(RealData)) fs::copy_file(file.path(), bbs.text / file.path().filename());
  }
};

constexpr kit::Cell Sentinel{0xFE, 0x5A};

}  // namespace

// Every real file, in a window smaller than the screen: nothing outside it
// changes, the cursor stays inside, and writing five characters at a time
// between key checks draws exactly what the file's content before its
// SAUCE record draws at once.
TEST(TextViewer, EveryRealFileStaysInItsWindowAndDrawsAsAWhole) {
  RealFiles real;
  const kit::Rect window{3, 2, 78, 24};
  int files = 0;
  for (const auto& file : fs::directory_iterator(RealData)) {
    const std::string name = file.path().filename().string();
    NobodyTypes terminal;
    kit::Kit kit(terminal);
    for (int row = 1; row <= kit::ScreenRows; ++row) kit.screen.Fill(1, row, kit::ScreenColumns, Sentinel.ch, Sentinel.attr);
    kit.screen.SetWindow(window);
    kit.screen.SetAttr(0x0F);
    kit.screen.ClearWindow();
    kit::Screen whole = kit.screen;

    EXPECT_EQ(ViewTextFile(kit, real.drives, "C:\\RA\\TEXT", name), NoKey) << name;

    for (int row = 1; row <= kit::ScreenRows; ++row)
      for (int col = 1; col <= kit::ScreenColumns; ++col)
        if (!window.Contains(col, row)) {
          ASSERT_EQ(kit.screen.Get(col, row), Sentinel) << name << " at " << col << "," << row;
        }
    EXPECT_TRUE(window.Contains(kit.screen.CursorColumn(), kit.screen.CursorRow())) << name;
    std::string bytes = ReadFile(file.path());
    dos::ConsoleDevice(whole, 0x0F).Write(dos::DisplayContent(bytes));
    EXPECT_TRUE(kit.screen.Cells() == whole.Cells()) << name;
    ++files;
  }
  EXPECT_EQ(files, 21);
}

// Cells read off the files by hand. The viewer starts in its window's white
// on black; SGR 0 gives light grey.
TEST(TextViewer, RealFilesShowTheirCellsInTheViewersColours) {
  struct Cell {
    int col, row;
    uint8_t ch, attr;
  };
  struct Case {
    const char* file;
    std::vector<Cell> cells;
    int cursorCol, cursorRow;
  } cases[] = {
      // Plain text, 19 line ends: every line where it stands, in white.
      {"dMG-ansilove.asc", {{9, 2, '_', 0x0F}, {8, 14, '|', 0x0F}, {13, 14, 'l', 0x0F}, {15, 14, 'O', 0x0F}}, 1, 20},
      // Line 2 (the first scrolls away) starts with SGR 0, then " `l", then
      // SGR 1 and "l".
      {"ko-alove.ans", {{2, 1, '`', 0x07}, {3, 1, 'l', 0x07}, {4, 1, 'l', 0x0F}}, 1, 25},
  };
  RealFiles real;
  for (const Case& c : cases) {
    NobodyTypes terminal;
    kit::Kit kit(terminal);
    kit.screen.SetAttr(0x0F);
    kit.screen.ClearWindow();
    ViewTextFile(kit, real.drives, "C:\\RA\\TEXT", c.file);
    for (const Cell& cell : c.cells)
      EXPECT_EQ(kit.screen.Get(cell.col, cell.row), (kit::Cell{cell.ch, cell.attr}))
          << c.file << " at " << cell.col << "," << cell.row;
    EXPECT_EQ(kit.screen.CursorColumn(), c.cursorCol) << c.file;
    EXPECT_EQ(kit.screen.CursorRow(), c.cursorRow) << c.file;
    EXPECT_EQ(kit.screen.Attr(), 0x0F) << c.file;  // the viewer's own colours are left alone
  }
}

TEST(TextViewer, AKeyStopsTheWritingWithinFiveCharacters) {
  struct Case {
    std::vector<kit::Key> keys;
    uint8_t result;
    size_t written;  // characters shown
  } cases[] = {
      {{kit::Char('q')}, 'q', 5},
      {{kit::Ext(kit::scan::Down), kit::Char('q')}, 'q', 10},  // a cursor key does not stop it
      {{kit::Ext(kit::scan::F1), kit::Ext(kit::scan::Up), kit::Char(kit::ch::Esc)}, kit::ch::Esc, 15},
  };
  for (const Case& c : cases) {
    testing_support::TempBbs bbs;
    dos::Drives drives = bbs.MakeDrives();
    bbs.WriteBytes(bbs.text / "LONG.ASC", std::string(500, 'x'));
    testing_support::ScriptedConsole console;
    for (kit::Key key : c.keys) console.Key(key);
    kit::Kit kit(console);
    EXPECT_EQ(ViewTextFile(kit, drives, "C:\\RA\\TEXT", "LONG.ASC"), c.result);
    EXPECT_EQ(kit.screen.Text(1, 1, 80).find_first_not_of('x'), c.written);
  }
}

TEST(TextViewer, ClicksStopItAsEscAndEnter) {
  struct Case {
    std::vector<kit::MouseButton> buttons;
    uint8_t result;
  } cases[] = {
      {{kit::MouseButton::Right}, kit::ch::Esc},
      {{kit::MouseButton::Left}, kit::ch::Enter},
  };
  for (const Case& c : cases) {
    testing_support::TempBbs bbs;
    dos::Drives drives = bbs.MakeDrives();
    bbs.WriteBytes(bbs.text / "LONG.ANS", std::string(500, 'x'));
    testing_support::ScriptedConsole console;
    console.mouse = true;
    for (kit::MouseButton button : c.buttons) console.MousePress(5, 5, button);
    kit::Kit kit(console);
    EXPECT_EQ(ViewTextFile(kit, drives, "C:\\RA\\TEXT", "LONG.ANS"), c.result);
    EXPECT_LT(kit.screen.Text(1, 1, 80).find_first_not_of('x'), 80u);
  }
}

// The SAUCE record decides what the blink bit means: blink, or with iCE
// colours a bright background.
TEST(TextViewer, ArtInIceColoursShowsBrightBackgrounds) {
  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  const std::string art = "\x1b[5;44mB\x1b[0mx";
  bbs.WriteBytes(bbs.text / "ICE.ANS", testing_support::AnsiFile(art, true));
  bbs.WriteBytes(bbs.text / "BLINK.ANS", testing_support::AnsiFile(art, false));
  for (bool ice : {true, false}) {
    NobodyTypes terminal;
    kit::Kit kit(terminal);
    ViewTextFile(kit, drives, "C:\\RA\\TEXT", ice ? "ICE.ANS" : "BLINK.ANS");
    EXPECT_EQ(kit.screen.Get(1, 1), (kit::Cell{'B', 0x97, ice}));
    EXPECT_EQ(kit.screen.Get(2, 1), (kit::Cell{'x', 0x07, false}));
    EXPECT_FALSE(kit.screen.IceColours());
  }
}

TEST(TextViewer, EndsAtCtrlZAndShowsNothingOfAMissingFile) {
  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  bbs.WriteBytes(bbs.text / "ART.ANS", std::string("\x1b[1;31mRED\x1a\x1b[2JMORE"));
  NobodyTypes terminal;
  kit::Kit kit(terminal);
  const std::string before = drives.CurrentDirectory();
  EXPECT_EQ(ViewTextFile(kit, drives, "C:\\RA\\TEXT", "art.ans"), NoKey);
  EXPECT_EQ(kit.screen.Text(1, 1, 8), "RED     ");
  EXPECT_EQ(kit.screen.Get(1, 1).attr, 0x0C);
  EXPECT_EQ(drives.CurrentDirectory(), before);

  kit::Screen shown = kit.screen;
  EXPECT_EQ(ViewTextFile(kit, drives, "C:\\RA\\TEXT", "NOSUCH.ANS"), NoKey);
  EXPECT_TRUE(kit.screen.Cells() == shown.Cells());
  EXPECT_EQ(drives.CurrentDirectory(), before);
}
