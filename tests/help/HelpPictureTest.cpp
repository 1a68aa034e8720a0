/*
 * Turns picture sources into screen cells and key list places, and checks that faulty sources are
 * refused with a line number. The shipped pictures go through MakeHelpPage, CompressImage and
 * DecodeImage and must come back unchanged, and the images must equal those in the built-in store.
 * The last tests cover the store itself: which image numbers give bytes, and that unscrambling it
 * again does no harm.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "editor/HelpPages.h"
#include "help/HelpImage.h"
#include "help/HelpImageCompressor.h"
#include "help/HelpImages.h"
#include "help/HelpPicture.h"
#include "kit/Cp437.h"

using namespace kestrel;

namespace {

// Each copy gets its own line end, so Lines(24) behind one given line makes the 25 rows that a
// picture or colour block needs.
std::string Lines(int count, const std::string& line = "") {
  std::string out;
  for (int i = 0; i < count; ++i) out += line + "\n";
  return out;
}

// A source with the given first picture line and first colour line.
std::string Source(const std::string& picture, const std::string& colours) {
  return "# a test picture\nlegend\n. 07 grey\nx 1E yellow on blue\npicture\n" + picture + "\n" + Lines(24) +
         "colours\n" + colours + "\n" + Lines(24);
}

// Read in binary so that line ends reach the parser as they are in the file. A file that cannot be
// opened gives an empty string here; the failure only shows when the text is parsed.
std::string ReadPicture(std::string_view name) {
  std::ifstream in(std::string(KESTREL_SOURCE_DIR) + "/src/help/pictures/" + std::string(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(HelpPicture, GlyphsAndLettersBecomeCells) {
  std::string error;
  // The glyphs become their code page 437 bytes: e acute is 82, the face 01, the double line CD.
  // The colour letters pair with them by column, so the third cell takes "." and is 07. The fifth
  // cell lies behind the end of both lines and must be a blank in 07.
  auto picture = ParseHelpPicture(Source("H\u00e9\u263a\u2550", "xx.x"), error);
  ASSERT_TRUE(picture) << error;
  const kit::Cell want[] = {{'H', 0x1E}, {0x82, 0x1E}, {0x01, 0x07}, {0xCD, 0x1E}, {' ', 0x07}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(picture->cells[i], want[i]) << "cell " << i;
  // Cell 1999 is the last of 80 x 25, so short lines and empty rows are filled to the end of the
  // screen.
  EXPECT_EQ(picture->cells[1999], (kit::Cell{' ', 0x07}));
}

TEST(HelpPicture, BadSourcesAreRefused) {
  const std::string good = Source("", "");
  struct Case {
    const char* what;
    std::string source;
  };
  // The numbers of a list line are row, lines, key column, text column and last column. Row 24
  // with 3 lines would reach row 26. "   keys" begins in column 4 of row 1, inside the place given
  // there. Place A covers rows 4 to 5 and columns 4 to 39, so B on row 5, columns 10 to 30, lies
  // within it.
  const Case cases[] = {
      {"empty", ""},
      {"no legend", good.substr(good.find("picture"))},
      {"a legend without hex", "legend\nx 1G\n" + good.substr(good.find("picture"))},
      {"a letter given twice", "legend\nx 07\nx 1E\n" + good.substr(good.find("picture"))},
      {"no picture", "legend\n. 07\n"},
      {"a picture line of 81 cells", Source(std::string(81, 'a'), "")},
      {"a glyph outside code page 437", Source("\u20ac", "")},
      {"a cut UTF-8 sequence", Source("\xc3", "")},
      {"a tab", Source("a\tb", "")},
      {"a letter not in the legend", Source("", "xxq")},
      {"a colour line of 81 cells", Source("", std::string(81, 'x'))},
      {"a short picture", "legend\n. 07\npicture\n" + Lines(24) + "colours\n" + Lines(25)},
      {"short colours", "legend\n. 07\npicture\n" + Lines(25) + "colours\n" + Lines(24)},
      {"something after the colours", good + "more\n"},
      {"a list place without its numbers", good + "lists\nMoving 4 x 4 17 39 x .\n"},
      {"a list colour not in the legend", good + "lists\nMoving 4 2 4 17 39 q .\n"},
      {"a list place off the screen", good + "lists\nMoving 24 3 4 17 39 x .\n"},
      {"a list place over the picture", Source("   keys", "") + "lists\nMoving 1 1 4 17 39 x .\n"},
      {"list places over each other", good + "lists\nA 4 2 4 17 39 x .\nB 5 1 10 20 30 x .\n"},
      {"a list group given twice", good + "lists\nA 4 1 4 17 39 x .\nA 6 1 4 17 39 x .\n"},
  };
  std::string error;
  // The unchanged source must pass first, or the refusals below would prove nothing about the
  // cases built from it.
  EXPECT_TRUE(ParseHelpPicture(good, error)) << error;
  for (const Case& c : cases) {
    // Cleared so that a message left by the case before cannot satisfy the check on this one.
    error.clear();
    EXPECT_FALSE(ParseHelpPicture(c.source, error)) << c.what;
    // rfind from position 0 matches only at the start, so each message has to begin with the line
    // it complains about.
    EXPECT_EQ(error.rfind("line ", 0), 0u) << c.what << ": " << error;
  }
}

TEST(HelpPicture, ListsGiveThePlacesOfTheKeyGroups) {
  std::string error;
  auto picture = ParseHelpPicture(Source("", "") + "\nlists\n# group row lines keys text last\n"
                                                    "Undo and clipboard  20 4  4 17 39  x .\n",
                                  error);
  ASSERT_TRUE(picture) << error;
  ASSERT_EQ(picture->lists.size(), 1u);
  const KeyListPlace& place = picture->lists[0];
  // The group name may hold blanks: it is what stands before the five numbers and the two colour
  // letters.
  EXPECT_EQ(place.group, "Undo and clipboard");
  EXPECT_EQ((std::vector<int>{place.row, place.lines, place.keyColumn, place.textColumn, place.lastColumn}),
            (std::vector<int>{20, 4, 4, 17, 39}));
  EXPECT_EQ(place.keyAttr, 0x1E);
  EXPECT_EQ(place.textAttr, 0x07);
}

// The pictures as shipped, with their key lists: each decodes back from its
// image cell for cell, and the built-in store holds exactly those images.
TEST(HelpPicture, ShippedPicturesRoundTripThroughTheStore) {
  const HelpImageStore store = LoadHelpImages();
  size_t total = 0;
  // Picture numbers count from 1, the file name array from 0.
  for (int number = 1; number <= 4; ++number) {
    std::string error;
    auto cells = MakeHelpPage(number, ReadPicture(HelpPictureFiles[number - 1]), error);
    ASSERT_TRUE(cells) << HelpPictureFiles[number - 1] << ": " << error;
    std::vector<uint8_t> image = CompressImage(*cells);

    // The image is decoded onto a screen cleared to grey on black, so the comparison starts from a
    // known ground.
    kit::Screen screen;
    screen.SetColours(7, 0);
    screen.ClearWindow();
    DecodeImage(image, screen);
    EXPECT_TRUE(screen.Cells() == *cells) << "picture " << number;

    std::span<const uint8_t> stored = store.Image(number);
    EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.end()), image) << "picture " << number;
    total += image.size();
  }
  // The sizes must add up to the whole block, so a leftover byte that belongs to no picture is
  // noticed too.
  EXPECT_EQ(total, store.block.size());
  std::vector<uint8_t> scrambled(ScrambledHelpImages, ScrambledHelpImages + ScrambledHelpImagesSize);
  // The compiled-in bytes must differ from the readable ones, which catches a table stored without
  // scrambling.
  EXPECT_NE(scrambled, store.block);
}

TEST(HelpPicture, ShippedPicturesKeepTheirPromises) {
  // Rows count from 1 as on the screen, the cell array from 0. The result holds code page 437
  // bytes, enough to search for plain ASCII text.
  auto text = [](const kit::Screen::CellArray& cells, int row) {
    std::string bytes;
    for (int col = 0; col < 80; ++col) bytes += static_cast<char>(cells[(row - 1) * 80 + col].ch);
    return bytes;
  };
  auto cleared = [](const kit::Screen::CellArray& cells, int row) {
    for (int col = 0; col < 80; ++col)
      if (!(cells[(row - 1) * 80 + col] == ClearedCell)) return false;
    return true;
  };
  std::string error;
  auto title = MakeHelpPage(1, ReadPicture(HelpPictureFiles[0]), error);
  auto closing = MakeHelpPage(2, ReadPicture(HelpPictureFiles[1]), error);
  auto grid = MakeHelpPage(3, ReadPicture(HelpPictureFiles[2]), error);
  auto editor = MakeHelpPage(4, ReadPicture(HelpPictureFiles[3]), error);
  ASSERT_TRUE(title && closing && grid && editor) << error;

  // The macro must be a string literal, as it is joined to "Version " at compile time. A new
  // version number therefore has to appear in both pictures.
  const std::string version = "Version " KESTREL_VERSION;
  bool titleShowsVersion = false, closingShowsVersion = false;
  for (int row = 1; row <= 25; ++row) {
    titleShowsVersion |= text(*title, row).find(version) != std::string::npos;
    closingShowsVersion |= text(*closing, row).find(version) != std::string::npos;
  }
  EXPECT_TRUE(titleShowsVersion);
  EXPECT_TRUE(closingShowsVersion);
  for (int row = 22; row <= 25; ++row) EXPECT_TRUE(cleared(*closing, row)) << "closing screen, row " << row;
  // Row 25 of the two help pages must be free, because the line asking for a key is written there
  // when they are shown.
  EXPECT_TRUE(cleared(*grid, 25));
  EXPECT_TRUE(cleared(*editor, 25));
}

TEST(HelpImageStore, ImagesOnlyWhenReadableAndInside) {
  HelpImageStore store;
  store.block = {1, 2, 3, 4, 5};
  // Pairs of offset and size in the block of 5 bytes. The second ends exactly at 5 and is whole;
  // the third would end at 6, and the fourth starts behind the block. Those two give an empty
  // span, as do the numbers 0 and 5, which name no image.
  store.images = {{{0, 2}, {2, 3}, {4, 2}, {9, 0}}};
  EXPECT_TRUE(store.Image(1).empty()) << "still scrambled";
  store.readable = true;
  struct Case {
    int number;
    std::vector<uint8_t> want;
  };
  const Case cases[] = {{0, {}}, {1, {1, 2}}, {2, {3, 4, 5}}, {3, {}}, {4, {}}, {5, {}}};
  for (const Case& c : cases) {
    std::span<const uint8_t> image = store.Image(c.number);
    EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.end()), c.want) << c.number;
  }
}

TEST(HelpImageStore, UnscramblingTwiceChangesNothing) {
  HelpImageStore store = LoadHelpImages();
  const std::vector<uint8_t> readable = store.block;
  // The loaded block is readable already, so this second call has to leave it alone.
  UnscrambleImages(store);
  EXPECT_EQ(store.block, readable);
}
