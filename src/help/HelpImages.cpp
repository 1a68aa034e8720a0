/*
 * Copies the scrambled image block and its span table into a store, unscrambles that copy once,
 * and hands out views into it that are good only while the block lives.
 */
#include "help/HelpImages.h"

#include "help/HelpImageScrambler.h"

namespace kestrel {

std::span<const uint8_t> HelpImageStore::Image(int number) const {
  if (!readable || number < 1 || number > HelpImageCount) return {};
  const HelpImageSpan& span = images[number - 1];
  // Subtracting only after the offset test keeps the unsigned difference from wrapping.
  if (span.offset > block.size() || span.length > block.size() - span.offset) return {};
  return std::span<const uint8_t>(block).subspan(span.offset, span.length);
}

void UnscrambleImages(HelpImageStore& store) {
  if (store.readable) return;
  UnscrambleBlock(store.block);
  store.readable = true;
}

HelpImageStore LoadHelpImages() {
  HelpImageStore store;
  store.block.assign(ScrambledHelpImages, ScrambledHelpImages + ScrambledHelpImagesSize);
  for (int k = 0; k < HelpImageCount; ++k) store.images[k] = HelpImageSpans[k];
  UnscrambleImages(store);
  return store;
}

}  // namespace kestrel
