// The help and title images as the program holds them: one block, copied
// from the scrambled data and made readable once at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "help/HelpImageData.h"

namespace kestrel {

struct HelpImageStore {
  std::vector<uint8_t> block;
  std::array<HelpImageSpan, HelpImageCount> images{};  // screens 1 to 4
  bool readable = false;

  // The image of screen 1 to 4; empty while the block is scrambled, for
  // another number, or for a span that does not lie inside the block.
  std::span<const uint8_t> Image(int number) const;
};

// A store of the built-in images, already made readable.
HelpImageStore LoadHelpImages();
// Makes a scrambled store readable; a readable one stays as it is.
void UnscrambleImages(HelpImageStore& store);

}  // namespace kestrel
