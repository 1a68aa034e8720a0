// The help-image format: any bytes decode onto the screen without harm;
// the compressor's image of what they drew decodes to exactly that; and
// the scrambling of the image block is undone exactly.
#include <algorithm>
#include <vector>

#include "FuzzSupport.h"
#include "help/HelpImage.h"
#include "help/HelpImageCompressor.h"
#include "help/HelpImageScrambler.h"

using namespace kestrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> image(data, size);
  kit::Screen drawn;  // cleared: blanks in light grey on black
  DecodeImage(image, drawn);

  std::vector<uint8_t> compressed = CompressImage(drawn.Cells());
  kit::Screen again;
  DecodeImage(compressed, again);
  FUZZ_EXPECT(again.Cells() == drawn.Cells());

  std::vector<uint8_t> block(data, data + size);
  ScrambleBlock(block);
  UnscrambleBlock(block);
  FUZZ_EXPECT(std::equal(block.begin(), block.end(), data, data + size));
  return 0;
}
