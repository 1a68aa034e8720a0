// The compressed picture format of the help and title screens and its
// decoder. An image is a byte sequence of codes; its length is known to
// the program, not stored in it:
//   0-15     new foreground; the background stays, the blink bit is cleared
//   16-23    new background (byte - 16); foreground and blink stay
//   24       new line: the row start moves down one row, the cell goes there
//   25 n     n + 1 blanks
//   26 n c   n + 1 copies of character c
//   27       blink toggle
//   28-255   the byte itself as a character
// Characters go in the current attribute (initially 0) to the current cell,
// which then moves on, past a row's end onto the next row.
#pragma once

#include <cstdint>
#include <span>

#include "kit/Screen.h"

namespace kestrel {

namespace image {
constexpr uint8_t LastForeground = 15;
constexpr uint8_t FirstBackground = 16, LastBackground = 23;
constexpr uint8_t NewLine = 24;
constexpr uint8_t Blanks = 25;
constexpr uint8_t Repeat = 26;
constexpr uint8_t BlinkToggle = 27;
constexpr uint8_t FirstCharacter = 28;
constexpr int MaxRun = 256;  // a run's count byte gives 1 to 256
}  // namespace image

// Decodes an image onto the screen from its top-left cell. Writes beyond
// the last cell are dropped; a code cut off by the image's end does nothing.
void DecodeImage(std::span<const uint8_t> image, kit::Screen& screen);

}  // namespace kestrel
