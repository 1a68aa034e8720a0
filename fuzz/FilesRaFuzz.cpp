// FILES.RA: the area list starts with the two fixed areas, then each
// defined area once, by its number, in file order, its path in capitals.
#include "FuzzSupport.h"
#include "config/BbsConfig.h"
#include "config/BbsFileLayout.h"

using namespace kestrel;

namespace {

void ExpectSound(const FileAreaList& list) {
  FUZZ_EXPECT(list.count >= 2 && list.count <= 200);
  FUZZ_EXPECT(list.entries[1].path == "Other" && list.entries[1].number == 253);
  FUZZ_EXPECT(list.entries[2].path == "/F (variable)" && list.entries[2].number == 254);
  for (int k = 3; k <= list.count; ++k) {
    const FileArea& area = list.entries[k];
    FUZZ_EXPECT(area.number >= 1 && area.number <= 200);
    FUZZ_EXPECT(area.path.size() <= 40);
    for (char c : area.path) FUZZ_EXPECT(!(c >= 'a' && c <= 'z'));
    if (k > 3) FUZZ_EXPECT(area.number > list.entries[k - 1].number);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExpectSound(ParseFiles(std::span<const uint8_t>(data, size)));
  std::vector<uint8_t> block = fuzzing::Block(data, size, FilesBlockSize);
  FileAreaList list = ParseFiles(block);
  ExpectSound(list);
  int defined = 0;
  for (size_t k = 0; k < 200; ++k) defined += block[k * bbsfile::AreaRecordSize] != 0;
  FUZZ_EXPECT(list.count == 2 + std::min(defined, 198));
  return 0;
}
