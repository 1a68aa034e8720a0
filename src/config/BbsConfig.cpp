#include "config/BbsConfig.h"

#include <algorithm>

#include "config/BbsFileLayout.h"
#include "dos/AsciiCase.h"

namespace kestrel {

// The layouts fit the blocks that are read.
static_assert(bbsfile::BoardRecordSize * bbsfile::RecordsPerFile == MessagesBlockSize);
static_assert(bbsfile::AreaRecordSize * bbsfile::RecordsPerFile == FilesBlockSize);
static_assert(bbsfile::TextPath.End() <= ConfigBlockSize);

namespace {

constexpr int ListSlots = 200;
constexpr int MaxLevels = 50;

std::string WithoutTrailingBackslash(std::string path) {
  if (!path.empty() && path.back() == '\\') path.pop_back();
  return path;
}

std::span<const uint8_t> RecordOf(std::span<const uint8_t> block, size_t recordSize, int k) {
  size_t offset = recordSize * static_cast<size_t>(k - 1);
  if (offset >= block.size()) return {};
  return block.subspan(offset, std::min(recordSize, block.size() - offset));
}

// The text before the first blank as a decimal number; anything that is
// not a whole number gives 0, a larger one its low 16 bits.
uint16_t LevelOfLine(const std::string& line) {
  std::string text = line.substr(0, line.find(' '));
  if (text.empty()) return 0;
  uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = (value * 10 + static_cast<uint32_t>(c - '0')) & 0xFFFF;
  }
  return static_cast<uint16_t>(value);
}

}  // namespace

BbsSetup ParseConfig(std::span<const uint8_t> block) {
  BbsSetup setup;
  setup.menuPath = WithoutTrailingBackslash(GetShortString(block, bbsfile::MenuPath));
  setup.textPath = WithoutTrailingBackslash(GetShortString(block, bbsfile::TextPath));
  return setup;
}

// Boards past the 198th defined one have no slot left and are not listed.
BoardList ParseMessages(std::span<const uint8_t> block) {
  BoardList list;
  list.entries[1] = Board{"Combined", 0};
  list.entries[2] = Board{"/M (variable)", 254};
  list.count = 2;
  for (int k = 1; k <= bbsfile::RecordsPerFile && list.count < ListSlots; ++k) {
    auto record = RecordOf(block, bbsfile::BoardRecordSize, k);
    if (GetByte(record, bbsfile::BoardName) == 0) continue;
    list.entries[++list.count] =
        Board{GetShortString(record, bbsfile::BoardName), static_cast<uint8_t>(k)};
  }
  return list;
}

// An area whose name is set is listed even when its path is empty.
FileAreaList ParseFiles(std::span<const uint8_t> block) {
  FileAreaList list;
  list.entries[1] = FileArea{"Other", 253};
  list.entries[2] = FileArea{"/F (variable)", 254};
  list.count = 2;
  for (int k = 1; k <= bbsfile::RecordsPerFile && list.count < ListSlots; ++k) {
    auto record = RecordOf(block, bbsfile::AreaRecordSize, k);
    if (GetByte(record, bbsfile::AreaName) == 0) continue;
    list.entries[++list.count] = FileArea{dos::AsciiUpper(GetShortString(record, bbsfile::AreaPath)),
                                          static_cast<uint8_t>(k)};
  }
  return list;
}

// Lines past the 50th have no place in the table and are ignored. No lines
// at all count as one empty line, as reading an empty file gives.
SecurityLevelTable ParseLimits(const std::vector<std::string>& lines) {
  SecurityLevelTable table;
  table.levels.fill(0);
  table.count = std::clamp(static_cast<int>(lines.size()), 1, MaxLevels);
  for (int n = 1; n <= table.count && n <= static_cast<int>(lines.size()); ++n)
    table.levels[n] = LevelOfLine(lines[n - 1]);
  return table;
}

char SecurityClassLetter(const SecurityLevelTable& table, uint16_t level) {
  int i = std::clamp(table.count, 1, MaxLevels);
  while (i > 1 && table.levels[i] > level) --i;
  return static_cast<char>(64 + i);
}

}  // namespace kestrel
