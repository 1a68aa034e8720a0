// LIMITS.CTL through the text file reader, read as the program reads it
// (at least one line, at most 50): the lines are those of a plain model of
// DOS text (up to the first Ctrl-Z, split at LF, one CR before it dropped,
// 255 characters kept), and the security level table holds 1 to 50 levels.
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "config/BbsConfig.h"
#include "dos/File.h"

using namespace kestrel;

namespace {

fuzzing::ScratchDrive scratch;
constexpr size_t MaxLines = 50, MaxLength = 255;

std::vector<std::string> ModelLines(std::string_view bytes) {
  std::string_view text = bytes.substr(0, bytes.find('\x1a'));
  std::vector<std::string> lines;
  size_t pos = 0;
  do {
    size_t lf = text.find('\n', pos);
    std::string line(text.substr(pos, lf == std::string_view::npos ? std::string_view::npos : lf - pos));
    pos = lf == std::string_view::npos ? text.size() : lf + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > MaxLength) line.resize(MaxLength);
    lines.push_back(line);
  } while (pos < text.size() && lines.size() < MaxLines);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!scratch.Write("LIMITS.CTL", std::span<const uint8_t>(data, size))) return 0;
  dos::TextFile file;
  FUZZ_EXPECT(file.OpenRead(scratch.drives, "C:\\LIMITS.CTL") == 0);
  std::vector<std::string> lines;
  do {
    std::string line;
    FUZZ_EXPECT(file.ReadLine(line) == 0);
    lines.push_back(std::move(line));
  } while (!file.Eof() && lines.size() < MaxLines);
  FUZZ_EXPECT(file.Close() == 0);
  FUZZ_EXPECT(lines == ModelLines(std::string_view(reinterpret_cast<const char*>(data), size)));

  SecurityLevelTable table = ParseLimits(lines);
  FUZZ_EXPECT(table.count >= 1 && table.count <= 50);
  FUZZ_EXPECT(static_cast<size_t>(table.count) == lines.size());
  return 0;
}
