/*
 * Compares the conversions between the PC screen model and a terminal with tables of expected
 * results. An attribute byte becomes a look, a look becomes an SGR sequence, and a whole screen
 * becomes printed text or a list of changed cells. Bytes without an ASCII form get look-alikes,
 * and keys get a readable description. The tests share no state and need no terminal, so they can
 * run in any order.
 */
#include <gtest/gtest.h>

#include "kit/Cp437.h"
#include "kit/FinalScreen.h"
#include "kit/KeyDump.h"
#include "kit/ScreenDiff.h"
#include "kit/TerminalLook.h"

namespace {

using kit::CellLook;
using kit::Palette;

// PC numbers have blue in bit 0 and red in bit 2, ANSI the other way round, so the mapping swaps
// these bits and keeps green and the bright bit. PC 6 (110) becomes 3 (011), and PC 9 becomes 12.
TEST(TerminalLook, PcColoursToAnsi) {
  // PC: black blue green cyan red magenta brown grey, then the bright ones.
  const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(kit::PcToAnsiColour(pc), ansi[pc]) << "PC colour " << pc;
}

TEST(TerminalLook, AttributesPerPalette) {
  struct Case {
    uint8_t attr;
    Palette palette;
    CellLook look;  // foreground, background, bold, reverse, blink
    bool ice = false;  // the cell is in iCE colours
  };
  // The low four bits are the foreground, the next three the background and bit 7 blink. 0x1E is
  // PC 14 on PC 1, thus ANSI 11 on 4; with eight colours 11 becomes 3 plus bold. Mono has no
  // colour numbers (-1) and must tell cells apart by bold and reverse alone. In iCE colours 0x9E
  // has background PC 9, which is ANSI 12, and does not blink.
  const Case cases[] = {
      {0x1E, Palette::Sixteen, {11, 4, false, false, false}},
      {0x1E, Palette::Eight, {3, 4, true, false, false}},
      {0x4F, Palette::Eight, {7, 1, true, false, false}},
      {0x9F, Palette::Sixteen, {15, 4, false, false, true}},
      {0x2F, Palette::Sixteen, {15, 2, false, false, false}},
      {0x07, Palette::Mono, {-1, -1, false, false, false}},
      {0x0F, Palette::Mono, {-1, -1, true, false, false}},
      {0x1F, Palette::Mono, {-1, -1, true, false, false}},
      {0x70, Palette::Mono, {-1, -1, false, true, false}},
      {0x30, Palette::Mono, {-1, -1, false, true, false}},
      {0xF0, Palette::Mono, {-1, -1, false, true, true}},
      {0x17, Palette::Mono, {-1, -1, false, false, false}},
      {0x5E, Palette::Mono, {-1, -1, false, true, false}},  // the bar's selected item
      {0x1B, Palette::Mono, {-1, -1, true, false, false}},  // and its body
      {0x4F, Palette::Mono, {-1, -1, true, false, false}},
      {0x1E, Palette::TrueColour, {11, 4, false, false, false}},
      // iCE colours: the blink bit is the bright half of the background.
      {0x9E, Palette::Sixteen, {11, 12, false, false, false}, true},
      {0xC0, Palette::TrueColour, {0, 9, false, false, false}, true},
      {0x9E, Palette::Eight, {3, 4, true, false, false}, true},  // no bright backgrounds there
      {0x9E, Palette::Mono, {-1, -1, false, true, false}, true},
      {0x1E, Palette::Sixteen, {11, 4, false, false, false}, true},
  };
  for (const Case& c : cases) {
    CellLook got = kit::LookOf(c.attr, c.palette, c.ice);
    EXPECT_EQ(got, c.look) << "attr 0x" << std::hex << int(c.attr) << " palette " << int(c.palette)
                           << ": fg " << std::dec << got.foreground << " bg " << got.background
                           << " bold " << got.bold << " reverse " << got.reverse << " blink " << got.blink;
  }
}

TEST(TerminalLook, SgrSetsTheLookFromScratch) {
  // The leading 0 clears whatever was set before, so the sequence does not depend on the previous
  // look. Colours of -1 add no parameter, which leaves the terminal's own.
  const std::pair<CellLook, std::string> cases[] = {
      {{7, 0, false, false, false}, "\x1b[0;37;40m"},
      {{15, 4, false, false, true}, "\x1b[0;5;97;44m"},
      {{-1, -1, true, true, false}, "\x1b[0;1;7m"},
  };
  for (const auto& [look, sgr] : cases) EXPECT_EQ(kit::SgrOf(look), sgr);
  // The look still holds ANSI numbers here: 15 is sent as 255;255;255, 4 as 0;0;170, and 9 as the
  // bright red 255;85;85.
  EXPECT_EQ(kit::SgrOf({15, 4, false, false, true}, Palette::TrueColour), "\x1b[0;5;38;2;255;255;255;48;2;0;0;170m");
  EXPECT_EQ(kit::SgrOf({6, 9, false, false, false}, Palette::TrueColour), "\x1b[0;38;2;0;170;170;48;2;255;85;85m");
}

TEST(FinalScreen, RowsUpToTheLastNonBlankWithColours) {
  kit::Screen screen;
  screen.FastWrite(1, 1, "Bye", 0x1F);
  // Column 4 was never written, yet it must come out as a blank to keep the frame in column 5. It
  // has the same colours as the frame, so one SGR covers both.
  screen.FastWrite(5, 1, "\xC9\xCD", 0x07);  // ╔═
  screen.FastWrite(1, 3, "Error", 0x07);
  screen.Fill(1, 10, 80, ' ', 0x07);         // blank on black: not printed
  EXPECT_EQ(kit::FinalScreenText(screen, true, Palette::Sixteen),
            "\x1b[0;97;44mBye\x1b[0;37;40m \xe2\x95\x94\xe2\x95\x90\x1b[0m\n"
            "\n"
            "\x1b[0;37;40mError\x1b[0m\n");
  // With false the frame glyphs become ASCII look-alikes, and Mono leaves out the SGR sequences.
  EXPECT_EQ(kit::FinalScreenText(screen, false, Palette::Mono), "Bye +=\n\nError\n");

  kit::Screen bar;
  // The 24 empty rows above still give a line each, so the bar keeps its place in row 25.
  bar.Fill(1, 25, 3, ' ', 0x70);  // blanks on grey show
  EXPECT_EQ(kit::FinalScreenText(bar, true, Palette::Mono), std::string(24, '\n') + "   \n");
  EXPECT_EQ(kit::FinalScreenText(kit::Screen{}, true, Palette::Sixteen), "");

  // A blank on the bright black of iCE colours shows; so do the VGA values.
  kit::Screen art;
  // Attribute 0x8F in iCE colours is white on PC colour 8. The untouched blank in column 1 is
  // printed first, in grey on black.
  art.Put(2, 1, kit::PenCell(' ', 0x8F, true));
  EXPECT_EQ(kit::FinalScreenText(art, true, Palette::TrueColour),
            "\x1b[0;38;2;170;170;170;48;2;0;0;0m \x1b[0;38;2;255;255;255;48;2;85;85;85m \x1b[0m\n");
}

TEST(ScreenDiff, OnlyChangedCellsGoOut) {
  kit::Screen before;
  kit::Screen after = before;
  EXPECT_TRUE(kit::ChangedCells(&before.Cells(), after.Cells()).empty());
  after.Put(80, 25, kit::Cell{'x', 0x07});
  after.Put(2, 1, kit::Cell{' ', 0x70});  // same character, other colour
  // Indices count from 0 along the rows: column 80 of row 25 is 24 * 80 + 79 = 1999, and column 2
  // of row 1 is 1. They come in ascending order, although the later cell was changed first.
  EXPECT_EQ(kit::ChangedCells(&before.Cells(), after.Cells()), (std::vector<int>{1, 1999}));
  // Without a previous screen every cell counts as changed, which gives a full paint.
  EXPECT_EQ(kit::ChangedCells(nullptr, after.Cells()).size(), after.Cells().size());
}

TEST(Cp437, AsciiLookalikes) {
  const std::pair<uint8_t, char> cases[] = {
      {0x00, ' '}, {'A', 'A'}, {'~', '~'}, {0x7F, '^'}, {0x82, 'e'}, {0xB3, '|'}, {0xBA, '|'},
      {0xC4, '-'}, {0xCD, '='}, {0xC9, '+'}, {0xD9, '+'}, {0xDB, '#'}, {0xB0, '#'}, {0x10, '>'},
      {0x11, '<'}, {0x18, '^'}, {0x19, 'v'}, {0xE1, 'B'}, {0xF8, 'o'}, {0xFF, ' '}};
  for (auto [byte, ascii] : cases) EXPECT_EQ(kit::AsciiLookalike(byte), ascii) << "byte " << int(byte);
  // The table above samples the mapping; this loop makes sure that no byte yields a control
  // character or a byte beyond ASCII.
  for (int b = 0; b < 256; ++b) {
    char c = kit::AsciiLookalike(static_cast<uint8_t>(b));
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << b << " has no printable look-alike";
  }
}

TEST(KeyDump, DescribesKeys) {
  // Extended keys have ch=0 and are told apart by scan code; one without a known name, such as
  // 200, shows only its numbers. Control characters are named, while 0x82 is put between the
  // quotes as the raw byte.
  const std::pair<kit::Key, std::string> cases[] = {
      {kit::Ext(72), "ch=0 scan=72 Up"},        {kit::Ext(45), "ch=0 scan=45 Alt+X"},
      {kit::Ext(113), "ch=0 scan=113 Alt+F10"}, {kit::Ext(200), "ch=0 scan=200"},
      {kit::Char('A'), "ch=65 'A'"},            {kit::Char(13), "ch=13 Enter"},
      {kit::Char(3), "ch=3 Ctrl+C"},            {kit::Char(0x82), "ch=130 '\x82'"}};
  for (const auto& [key, text] : cases) EXPECT_EQ(kit::DescribeKey(key), text);
}

}  // namespace
