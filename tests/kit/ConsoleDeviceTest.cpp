#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "dos/Sauce.h"
#include "kit/ConsoleDevice.h"
#include "support/SauceRecord.h"

namespace {

constexpr kit::Cell Sentinel{0xFE, 0x5A};
constexpr kit::Rect SmallWindow{11, 6, 30, 10};  // 20 columns, 5 rows

struct CellCheck {
  int x, y;  // in the window
  uint8_t ch, attr;
};

struct ConsoleCase {
  std::string input;
  std::vector<std::string> rows;  // the window's rows, trailing blanks dropped
  int cursorX, cursorY;
  std::vector<CellCheck> cells;
};

std::string WindowRow(const kit::Screen& screen, const kit::Rect& window, int y) {
  std::string row = screen.Text(window.left, window.top + y - 1, window.Width());
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// Cells outside the window that are not the sentinel any more.
int DamageOutside(const kit::Screen& screen, const kit::Rect& window) {
  int damaged = 0;
  for (int row = 1; row <= kit::ScreenRows; ++row)
    for (int col = 1; col <= kit::ScreenColumns; ++col)
      if (!window.Contains(col, row) && screen.Get(col, row) != Sentinel) ++damaged;
  return damaged;
}

void PrepareScreen(kit::Screen& screen, const kit::Rect& window) {
  for (int row = 1; row <= kit::ScreenRows; ++row) screen.Fill(1, row, kit::ScreenColumns, Sentinel.ch, Sentinel.attr);
  screen.SetWindow(window);
  screen.ClearWindow();
}

const std::string Esc = "\x1b";

TEST(ConsoleDevice, InterpretsControlsAndSequencesInsideTheWindow) {
  const ConsoleCase cases[] = {
      {"AB\r\nCD", {"AB", "CD"}, 3, 2, {}},
      {"AB\nCD", {"AB", "CD"}, 3, 2, {}},  // a bare LF starts a new line too
      {"ABC\bX", {"ABX"}, 4, 1, {}},
      {"A\x07" "B", {"AB"}, 3, 1, {}},
      {"A\tB\tC", {"A       B       C"}, 18, 1, {{2, 1, ' ', 0x07}}},
      {"12345678901234567\tX", {"12345678901234567", "X"}, 2, 2, {}},  // TAB runs to the edge and wraps
      {std::string("\x01\x02\x1a\x7f\x00\xdb", 6), {std::string("\x01\x02\x1a\x7f\x00\xdb", 6)}, 7, 1, {}},
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", {"ABCDEFGHIJKLMNOPQRST", "UVWXY"}, 6, 2, {}},
      {"1\r\n2\r\n3\r\n4\r\n5\r\n6", {"2", "3", "4", "5", "6"}, 2, 5, {}},  // scrolls in the window
      {Esc + "[2;5HX", {"", "    X"}, 6, 2, {}},
      {Esc + "[4fX", {"", "", "", "X"}, 2, 4, {}},
      {Esc + "[99;99H", {}, 20, 5, {}},
      {Esc + "[;3HX", {"  X"}, 4, 1, {}},
      {Esc + "[3;3H" + Esc + "[AX", {"", "  X"}, 4, 2, {}},
      {Esc + "[3;3H" + Esc + "[9AX", {"  X"}, 4, 1, {}},
      {Esc + "[2BX" + Esc + "[9BY", {"", "", "X", "", " Y"}, 3, 5, {}},
      {Esc + "[5CX", {"     X"}, 7, 1, {}},
      {Esc + "[99999999999999999999CX", {"                   X"}, 1, 2, {}},  // clamped, then wraps
      {"ABCD" + Esc + "[2DX" + Esc + "[9DY", {"YBXD"}, 2, 1, {}},
      {"AB" + Esc + "[s" + Esc + "[4;4HX" + Esc + "[uY", {"ABY", "", "", "   X"}, 4, 1, {}},
      {"AB" + Esc + "[u" + "C", {"CB"}, 2, 1, {}},  // nothing saved: the top-left corner
      {Esc + "[3;1HXYZ" + Esc + "[2J", {}, 1, 1, {}},
      {"ABCDEF" + Esc + "[1;3H" + Esc + "[K", {"AB"}, 3, 1, {}},
      {"ABCDEF" + Esc + "[1;3H" + Esc + "[0K", {"AB"}, 3, 1, {}},
      {"ABCDEF" + Esc + "[1;3H" + Esc + "[1K", {"   DEF"}, 3, 1, {}},
      {"ABCDEF" + Esc + "[1;3H" + Esc + "[2K", {}, 3, 1, {}},
      {"L1\r\nL2\r\nL3" + Esc + "[2;2H" + Esc + "[J", {"L1", "L"}, 2, 2, {}},
      {"L1\r\nL2\r\nL3" + Esc + "[2;1H" + Esc + "[1J", {"", " 2", "L3"}, 1, 2, {}},
      // colours: ANSI numbers in PC order, bold the bright bit, blink bit 7
      {Esc + "[1;31mR" + Esc + "[44mB" + Esc + "[0;5;32mG" + Esc + "[mN", {"RBGN"}, 5, 1,
       {{1, 1, 'R', 0x0C}, {2, 1, 'B', 0x1C}, {3, 1, 'G', 0x82}, {4, 1, 'N', 0x07}}},
      {Esc + "[7mR" + Esc + "[1mB" + Esc + "[27mN", {"RBN"}, 4, 1,
       {{1, 1, 'R', 0x70}, {2, 1, 'B', 0x78}, {3, 1, 'N', 0x0F}}},
      {Esc + "[36;41;8mC" + Esc + "[28mV", {"CV"}, 3, 1, {{1, 1, 'C', 0x44}, {2, 1, 'V', 0x43}}},
      {Esc + "[1;5;7;8;33;44m" + Esc + "[22;25;27;28mX", {"X"}, 2, 1, {{1, 1, 'X', 0x16}}},
      {Esc + "[33m" + Esc + "[1mY" + Esc + "[22mD" + Esc + "[39;49mE", {"YDE"}, 4, 1,
       {{1, 1, 'Y', 0x0E}, {2, 1, 'D', 0x06}, {3, 1, 'E', 0x07}}},
      {Esc + "[44m" + Esc + "[2J", {}, 1, 1, {{20, 5, ' ', 0x17}}},  // erase in the current colours
      {Esc + "[41mAB" + Esc + "[1;2H" + Esc + "[K", {"A"}, 2, 1, {{2, 1, ' ', 0x47}}},
      // modes and sequences this console does not know: no effect
      {Esc + "[=7hA" + Esc + "[?7lB" + Esc + "[?7hC" + Esc + "[7hD", {"ABCD"}, 5, 1, {}},
      {Esc + "[?7l" + "ABCDEFGHIJKLMNOPQRSTUV", {"ABCDEFGHIJKLMNOPQRST", "UV"}, 3, 2, {}},
      {Esc + "[6nA" + Esc + "[1;2;3;4tB" + Esc + "[0 qC" + Esc + "[?25lD", {"ABCD"}, 5, 1, {}},
      {Esc + "(BA" + Esc + "7B" + Esc + "cC" + Esc + Esc + "[1mD", {"ABCD"}, 5, 1, {{4, 1, 'D', 0x0F}}},
      // a sequence broken by a control byte or a high byte gives the rest back
      {"AB" + Esc + "[2\r\nC", {"AB", "C"}, 2, 2, {}},
      {"A" + Esc + "[3\xdb" "B", {"A\xdb" "B"}, 4, 1, {}},
      {"A" + Esc + "\r\nB", {"A", "B"}, 2, 2, {}},
  };
  for (const ConsoleCase& c : cases) {
    kit::Screen screen;
    PrepareScreen(screen, SmallWindow);
    kit::ConsoleDevice con(screen);
    con.Write(c.input);
    std::vector<std::string> rows;
    for (int y = 1; y <= SmallWindow.Height(); ++y) rows.push_back(WindowRow(screen, SmallWindow, y));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    EXPECT_EQ(rows, c.rows) << testing::PrintToString(c.input);
    EXPECT_EQ(screen.WhereX(), c.cursorX) << testing::PrintToString(c.input);
    EXPECT_EQ(screen.WhereY(), c.cursorY) << testing::PrintToString(c.input);
    for (const CellCheck& check : c.cells) {
      kit::Cell cell = screen.Get(SmallWindow.left + check.x - 1, SmallWindow.top + check.y - 1);
      EXPECT_EQ(cell.ch, check.ch) << testing::PrintToString(c.input) << " at " << check.x << "," << check.y;
      EXPECT_EQ(cell.attr, check.attr) << testing::PrintToString(c.input) << " at " << check.x << "," << check.y;
    }
    EXPECT_EQ(DamageOutside(screen, SmallWindow), 0) << testing::PrintToString(c.input);
  }
}

TEST(ConsoleDevice, ASequenceSplitAcrossWritesContinues) {
  kit::Screen screen;
  PrepareScreen(screen, SmallWindow);
  kit::ConsoleDevice con(screen);
  for (std::string_view part : {"\x1b", "[", "1;3", "1", "mR", "\x1b[2", ";4", "HX"}) con.Write(part);
  EXPECT_EQ(screen.Get(11, 6), (kit::Cell{'R', 0x0C}));
  EXPECT_EQ(screen.Get(14, 7), (kit::Cell{'X', 0x0C}));
  // Reset forgets the half-read sequence and the colours.
  con.Write("\x1b[3");
  con.Reset();
  con.Write("1mZ");
  EXPECT_EQ(screen.Get(15, 7), (kit::Cell{'1', 0x07}));
}

TEST(ConsoleDevice, AnOverlongSequenceIsDroppedAndTextShowsAgain) {
  kit::Screen screen;
  PrepareScreen(screen, SmallWindow);
  kit::ConsoleDevice con(screen);
  con.Write("\x1b[" + std::string(100000, '1') + "mEND");
  // The digits beyond the limit show as text; the sequence took no effect.
  std::string text;
  for (int y = 1; y <= SmallWindow.Height(); ++y)
    text += screen.Text(SmallWindow.left, SmallWindow.top + y - 1, SmallWindow.Width());
  text.erase(text.find_last_not_of(' ') + 1);
  EXPECT_EQ(text.substr(text.size() - 8), "1111mEND");
  EXPECT_EQ(con.Attr(), 0x07);
  EXPECT_EQ(DamageOutside(screen, SmallWindow), 0);
}

TEST(ConsoleDevice, LeavesTheScreensOwnColoursAlone) {
  kit::Screen screen;
  screen.SetAttr(0x1E);
  kit::ConsoleDevice con(screen);
  con.Write("\x1b[1;31mX");
  EXPECT_EQ(screen.Get(1, 1), (kit::Cell{'X', 0x0C}));
  EXPECT_EQ(screen.Attr(), 0x1E);
  EXPECT_EQ(con.Attr(), 0x0C);
}

// A display file starts in the colours of what came before it; SGR 0
// still gives light grey on black, as the DOS console driver did.
TEST(ConsoleDevice, StartsInTheColoursItIsGiven) {
  struct Case {
    uint8_t first;
    std::string input;
    uint8_t attr;  // of the X written last
  } cases[] = {
      {0x0F, "X", 0x0F},
      {0x0F, "\x1b[0mX", 0x07},
      {0x0F, "\x1b[mX", 0x07},
      {0x0F, "\x1b[22mX", 0x07},      // bright off
      {0x1E, "\x1b[31mX", 0x1C},      // red, still bright on blue
      {0x1E, "\x1b[40mX", 0x0E},
      {0x8F, "\x1b[25mX", 0x0F},      // blink off
      {0x1E, "\x1b[7mX", 0x69},       // reversed: the bright bit stays with the foreground
  };
  for (const Case& c : cases) {
    kit::Screen screen;
    kit::ConsoleDevice con(screen, c.first);
    con.Write(c.input);
    EXPECT_EQ(screen.Get(1, 1), (kit::Cell{'X', c.attr})) << testing::PrintToString(c.input);
  }
  kit::Screen screen;
  kit::ConsoleDevice con(screen, 0x1E);
  con.Write("\x1b[0m");
  con.Reset();
  con.Write("X");
  EXPECT_EQ(screen.Get(1, 1), (kit::Cell{'X', 0x1E}));
}

// Random bytes, and random or cut-off sequences, into random small windows:
// nothing outside the window may change and the cursor stays inside.
TEST(ConsoleDevice, FuzzedInputNeverLeavesTheWindow) {
  std::mt19937 random(20240607);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const std::string pieces[] = {"\x1b",  "\x1b[", "[",  ";",  "?",  "=",  "99999", "0",  "7", "\r", "\n",
                                "\b",    "\t",    "A",  "B",  "C",  "D",  "H",     "f",  "s", "u",  "J",
                                "K",     "m",     "h",  "l",  "2J", "1K", "\x1b[s", "\x1b[u"};
  for (int round = 0; round < 4000; ++round) {
    kit::Rect window;
    window.left = pick(1, 80);
    window.right = pick(window.left, std::min(80, window.left + 15));
    window.top = pick(1, 25);
    window.bottom = pick(window.top, std::min(25, window.top + 6));
    kit::Screen screen;
    PrepareScreen(screen, window);
    kit::ConsoleDevice con(screen);
    std::string input;
    int length = pick(0, 200);
    while (static_cast<int>(input.size()) < length) {
      if (pick(0, 2) == 0)
        input.push_back(static_cast<char>(pick(0, 255)));
      else
        input += pieces[pick(0, std::size(pieces) - 1)];
    }
    // Written in random slices, as a viewer hands over buffers.
    for (size_t at = 0; at < input.size();) {
      size_t n = pick(1, 40);
      con.Write(std::string_view(input).substr(at, n));
      at += n;
    }
    ASSERT_EQ(DamageOutside(screen, window), 0) << "round " << round << ": " << testing::PrintToString(input);
    ASSERT_TRUE(window.Contains(screen.CursorColumn(), screen.CursorRow()))
        << "round " << round << ": " << testing::PrintToString(input);
  }
}

struct SauceCase {
  std::string bytes;
  size_t contentLength;
};

std::string Sauce(uint8_t comments, char extra = ' ') {
  std::string record = "SAUCE00" + std::string(121, extra);
  record[104] = static_cast<char>(comments);
  return record;
}

TEST(DisplayContent, EndsAtCtrlZOrBeforeATrailingSauceRecord) {
  const SauceCase cases[] = {
      {"ART", 3},
      {"ART\x1a" + Sauce(0), 3},
      {"ART" + Sauce(0), 3},                                      // no Ctrl-Z before it
      {"ART" + Sauce(0, '\x1a'), 3},                               // a 0x1A inside the record
      {"ART" + std::string("COMNT") + std::string(128, 'c') + Sauce(2), 3},
      {"ART" + std::string("COMNT") + std::string(64, 'c') + Sauce(2), 3 + 5 + 64},  // the count is off
      {"ART\x1aMORE", 3},
      {"ART" + Sauce(0) + "TAIL", 3 + 128 + 4},  // not at the end: no record
      {"SAUCE00", 7},
      {"", 0},
  };
  for (const SauceCase& c : cases)
    EXPECT_EQ(dos::DisplayContent(c.bytes).size(), c.contentLength) << testing::PrintToString(c.bytes.substr(0, 12));
}

// With iCE colours the blink bit is a bright background, in the text
// written, in what erasing and scrolling leave, and in nothing else.
TEST(ConsoleDevice, IceColoursMarkTheCellsWithTheBlinkBit) {
  for (bool ice : {false, true}) {
    SCOPED_TRACE(ice ? "iCE" : "blink");
    kit::Screen screen;
    screen.SetWindow(kit::Rect{1, 1, 10, 2});
    screen.SetAttr(0x1E);
    kit::ConsoleDevice con(screen, 0x07, ice);
    con.Write(Esc + "[5;44mA" + Esc + "[0mB" + Esc + "[5;41m" + Esc + "[K");
    EXPECT_EQ(screen.Get(1, 1), (kit::Cell{'A', 0x97, ice}));
    EXPECT_EQ(screen.Get(2, 1), (kit::Cell{'B', 0x07, false}));
    EXPECT_EQ(screen.Get(10, 1), (kit::Cell{' ', 0xC7, ice}));
    con.Write("\r\n\nC");  // scrolls the window by one line
    EXPECT_EQ(screen.Get(1, 2), (kit::Cell{'C', 0xC7, ice}));
    EXPECT_EQ(screen.Get(10, 2), (kit::Cell{' ', 0xC7, ice}));
    EXPECT_EQ(screen.Get(1, 1), (kit::Cell{' ', 0x07, false}));
    // The screen's own colours are the caller's again.
    EXPECT_EQ(screen.Attr(), 0x1E);
    EXPECT_FALSE(screen.IceColours());
  }
}

TEST(IceColours, TheSauceFlagOfCharacterArtAndBinaryText) {
  auto withSauce = [](uint8_t dataType, uint8_t fileType, uint8_t flags) {
    return "ART\x1a" + testing_support::SauceRecord(dataType, fileType, flags);
  };
  const std::pair<std::string, bool> cases[] = {
      {withSauce(1, 1, 0x01), true},           // ANSI
      {withSauce(1, 0, 0x13), true},           // ASCII, with letter spacing and aspect ratio
      {withSauce(1, 2, 0x01), true},           // ANSI animation
      {withSauce(1, 1, 0x12), false},
      {withSauce(1, 3, 0x01), false},          // RIP script: no such flag
      {withSauce(5, 80, 0x01), true},          // binary text, 160 columns
      {withSauce(6, 0, 0x01), false},          // XBin has flags of its own
      {withSauce(1, 1, 0x01) + "TAIL", false},  // no record at the end
      {"ART\x1a", false},
  };
  for (const auto& [bytes, ice] : cases) EXPECT_EQ(dos::IceColours(bytes), ice) << testing::PrintToString(bytes.substr(bytes.size() - 40));
}

// --- real display files ---

std::string ReadRealFile(const std::string& name) {
  std::ifstream in(std::string(KESTREL_REALDATA) + "/ansi/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DisplayContent, RealFilesLoseTheirSauceRecords) {
  struct Case {
    const char* file;
    size_t contentLength;
  } cases[] = {
      {"mi-ab.ans", 2924},                     // no Ctrl-Z before SAUCE
      {"k1-remix.ans", 10602},                 // no Ctrl-Z before SAUCE
      {"rad-PIRANHA.ANS", 30880},              // Ctrl-Z, then a comment block
      {"cl!-al06.ans", 9604},                  // a stray byte between Ctrl-Z and SAUCE
      {"avg-pitt.ans", 413},                   // no SAUCE at all
  };
  for (const Case& c : cases) {
    std::string bytes = ReadRealFile(c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    EXPECT_EQ(dos::DisplayContent(bytes).size(), c.contentLength) << c.file;
  }
}

TEST(IceColours, RealFilesThatAskForThem) {
  for (const char* file : {"bs-ansilove.ans", "ko-alove.ans", "om-ansilove.ans"}) EXPECT_TRUE(dos::IceColours(ReadRealFile(file))) << file;
  for (const char* file : {"bs-alove.ans", "mi-bf3.ans", "rad-PIRANHA.ANS", "avg-pitt.ans"})
    EXPECT_FALSE(dos::IceColours(ReadRealFile(file))) << file;
}

struct ArtCell {
  int col, row;
  uint8_t ch, attr;
};

struct ArtCase {
  const char* file;
  std::vector<ArtCell> cells;
  std::vector<std::pair<std::pair<int, int>, std::string>> texts;  // (col, row) and text
  int cursorCol, cursorRow;
};

TEST(ConsoleDevice, RealDisplayFilesRenderAsDrawn) {
  const ArtCase cases[] = {
      // 23 empty lines, four lines of art placed with ESC[nC, text below:
      // 43 lines in all, so the screen ends scrolled by 18 lines.
      {"avg-pitt.ans",
       {{22, 6, 0xB1, 0x04}, {23, 6, 0xDB, 0x04}, {27, 6, ' ', 0x04}, {54, 6, 0xDC, 0x04}, {1, 20, 't', 0x0B}},
       {{{1, 20}, "this is my re-creation"}, {{2, 24}, "www.sixteencolors.net"}},
       1, 25},
      // Clears the screen, then places every cell with ESC[row;colH, walks
      // backwards with ESC[D ("SysOp" is written from its last letter) and
      // saves the position around line ends. At the end it goes back to
      // write the first letters again in the dim colours.
      {"ELM.ANS",
       {{10, 3, 0xDC, 0x04}, {11, 3, 0xDC, 0x04}, {24, 7, 0xDB, 0x04}, {44, 19, 'S', 0x09}, {45, 19, 'y', 0x09},
        {55, 19, 'F', 0x04}, {56, 19, 'r', 0x0C}, {52, 20, 0xFA, 0x01}, {11, 21, 'T', 0x07}, {12, 21, 'H', 0x0F}},
       {{{44, 19}, "SysOp"}, {{55, 19}, "Freddy Krueger"}, {{44, 20}, "CoSysOp"}, {{55, 20}, "Phantom"},
        {{11, 21}, "THG Distribution"}},
       1, 23},
      // Blink: ESC[5;47m on bright white blocks gives attribute 0xFF. The
      // art is 97 lines; its last 24 stay on the screen.
      {"mi-bf3.ans",
       {{23, 2, 0xDB, 0x0F}, {24, 2, 0xDB, 0xFF}, {25, 2, 0xDB, 0xFF}, {26, 2, 0xDC, 0x0F}, {34, 2, 0xDB, 0xFF},
        {43, 2, 0xDB, 0xFF}},
       {},
       1, 25},
      // SAUCE with the iCE flag: the content ends at the Ctrl-Z, so the
      // record never shows. 25 lines and a final line end: the first line
      // scrolls away. The last line skips 39 columns with ESC[39C.
      {"ko-alove.ans",
       {{3, 1, 'l', 0x07}, {4, 1, 'l', 0x0F}, {1, 24, ';', 0x07}, {2, 24, ';', 0x08}, {5, 24, ' ', 0x0F},
        {6, 24, '$', 0x07}, {53, 24, 'l', 0x02}, {66, 24, '.', 0x0A}, {71, 24, '$', 0x02}, {79, 24, ';', 0x08}},
       {{{53, 24}, "l` ;;;;;;;;; .,d$$$$b,. ;;;"}},
       1, 25},
      // Control bytes as glyphs: hearts (0x03) and a face (0x02) between
      // the letters, 0x16 bars below. 25 lines and a final line end: the
      // first line scrolls away.
      {"cl!-al05.ans",
       {{35, 23, 'A', 0x03}, {37, 23, 0x03, 0x0C}, {39, 23, 'N', 0x0F}, {55, 23, 0x02, 0x0F},
        {34, 24, 0x16, 0x08}, {38, 24, 0x16, 0x03}, {14, 17, 0x16, 0x05}},
       {},
       1, 25},
      // No line ends at all: 26 lines of 80 cells, each wrapped at the
      // right edge; the last cell written scrolls the screen once more.
      {"mi-ab.ans",
       {{1, 1, 0xDB, 0x0C}, {57, 24, 'm', 0x04}, {80, 24, '3', 0x04}, {27, 15, 0xDC, 0xF7}, {32, 20, 0xB0, 0xCF}},
       {{{57, 24}, "mongi [blocktronics 2013"}},
       1, 25},
  };
  for (const ArtCase& c : cases) {
    std::string bytes = ReadRealFile(c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    kit::Screen screen;
    kit::ConsoleDevice con(screen);
    con.Write(dos::DisplayContent(bytes));
    for (const ArtCell& cell : c.cells)
      EXPECT_EQ(screen.Get(cell.col, cell.row), (kit::Cell{cell.ch, cell.attr}))
          << c.file << " at " << cell.col << "," << cell.row;
    for (const auto& [at, text] : c.texts)
      EXPECT_EQ(screen.Text(at.first, at.second, text.size()), text) << c.file;
    EXPECT_EQ(screen.CursorColumn(), c.cursorCol) << c.file;
    EXPECT_EQ(screen.CursorRow(), c.cursorRow) << c.file;
    for (int row = 1; row <= kit::ScreenRows; ++row)
      EXPECT_EQ(screen.RowText(row).find("SAUCE"), std::string::npos) << c.file;
  }
}

}  // namespace
