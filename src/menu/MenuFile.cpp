/*
 * Turns a file of equal-sized records into a MenuDocument and back: record 0 is the header, record
 * k is entry k. Reading decodes only after the file has closed without error, so a failure midway
 * changes nothing in the menu.
 */
#include "menu/MenuFile.h"

#include <array>
#include <vector>

#include "dos/File.h"

namespace kestrel {

dos::DosError ReadMenuFile(const dos::Drives& drives, std::string_view path, MenuDocument& menu) {
  dos::RecordFile file(RecordSize);
  if (int error = file.Open(drives, path, dos::OpenMode::Read)) return error;

  std::vector<std::array<uint8_t, RecordSize>> records;
  std::array<uint8_t, RecordSize> record{};
  // One more than the entries, for the header: k below thus never passes MaxEntries.
  while (records.size() < MaxEntries + 1) {
    bool got = false;
    if (int error = file.ReadRecord(record, &got)) return error;
    if (!got) break;
    records.push_back(record);
  }
  if (int error = file.Close()) return error;

  // A file without a header would leave a count of -1; take it as a new,
  // empty menu instead.
  menu.header = records.empty() ? MenuHeader{} : DecodeHeader(records.front());
  for (size_t k = 1; k < records.size(); ++k) menu.Entry(static_cast<int>(k)) = DecodeEntry(records[k]);
  menu.entryCount = static_cast<int16_t>(records.empty() ? 0 : records.size() - 1);
  return 0;
}

dos::DosError WriteMenuFile(const dos::Drives& drives, std::string_view path, const MenuDocument& menu) {
  // Skips slot 0, which holds no entry; a negative entryCount would become a huge span length.
  std::vector<uint8_t> bytes =
      EncodeMenuFile(menu.header, std::span<const MenuEntry>(menu.slots.data() + 1, menu.entryCount));
  return dos::SaveFileSafely(drives, path, bytes);
}

void ClearMenu(MenuDocument& menu) {
  menu.entryCount = 0;
  menu.header = MenuHeader{};
  // Slots beyond the count too, as ReadMenuFile leaves old entries there.
  for (int k = 1; k <= MaxEntries; ++k) menu.Entry(k) = MenuEntry{};
  menu.previousFileName.clear();
}

}  // namespace kestrel
