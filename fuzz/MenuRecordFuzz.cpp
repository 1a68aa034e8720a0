// The .MNU records: whatever the bytes, the decoded fields fit their
// widths, and encoding what was decoded gives records that decode to the
// same values and encode to the same bytes again.
#include <algorithm>
#include <array>
#include <vector>

#include "FuzzSupport.h"
#include "menu/MenuRecord.h"

using namespace kestrel;

namespace {

using Record = std::span<const uint8_t, RecordSize>;

Record RecordAt(const uint8_t* bytes, size_t k) { return Record(bytes + k * RecordSize, RecordSize); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t records = std::min<size_t>(size / RecordSize, MaxEntries + 1);
  if (records == 0) return 0;
  MenuHeader header = DecodeHeader(RecordAt(data, 0));
  FUZZ_EXPECT(header.prompt.size() <= 75 && header.data.size() <= 80);
  FUZZ_EXPECT(header.highlightBackground <= 0xFF);
  std::vector<MenuEntry> entries;
  for (size_t k = 1; k < records; ++k) {
    entries.push_back(DecodeEntry(RecordAt(data, k)));
    FUZZ_EXPECT(entries.back().display.size() <= 75 && entries.back().data.size() <= 80);
  }

  std::vector<uint8_t> file = EncodeMenuFile(header, entries);
  FUZZ_EXPECT(file.size() == records * RecordSize);
  FUZZ_EXPECT(DecodeHeader(RecordAt(file.data(), 0)) == header);
  for (size_t k = 1; k < records; ++k) FUZZ_EXPECT(DecodeEntry(RecordAt(file.data(), k)) == entries[k - 1]);
  // Each field sits where the BBS reads it: the type byte first, the
  // colours last.
  for (size_t k = 1; k < records; ++k) {
    FUZZ_EXPECT(file[k * RecordSize] == entries[k - 1].type);
    FUZZ_EXPECT(file[k * RecordSize + RecordSize - 1] == entries[k - 1].background);
  }
  FUZZ_EXPECT(EncodeMenuFile(DecodeHeader(RecordAt(file.data(), 0)), entries) == file);
  return 0;
}
