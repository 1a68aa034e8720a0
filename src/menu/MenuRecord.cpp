/*
 * Converts the menu header and the entries between their structs and the 167-byte records of a
 * menu file. Both kinds of record go through the same field table, so each encoder and its decoder
 * must name the same fields. The encoders start from zeroed bytes, which leaves no leftovers
 * behind short strings. EncodeMenuFile joins the images, header first.
 */
#include "menu/MenuRecord.h"

#include "dos/FieldLayout.h"
#include "menu/MenuRecordLayout.h"

namespace kestrel {

// The layout fills the record exactly.
static_assert(record::Background.End() == RecordSize);

namespace {

void PutFlags(std::span<uint8_t> bytes, const FlagSet& flags) {
  PutBytes(bytes, record::Flags, flags.groups);
}

FlagSet GetFlags(std::span<const uint8_t> bytes) {
  FlagSet flags;
  // Each group is read through a one-byte field of its own: Flags starts at offset 3, so group C
  // (g = 2) comes from offset 5.
  for (size_t g = 0; g < flags.groups.size(); ++g)
    flags.groups[g] = GetByte(bytes, dos::Field{record::Flags.offset + g, 1});
  return flags;
}

}  // namespace

void MakeEmptySlot(MenuEntry& entry) {
  entry.type = EmptySlotType;
  entry.security = 0;
  entry.flags = FlagSet{};
  entry.display.clear();
  entry.hotKey = ' ';
  entry.data.clear();
}

std::array<uint8_t, RecordSize> EncodeEntry(const MenuEntry& entry) {
  std::array<uint8_t, RecordSize> bytes{};
  PutByte(bytes, record::Type, entry.type);
  PutWord(bytes, record::Security, entry.security);
  PutFlags(bytes, entry.flags);
  PutShortString(bytes, record::Display, entry.display);
  PutByte(bytes, record::HotKey, entry.hotKey);
  PutShortString(bytes, record::Data, entry.data);
  PutByte(bytes, record::Foreground, entry.foreground);
  PutByte(bytes, record::Background, entry.background);
  return bytes;
}

// The struct has no place for bytes that lie behind a string's end in its field, so decoding a
// record and encoding it again does not keep them.
MenuEntry DecodeEntry(std::span<const uint8_t, RecordSize> bytes) {
  MenuEntry entry;
  entry.type = GetByte(bytes, record::Type);
  entry.security = GetWord(bytes, record::Security);
  entry.flags = GetFlags(bytes);
  entry.display = GetShortString(bytes, record::Display);
  entry.hotKey = GetByte(bytes, record::HotKey);
  entry.data = GetShortString(bytes, record::Data);
  entry.foreground = GetByte(bytes, record::Foreground);
  entry.background = GetByte(bytes, record::Background);
  return entry;
}

std::array<uint8_t, RecordSize> EncodeHeader(const MenuHeader& header) {
  std::array<uint8_t, RecordSize> bytes{};
  PutByte(bytes, record::Type, header.highlightForeground);
  // Both bytes are written here but DecodeHeader takes back only one, so a value survives the
  // round trip up to 255.
  PutWord(bytes, record::Security, header.highlightBackground);
  PutFlags(bytes, header.flags);
  PutShortString(bytes, record::Display, header.prompt);
  PutByte(bytes, record::HotKey, header.hotKey);
  PutShortString(bytes, record::Data, header.data);
  PutByte(bytes, record::Foreground, header.promptForeground);
  PutByte(bytes, record::Background, header.promptBackground);
  return bytes;
}

MenuHeader DecodeHeader(std::span<const uint8_t, RecordSize> bytes) {
  MenuHeader header;
  header.highlightForeground = GetByte(bytes, record::Type);
  // Stored as 16 bits whose high byte is 0; only the low byte counts.
  header.highlightBackground = GetByte(bytes, record::Security);
  header.flags = GetFlags(bytes);
  header.prompt = GetShortString(bytes, record::Display);
  header.hotKey = GetByte(bytes, record::HotKey);
  header.data = GetShortString(bytes, record::Data);
  header.promptForeground = GetByte(bytes, record::Foreground);
  header.promptBackground = GetByte(bytes, record::Background);
  return header;
}

std::vector<uint8_t> EncodeMenuFile(const MenuHeader& header, std::span<const MenuEntry> entries) {
  std::vector<uint8_t> bytes;
  // One record more than there are entries, for the header: two entries reserve 3 * 167 = 501
  // bytes.
  bytes.reserve(static_cast<size_t>(RecordSize) * (entries.size() + 1));
  auto image = EncodeHeader(header);
  bytes.insert(bytes.end(), image.begin(), image.end());
  // Each element of the span becomes a record, free slots too, so the caller picks the range and
  // leaves out the unused slots[0] of a MenuDocument.
  for (const MenuEntry& entry : entries) {
    image = EncodeEntry(entry);
    bytes.insert(bytes.end(), image.begin(), image.end());
  }
  return bytes;
}

}  // namespace kestrel
