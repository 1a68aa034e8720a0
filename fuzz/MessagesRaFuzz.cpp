// MESSAGES.RA: the board list starts with the two fixed boards, then each
// defined board once, by its number, in file order, within the 200 slots.
#include "FuzzSupport.h"
#include "config/BbsConfig.h"
#include "config/BbsFileLayout.h"

using namespace kestrel;

namespace {

void ExpectSound(const BoardList& list, bool wholeRecords) {
  FUZZ_EXPECT(list.count >= 2 && list.count <= 200);
  FUZZ_EXPECT(list.entries[1].name == "Combined" && list.entries[1].number == 0);
  FUZZ_EXPECT(list.entries[2].name == "/M (variable)" && list.entries[2].number == 254);
  for (int k = 3; k <= list.count; ++k) {
    FUZZ_EXPECT(list.entries[k].number >= 1 && list.entries[k].number <= 200);
    FUZZ_EXPECT(list.entries[k].name.size() <= 40);
    if (wholeRecords) FUZZ_EXPECT(!list.entries[k].name.empty());
    if (k > 3) FUZZ_EXPECT(list.entries[k].number > list.entries[k - 1].number);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExpectSound(ParseMessages(std::span<const uint8_t>(data, size)), false);
  std::vector<uint8_t> block = fuzzing::Block(data, size, MessagesBlockSize);
  BoardList list = ParseMessages(block);
  ExpectSound(list, true);
  int defined = 0;
  for (size_t k = 0; k < 200; ++k) defined += block[k * bbsfile::BoardRecordSize] != 0;
  FUZZ_EXPECT(list.count == 2 + std::min(defined, 198));
  return 0;
}
