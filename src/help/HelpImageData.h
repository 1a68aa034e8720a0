// The scrambled block of the four help images, made at build time from the
// picture sources by tools/helpimages (the generated HelpImageStore.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrel {

constexpr int HelpImageCount = 4;

struct HelpImageSpan {
  size_t offset = 0;
  size_t length = 0;
};

extern const uint8_t ScrambledHelpImages[];
extern const size_t ScrambledHelpImagesSize;
extern const HelpImageSpan HelpImageSpans[HelpImageCount];

}  // namespace kestrel
