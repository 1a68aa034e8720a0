// .CBT colour files: any bytes give at most 50 lines of at most 75
// characters in colours within their ranges; put on a text screen, written
// and read back, the same lines come again.
#include "FuzzSupport.h"
#include "text/ColourFile.h"

using namespace kestrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<TextLine> lines = DecodeColourFile(std::span<const uint8_t>(data, size));
  FUZZ_EXPECT(lines.size() <= 50 && lines.size() == std::min<size_t>(size / ColourRecordSize, 50));
  TextScreen screen;
  for (size_t k = 0; k < lines.size(); ++k) {
    const TextLine& line = lines[k];
    FUZZ_EXPECT(line.text.size() <= 75 && line.foreground <= 15 && line.background <= 7);
    screen.Line(static_cast<int>(k) + 1) = line;
  }
  std::vector<uint8_t> written = EncodeColourFile(screen);
  std::vector<TextLine> again = DecodeColourFile(written);
  // Records go up to the last line with text; lines after it come back empty.
  for (size_t k = 0; k < again.size(); ++k) FUZZ_EXPECT(again[k] == screen.Line(static_cast<int>(k) + 1));
  for (int k = static_cast<int>(again.size()) + 1; k <= 50; ++k) FUZZ_EXPECT(screen.Line(k).text.empty());
  FUZZ_EXPECT(EncodeColourFile(screen) == written);
  return 0;
}
