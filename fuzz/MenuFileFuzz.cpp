// A menu file read, written and read again is the same menu, and what is
// written is whole records: the header and one record per entry.
#include <vector>

#include "FuzzSupport.h"
#include "dos/File.h"
#include "menu/MenuFile.h"

using namespace kestrel;

namespace {

fuzzing::ScratchDrive scratch;

void ExpectSameMenu(const MenuDocument& a, const MenuDocument& b) {
  FUZZ_EXPECT(a.header == b.header);
  FUZZ_EXPECT(a.entryCount == b.entryCount);
  for (int k = 1; k <= a.entryCount; ++k) FUZZ_EXPECT(a.Entry(k) == b.Entry(k));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!scratch.Write("FUZZ.MNU", std::span<const uint8_t>(data, size))) return 0;
  MenuDocument first;
  ClearMenu(first);
  FUZZ_EXPECT(ReadMenuFile(scratch.drives, "C:\\FUZZ.MNU", first) == 0);
  size_t records = size / RecordSize;
  int expected = records == 0 ? 0 : static_cast<int>(std::min<size_t>(records - 1, MaxEntries));
  FUZZ_EXPECT(first.entryCount == expected);

  FUZZ_EXPECT(WriteMenuFile(scratch.drives, "C:\\FUZZ.MNU", first) == 0);
  std::vector<uint8_t> written;
  FUZZ_EXPECT(dos::ReadWholeFile(scratch.drives, "C:\\FUZZ.MNU", written) == 0);
  FUZZ_EXPECT(written.size() == static_cast<size_t>(RecordSize) * (first.entryCount + 1));

  MenuDocument second;
  ClearMenu(second);
  FUZZ_EXPECT(ReadMenuFile(scratch.drives, "C:\\fuzz.mnu", second) == 0);
  ExpectSameMenu(first, second);
  return 0;
}
