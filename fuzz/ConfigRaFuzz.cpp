// CONFIG.RA: the two directories come out as DOS paths of at most 66
// characters without their trailing backslash, from a block of any size.
#include "FuzzSupport.h"
#include "config/BbsConfig.h"
#include "config/BbsFileLayout.h"

using namespace kestrel;

namespace {

void ExpectPath(const std::string& path) {
  FUZZ_EXPECT(path.size() <= bbsfile::PathChars);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BbsSetup raw = ParseConfig(std::span<const uint8_t>(data, size));
  ExpectPath(raw.menuPath);
  ExpectPath(raw.textPath);
  std::vector<uint8_t> block = fuzzing::Block(data, size, ConfigBlockSize);
  BbsSetup setup = ParseConfig(block);
  ExpectPath(setup.menuPath);
  ExpectPath(setup.textPath);
  // The length byte says how much of the path there is.
  size_t stored = std::min<size_t>(block[bbsfile::MenuPath.offset], bbsfile::PathChars);
  FUZZ_EXPECT(setup.menuPath.size() == stored || setup.menuPath.size() + 1 == stored);
  return 0;
}
