/*
 * Draws a compressed picture by reading its codes one after another, with the attribute, the
 * current cell and the row start as the only state carried between them.
 */
#include "help/HelpImage.h"

#include <algorithm>

namespace kestrel {

void DecodeImage(std::span<const uint8_t> image, kit::Screen& screen) {
  constexpr int CellCount = kit::ScreenColumns * kit::ScreenRows;
  uint8_t attr = 0;
  int cell = 0;      // counted from 0 at the top-left corner
  int rowStart = 0;  // moved only by the new-line code
  auto put = [&](uint8_t ch, int count) {
    for (int i = 0; i < count && cell < CellCount; ++i, ++cell)
      screen.Put(cell % kit::ScreenColumns + 1, cell / kit::ScreenColumns + 1, kit::Cell{ch, attr});
  };

  size_t i = 0;
  while (i < image.size()) {
    uint8_t code = image[i++];
    if (code <= image::LastForeground) {
      // The mask drops the blink bit as well: 0x97 with code 14 becomes 0x1E.
      attr = static_cast<uint8_t>((attr & 0x70) | code);
    } else if (code <= image::LastBackground) {
      attr = static_cast<uint8_t>((attr & 0x8F) | ((code - image::FirstBackground) << 4));
    } else if (code == image::NewLine) {
      // Counts from the last row start, not from the cell, so characters that ran over a row's end
      // do not move it.
      rowStart = std::min(rowStart + kit::ScreenColumns, CellCount);
      cell = rowStart;
    } else if (code == image::Blanks) {
      // The index already stands behind the code, on its count byte.
      if (i + 1 > image.size()) break;
      put(' ', image[i] + 1);
      i += 1;
    } else if (code == image::Repeat) {
      if (i + 2 > image.size()) break;
      put(image[i + 1], image[i] + 1);
      i += 2;
    } else if (code == image::BlinkToggle) {
      attr ^= 0x80;
    } else {
      put(code, 1);
    }
  }
}

}  // namespace kestrel
