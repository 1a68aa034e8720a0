#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "dos/Sauce.h"
#include "kit/ConsoleDevice.h"
#include "kit/Kit.h"
#include "kit/ScrollBack.h"
#include "support/SauceRecord.h"
#include "support/ScreenChecks.h"
#include "support/ScriptedConsole.h"
#include "support/TallRendering.h"
#include "support/TempBbs.h"
#include "text/TextViewer.h"
#include "kit/Input.h"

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
    kit::ConsoleDevice(whole, 0x0F).Write(dos::DisplayContent(bytes));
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

// File, View text on what is no file to read: a message names it and says
// why, instead of a blank page.
TEST(TextViewer, BrowsingWhatCannotBeReadSaysSo) {
  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  ASSERT_EQ(::mkfifo((bbs.text / "PIPE.ANS").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", bbs.text / "ZERO.ANS");
  for (const char* name : {"PIPE.ANS", "ZERO.ANS", "GONE.ANS"}) {
    testing_support::ScriptedConsole console;
    kit::Kit kit(console);
    const std::string said = std::string(name) + " cannot be read: Error Code : " +
                             (std::string(name) == "GONE.ANS" ? "2 (file not found)" : "5 (access denied)");
    bool shown = false;
    console.Then([&] { shown = testing_support::ScreenHas(kit.screen, said); }).Enter();
    BrowseTextFile(kit, drives, "C:\\RA\\TEXT", name);
    EXPECT_TRUE(shown) << said;
    EXPECT_TRUE(console.Done());
  }
}

namespace {

// The rows first .. first + 24 of a tall screen against the screen; the
// first cell that differs, or nothing.
std::string RowsDiffer(const kit::Screen& screen, const kit::TallScreen& tall, int first) {
  for (int row = 1; row <= kit::ScreenRows; ++row)
    for (int col = 1; col <= kit::ScreenColumns; ++col) {
      kit::Cell want = tall.rows[first + row - 1][col - 1], got = screen.Get(col, row);
      if (!(want == got))
        return "at " + std::to_string(col) + "," + std::to_string(row) + " of the rows from " + std::to_string(first) +
               ": '" + std::string(1, static_cast<char>(got.ch)) + "' in " + std::to_string(got.attr) + " instead of '" +
               std::string(1, static_cast<char>(want.ch)) + "' in " + std::to_string(want.attr);
    }
  return "";
}

// A kit on a cleared screen in the viewer's white on black.
struct Viewer {
  testing_support::ScriptedConsole console;
  kit::Kit kit;
  explicit Viewer(bool mouse = false) : kit((console.mouse = mouse, console)) {
    kit.screen.SetAttr(0x0F);
    kit.screen.ClearWindow();
  }
  // At the next wait the screen shows the rows from first on.
  void ExpectRows(const kit::TallScreen& tall, int first, const std::string& what) {
    console.Then([this, &tall, first, what] { EXPECT_EQ(RowsDiffer(kit.screen, tall, first), "") << what; });
  }
};

}  // namespace

// File, View text on real files longer than the screen: the drawing ends
// as the plain viewer's does, then each scroll position shows the rows the
// console device drew there: line by line to the top, by pages to the end
// and back, Home and End; at either end a further step stays there.
TEST(TextViewer, BrowsingScrollsThroughTheWholeDrawing) {
  RealFiles real;
  // 712 rows with a cursor move up after most line ends; 98 rows that
  // blink; rows made only by the wrap after column 80.
  for (const char* name : {"005_-_B7_-_INFORMATION.ans", "mi-bf3.ans", "mi-ab.ans"}) {
    SCOPED_TRACE(name);
    const std::string file = ReadFile(RealData / name);
    const kit::TallScreen tall = testing_support::ConsoleRendering(dos::DisplayContent(file), 0x0F, dos::IceColours(file));
    const int last = tall.Height() - kit::ScreenRows;
    ASSERT_GT(last, 0);
    // Its end is the screen the plain viewer leaves.
    kit::Screen plain;
    plain.SetAttr(0x0F);
    plain.ClearWindow();
    kit::ConsoleDevice(plain, 0x0F, dos::IceColours(file)).Write(dos::DisplayContent(file));
    EXPECT_EQ(RowsDiffer(plain, tall, last), "");

    Viewer v;
    v.ExpectRows(tall, last, "drawn");
    for (int top = last - 1; top >= -1; --top) {
      v.console.Ext(kit::scan::Up);
      v.ExpectRows(tall, std::max(top, 0), "Up");
    }
    for (int top = kit::ScreenRows; top < last + kit::ScreenRows * 2; top += kit::ScreenRows) {
      v.console.Ext(kit::scan::PgDn);
      v.ExpectRows(tall, std::min(top, last), "PgDn");
    }
    for (int top = last - kit::ScreenRows; top > -kit::ScreenRows * 2; top -= kit::ScreenRows) {
      v.console.Ext(kit::scan::PgUp);
      v.ExpectRows(tall, std::max(top, 0), "PgUp");
    }
    v.console.Ext(kit::scan::Down);
    v.ExpectRows(tall, 1, "Down");
    v.console.Ext(kit::scan::End);
    v.ExpectRows(tall, last, "End");
    v.console.Ext(kit::scan::Down);
    v.ExpectRows(tall, last, "Down at the end");
    v.console.Ext(kit::scan::Home);
    v.ExpectRows(tall, 0, "Home");
    v.console.Type("x");
    BrowseTextFile(v.kit, real.drives, "C:\\RA\\TEXT", name);
    EXPECT_TRUE(v.console.Done());
    EXPECT_FALSE(kit::KeyPressed(v.kit));  // the closing key is used up
  }
}

// A key typed while the file is drawn ends the viewer at once, without
// the wait; after the drawing any key but the scroll keys and Tab, or a
// click, ends it.
TEST(TextViewer, BrowsingEndsOnAKeyOrAClick) {
  RealFiles real;
  struct Case {
    const char* what;
    std::function<void(testing_support::ScriptedConsole&)> script;
  } cases[] = {
      {"a key while drawing", [](auto& c) { c.Type("q"); }},
      {"a key afterwards", [](auto& c) { c.Then([] {}).Type("q"); }},
      {"Esc afterwards", [](auto& c) { c.Then([] {}).Esc(); }},
      {"F1 afterwards", [](auto& c) { c.Then([] {}).Ext(kit::scan::F1); }},
      {"Enter afterwards", [](auto& c) { c.Then([] {}).Enter(); }},
      {"a right click afterwards", [](auto& c) { c.Then([] {}).Click(5, 5, kit::MouseButton::Right); }},
      {"a left click afterwards", [](auto& c) { c.Then([] {}).Click(5, 5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Viewer v(true);
    c.script(v.console);
    BrowseTextFile(v.kit, real.drives, "C:\\RA\\TEXT", "k1-remix.ans");
    EXPECT_TRUE(v.console.Done());
    EXPECT_FALSE(kit::KeyPressed(v.kit));
  }
}

// The wheel: three rows a notch, never beyond the top or the end.
TEST(TextViewer, TheWheelScrollsThreeRowsANotch) {
  RealFiles real;
  const std::string file = ReadFile(RealData / "k1-remix.ans");
  const kit::TallScreen tall = testing_support::ConsoleRendering(dos::DisplayContent(file), 0x0F, false);
  const int last = tall.Height() - kit::ScreenRows;
  ASSERT_GT(last, 6);
  Viewer v(true);
  v.ExpectRows(tall, last, "drawn");  // notches while it draws are not for the wait
  v.console.Wheel(40, 10, true).Wheel(40, 10, true);
  v.ExpectRows(tall, last - 6, "two notches up");
  v.console.Wheel(40, 10, false);
  v.ExpectRows(tall, last - 3, "one down");
  v.console.Wheel(40, 10, false).Wheel(40, 10, false);
  v.ExpectRows(tall, last, "two more down");
  v.console.Ext(kit::scan::Home).Wheel(40, 10, true);
  v.ExpectRows(tall, 0, "up at the top");
  v.console.Esc();
  BrowseTextFile(v.kit, real.drives, "C:\\RA\\TEXT", "k1-remix.ans");
  EXPECT_TRUE(v.console.Done());
}

// Tab shows the SAUCE record over the drawing until a key, which does not
// end the viewer; a file without one says so.
TEST(TextViewer, TabShowsTheSauceRecord) {
  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  std::string sauce = testing_support::SauceRecord(1, 1, 0x01);
  auto put = [&](size_t at, size_t size, const std::string& text) { sauce.replace(at, size, (text + std::string(size, ' ')).substr(0, size)); };
  put(7, 35, "Kestrel Nights");
  put(42, 20, "Ann Sysop");
  sauce.replace(62, 20, std::string("Demo Group\0\0\0\0\0\0\0\0\0\0", 20));
  put(82, 8, "19960531");
  sauce.replace(90, 4, std::string("\x2A\x01\x00\x00", 4));  // 298
  bbs.WriteBytes(bbs.text / "SIGNED.ANS", "\x1b[1;33mHello\x1b[0m\r\n\x1a" + sauce);
  bbs.WriteBytes(bbs.text / "PLAIN.ASC", "Hello\r\n");

  struct Case {
    const char* file;
    std::vector<std::string> lines;
  } cases[] = {
      {"SIGNED.ANS",
       {"Title  : Kestrel Nights", "Author : Ann Sysop", "Group  : Demo Group", "Date   : 1996-05-31",
        "Size   : 298 bytes", "iCE    : on (bright backgrounds, no blinking)"}},
      {"PLAIN.ASC", {"This file has no SAUCE record."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Viewer v;
    kit::Screen drawn;
    v.console.Then([&] { drawn = v.kit.screen; }).Key(kit::Char(kit::ch::Tab));
    v.console.Then([&] {
      EXPECT_EQ(v.kit.screen.Text(17, 8, 1), "\xC9");  // the frame's corner
      for (size_t i = 0; i < c.lines.size(); ++i)
        EXPECT_EQ(v.kit.screen.Text(19, 9 + static_cast<int>(i), static_cast<int>(c.lines[i].size()) + 1), c.lines[i] + " ");
      EXPECT_NE(v.kit.screen.Text(17, 9 + static_cast<int>(c.lines.size()) + 1, 1), "\xC8") << "one row too many";
    });
    v.console.Type("x");  // closes the window only
    v.console.Then([&] { EXPECT_TRUE(v.kit.screen.Cells() == drawn.Cells()); });
    v.console.Type("x");
    BrowseTextFile(v.kit, drives, "C:\\RA\\TEXT", c.file);
    EXPECT_TRUE(v.console.Done());
  }
}
