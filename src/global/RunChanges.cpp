#include "global/RunChanges.h"

#include <algorithm>

#include "kit/Cp437.h"
#include "menu/MenuRecord.h"
#include "menu/MenuSource.h"

namespace kestrel {

namespace {

constexpr const char* NoEntry = "(no entry)";
constexpr const char* NotThere = "(none)";

// What a setting shows in a line: the details of a string only where the
// text has them.
std::string ValueOf(const EntrySettingText& setting) {
  return setting.amends && !setting.written ? NotThere : setting.value;
}

std::span<const uint8_t, RecordSize> RecordAt(std::span<const uint8_t> image, size_t index) {
  return std::span<const uint8_t, RecordSize>(image.data() + index * RecordSize, RecordSize);
}

bool SameRecord(std::span<const uint8_t> a, size_t i, std::span<const uint8_t> b, size_t k) {
  auto x = RecordAt(a, i), y = RecordAt(b, k);
  return std::equal(x.begin(), x.end(), y.begin());
}

std::string Prefix(std::string_view name, size_t entry) {
  return kit::Cp437ToUtf8(name) + ":" + std::to_string(entry) + ": ";
}

// Each setting the text writes of an entry that comes or goes.
void WholeEntry(std::vector<std::string>& lines, std::string_view name, size_t entry,
                std::span<const uint8_t, RecordSize> record, bool added) {
  for (const EntrySettingText& setting : EntrySettingsOf(record)) {
    if (!setting.written) continue;
    lines.push_back(Prefix(name, entry) + setting.name + ": " + (added ? NoEntry : setting.value) + " -> " +
                    (added ? setting.value : NoEntry));
  }
}

}  // namespace

std::vector<std::string> RunChangeLines(std::string_view name, std::span<const uint8_t> before,
                                        std::span<const uint8_t> after) {
  std::vector<std::string> lines;
  const size_t was = before.size() / RecordSize, is = after.size() / RecordSize;
  if (was == 0 || is == 0) return lines;
  if (is == was) {
    for (size_t k = 1; k < was; ++k) {
      if (SameRecord(before, k, after, k)) continue;
      std::vector<EntrySettingText> old = EntrySettingsOf(RecordAt(before, k));
      std::vector<EntrySettingText> now = EntrySettingsOf(RecordAt(after, k));
      for (size_t i = 0; i < now.size(); ++i)
        if (ValueOf(old[i]) != ValueOf(now[i]))
          lines.push_back(Prefix(name, k) + now[i].name + ": " + ValueOf(old[i]) + " -> " + ValueOf(now[i]));
    }
  } else if (is == was + 1) {
    WholeEntry(lines, name, is - 1, RecordAt(after, is - 1), true);
  } else if (is + 1 == was) {
    // The first record that differs, or the first of a run of equal records
    // ending there: the run removed the first entry that matched.
    size_t k = 1;
    while (k < is && SameRecord(before, k, after, k)) ++k;
    while (k > 1 && SameRecord(before, k - 1, before, k)) --k;
    WholeEntry(lines, name, k, RecordAt(before, k), false);
  }
  return lines;
}

}  // namespace kestrel
