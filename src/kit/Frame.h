// The six characters a window frame is drawn from.
#pragma once

#include <cstdint>

namespace kit {

struct FrameChars {
  uint8_t upperLeft, lowerLeft, upperRight, lowerRight, horizontal, vertical;
};

constexpr FrameChars DoubleFrame{0xC9, 0xC8, 0xBB, 0xBC, 0xCD, 0xBA};    // ╔ ╚ ╗ ╝ ═ ║
constexpr FrameChars SingleFrame{0xDA, 0xC0, 0xBF, 0xD9, 0xC4, 0xB3};    // ┌ └ ┐ ┘ ─ │
constexpr FrameChars QuestionFrame{0xD5, 0xD4, 0xB8, 0xBE, 0xCD, 0xB3};  // ╒ ╘ ╕ ╛ ═ │

}  // namespace kit
