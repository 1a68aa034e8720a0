/*
 * Converts the text screen to and from fixed-size records. One layout of three fields serves both
 * directions, so the encoder and the decoder cannot disagree on offsets. Screen lines count from 1
 * and records from 0, and each direction shifts by one. Reading goes from file bytes to decoded
 * lines and then to the screen.
 */
#include "text/ColourFile.h"

#include <algorithm>

#include "dos/File.h"
#include "dos/FieldLayout.h"

namespace kestrel {

namespace {

namespace record {
constexpr dos::Field Text{0, 76};  // a length byte, then up to 75 characters
constexpr dos::Field Foreground{76, 1};
constexpr dos::Field Background{77, 1};
// Ties the fields to the size in the header, 77 + 1 = 78: a field widened here alone stops the
// build.
static_assert(Background.End() == ColourRecordSize);
}  // namespace record

}  // namespace

std::vector<uint8_t> EncodeColourFile(const TextScreen& screen) {
  const int last = LastUsedLine(screen);
  std::vector<uint8_t> bytes(ColourRecordSize * last, 0);
  for (int k = 1; k <= last; ++k) {
    std::span<uint8_t> image(bytes.data() + ColourRecordSize * (k - 1), ColourRecordSize);
    const TextLine& line = screen.Line(k);
    PutShortString(image, record::Text, line.text);
    PutByte(image, record::Foreground, line.foreground);
    PutByte(image, record::Background, line.background);
  }
  return bytes;
}

std::vector<TextLine> DecodeColourFile(std::span<const uint8_t> bytes) {
  // The division drops a part-record: 200 bytes give 2 lines and the last 44 bytes are ignored.
  const size_t records = std::min<size_t>(bytes.size() / ColourRecordSize, TextLineCount);
  std::vector<TextLine> lines;
  lines.reserve(records);
  for (size_t k = 0; k < records; ++k) {
    std::span<const uint8_t> image = bytes.subspan(ColourRecordSize * k, ColourRecordSize);
    // A colour out of range would reach the BBS's callers as blink or as
    // another colour; keep what the colour bits say.
    lines.push_back(TextLine{GetShortString(image, record::Text),
                             static_cast<uint8_t>(GetByte(image, record::Foreground) & 0x0F),
                             static_cast<uint8_t>(GetByte(image, record::Background) & 0x07)});
  }
  return lines;
}

dos::DosError ReadColourFile(const dos::Drives& drives, std::string_view path, TextScreen& screen) {
  std::vector<uint8_t> bytes;
  if (int error = dos::ReadWholeFile(drives, path, bytes, ColourRecordSize * TextLineCount)) return error;
  std::vector<TextLine> lines = DecodeColourFile(bytes);
  for (size_t k = 0; k < lines.size(); ++k) screen.Line(static_cast<int>(k) + 1) = lines[k];
  return 0;
}

}  // namespace kestrel
