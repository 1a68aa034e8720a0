/*
 * Pins down the byte code of the help images from three sides. Hand-written images are decoded and
 * compared with a list of expected writes, whole screens are compressed and decoded back, and raw
 * blocks are scrambled and unscrambled. Decoding leaves cells alone that the image does not write,
 * and a cleared screen compresses to no bytes at all, so a round trip has to start from a cleared
 * screen. Cell arrays run row by row, 80 cells to a row, while the expected writes and the failure
 * messages count columns and rows from 1.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "help/HelpImage.h"
#include "help/HelpImageCompressor.h"
#include "help/HelpImageScrambler.h"

using namespace kestrel;

namespace {

// An odd filler that none of the cases writes, so a cell touched by mistake shows up even if it
// was set to a black blank.
constexpr kit::Cell Untouched{'.', 0x77};

// A stretch of equal cells expected on the screen. Stretches are laid down in order, so a later
// one may overwrite part of an earlier one, as the y does with the first x of row 2.
struct Write {
  int col, row, count;
  kit::Cell cell;
};

// The first differing cell, for a readable failure.
std::string FirstDifference(const kit::Screen::CellArray& got, const kit::Screen::CellArray& want) {
  for (size_t i = 0; i < got.size(); ++i)
    if (!(got[i] == want[i]))
      return "column " + std::to_string(i % 80 + 1) + ", row " + std::to_string(i / 80 + 1) + ": got " +
             std::to_string(got[i].ch) + "/" + std::to_string(got[i].attr) + ", want " +
             std::to_string(want[i].ch) + "/" + std::to_string(want[i].attr);
  return "none";
}

}  // namespace

TEST(HelpImageDecoder, Codes) {
  struct Case {
    const char* what;
    std::vector<uint8_t> image;
    std::vector<Write> writes;
  };
  // In the first case 14 sets the foreground and 17 the background, together 0x1E; 24 starts the
  // next row, and 25, 3 writes four blanks. A count is one less than the cells written: 26, 9, 205
  // gives ten times 0xCD. In the row start case 85 cells fill row 1 and five cells of row 2, yet
  // 24 steps down from row 1, so y lands at the start of row 2.
  const Case cases[] = {
      {"colours, a new line and a run of blanks",
       {14, 17, 72, 105, 24, 25, 3},
       {{1, 1, 1, {'H', 0x1E}}, {2, 1, 1, {'i', 0x1E}}, {1, 2, 4, {' ', 0x1E}}}},
      {"a foreground clears the blink bit", {27, 12, 88}, {{1, 1, 1, {'X', 0x0C}}}},
      {"blink after the foreground", {12, 27, 88}, {{1, 1, 1, {'X', 0x8C}}}},
      {"a run of ten in the first attribute, black on black", {26, 9, 205}, {{1, 1, 10, {0xCD, 0x00}}}},
      {"a background keeps foreground and blink", {12, 27, 20, 'A'}, {{1, 1, 1, {'A', 0xCC}}}},
      {"characters below 28 only through a run", {26, 0, 24, 26, 1, 0}, {{1, 1, 1, {24, 0}}, {2, 1, 2, {0, 0}}}},
      {"writes go on at the next row, the row start stays",
       {26, 84, 'x', 24, 'y'},
       {{1, 1, 80, {'x', 0}}, {1, 2, 5, {'x', 0}}, {1, 2, 1, {'y', 0}}}},
      {"a run cut off by the end", {14, 'A', 26, 3}, {{1, 1, 1, {'A', 0x0E}}}},
      {"a run of blanks cut off by the end", {'A', 25}, {{1, 1, 1, {'A', 0}}}},
      {"writes stop at the last cell", {24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24,
                                        24, 24, 24, 24, 24, 24, 26, 99, 'z', 24, 24, 'q'},
       {{1, 25, 80, {'z', 0}}}},
  };
  for (const Case& c : cases) {
    kit::Screen screen;
    kit::Screen::CellArray want;
    want.fill(Untouched);
    screen.SetCells(want);
    // Stretches may run over a row end, because the position is one index into the whole array:
    // column 1 of row 2 is index 80.
    for (const Write& w : c.writes)
      for (int i = 0; i < w.count; ++i) want[(w.row - 1) * 80 + w.col - 1 + i] = w.cell;
    DecodeImage(c.image, screen);
    EXPECT_TRUE(screen.Cells() == want) << c.what << ": " << FirstDifference(screen.Cells(), want);
  }
}

TEST(HelpImageDecoder, ManyRunsFillTheScreenAndNoMore) {
  std::vector<uint8_t> image;
  // Nine runs of 256 make 2304 cells for a screen of 2000: the eighth run is cut at the last cell
  // and the ninth has no room left.
  for (int k = 0; k < 9; ++k) image.insert(image.end(), {26, 255, 'A'});
  kit::Screen screen;
  DecodeImage(image, screen);
  for (const kit::Cell& cell : screen.Cells()) ASSERT_EQ(cell, (kit::Cell{'A', 0}));
}

namespace {

kit::Screen::CellArray Cleared() {
  kit::Screen::CellArray cells;
  cells.fill(ClearedCell);
  return cells;
}

// The clear before decoding supplies the cells that the compressor may leave out of the image.
kit::Screen::CellArray Decoded(const std::vector<uint8_t>& image) {
  kit::Screen screen;
  screen.SetCells(kit::Screen::CellArray{});  // anything; the clear below counts
  screen.SetColours(7, 0);
  screen.ClearWindow();
  DecodeImage(image, screen);
  return screen.Cells();
}

// The same seed gives the same cells on each run, so a failing "random 3" can be repeated.
kit::Screen::CellArray Random(unsigned seed) {
  std::mt19937 random(seed);
  // Blanks are listed three times to make them frequent. 24, 27 and 0 lie below 28 and can be
  // written only through a run, even when they stand alone.
  const uint8_t chars[] = {' ', ' ', ' ', 'a', 0xCD, 24, 27, 0};
  const uint8_t attrs[] = {0x07, 0x07, 0x1E, 0x9E, 0x70, 0x8C, 0x0C};
  kit::Screen::CellArray cells = Cleared();
  for (kit::Cell& cell : cells) {
    if (random() % 3 == 0) continue;
    // The braces fix the order of the two draws, character first; in plain function arguments the
    // order would be up to the compiler.
    cell = {chars[random() % std::size(chars)], attrs[random() % std::size(attrs)]};
  }
  // Long stretches, so that runs and skipped row ends occur.
  for (int k = 0; k < 12; ++k) {
    int from = random() % 2000, length = random() % 400;
    // The 8 and 7 are the sizes of chars and attrs and have to change with them.
    kit::Cell cell = random() % 2 ? ClearedCell : kit::Cell{chars[random() % 8], attrs[random() % 7]};
    for (int i = from; i < std::min(2000, from + length); ++i) cells[i] = cell;
  }
  return cells;
}

}  // namespace

TEST(HelpImageCompressor, DecodesBackCellForCell) {
  struct Case {
    std::string what;
    kit::Screen::CellArray cells;
  };
  std::vector<Case> cases;
  cases.push_back({"a cleared screen", Cleared()});
  {
    kit::Screen::CellArray full;
    full.fill({'x', 0x1E});
    cases.push_back({"one character everywhere", full});
  }
  {
    kit::Screen::CellArray last = Cleared();
    // Index 1999 is column 80 of row 25, so the image has to get past everything before it and
    // still hit the last cell.
    last[1999] = {'#', 0x8F};
    cases.push_back({"only the last cell, blinking", last});
  }
  {
    kit::Screen::CellArray edges = Cleared();
    for (int row = 0; row < 25; ++row) {
      // Characters 24 to 27 in column 80 need the run form just where writing passes on to the
      // next row.
      edges[row * 80 + 79] = {static_cast<uint8_t>(24 + row % 4), 0x0A};
      if (row % 2) edges[row * 80] = {' ', 0x17};
    }
    cases.push_back({"arrows at the row ends, blue blanks at some starts", edges});
  }
  for (unsigned seed = 1; seed <= 6; ++seed) cases.push_back({"random " + std::to_string(seed), Random(seed)});

  for (const Case& c : cases) {
    std::vector<uint8_t> image = CompressImage(c.cells);
    EXPECT_TRUE(Decoded(image) == c.cells) << c.what << ": " << FirstDifference(Decoded(image), c.cells);
  }
  EXPECT_TRUE(CompressImage(Cleared()).empty());
}

TEST(HelpImageScrambler, UnscramblingGivesTheBlockBack) {
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  // The eight equal bytes must change as well, which merely reordering a block could not achieve;
  // the last block holds each byte value once.
  const std::vector<std::vector<uint8_t>> blocks = {{}, {0}, {0, 0, 0, 0, 0, 0, 0, 0}, all};
  for (const std::vector<uint8_t>& plain : blocks) {
    std::vector<uint8_t> block = plain;
    ScrambleBlock(block);
    // An empty block cannot change, and for a single byte no change is demanded.
    if (plain.size() > 1) {
      EXPECT_NE(block, plain) << plain.size() << " bytes";
    }
    UnscrambleBlock(block);
    EXPECT_EQ(block, plain) << plain.size() << " bytes";
  }
}
