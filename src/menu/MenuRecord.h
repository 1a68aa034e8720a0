// The .MNU file's 167-byte records and the menu being edited.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kestrel {

constexpr int RecordSize = 167;
constexpr int MaxEntries = 50;
constexpr uint8_t EmptySlotType = 254;
constexpr uint8_t AutoHotKey = 1;
constexpr int MaxDisplayLength = 75;  // characters of a display text or the prompt
constexpr int MaxDataLength = 80;     // characters of an entry's data

// Four bytes of user flags, groups A to D; flag n of a group is bit n - 1.
struct FlagSet {
  std::array<uint8_t, 4> groups{};  // A, B, C, D
  bool Get(int group, int flag) const { return (groups[group] >> (flag - 1)) & 1; }
  void Set(int group, int flag, bool on) {
    uint8_t bit = static_cast<uint8_t>(1u << (flag - 1));
    groups[group] = on ? (groups[group] | bit) : (groups[group] & ~bit);
  }
  bool operator==(const FlagSet&) const = default;
};

struct MenuEntry {
  uint8_t type = EmptySlotType;
  uint16_t security = 0;
  FlagSet flags;
  std::string display;  // up to 75 characters
  uint8_t hotKey = ' ';
  std::string data;  // up to 80 characters
  uint8_t foreground = 7;
  uint8_t background = 0;
  bool operator==(const MenuEntry&) const = default;
};

// Record 1 of the file; the fields that Kestrel gives no meaning are kept
// as read and written back unchanged.
struct MenuHeader {
  uint8_t highlightForeground = 0;
  uint16_t highlightBackground = 7;  // only the low byte is read
  FlagSet flags;
  std::string prompt = "Command : ";  // up to 75 characters
  uint8_t hotKey = ' ';
  std::string data;
  uint8_t promptForeground = 7;
  uint8_t promptBackground = 0;
  bool operator==(const MenuHeader&) const = default;
};

// A menu in memory. Whether the open menu is saved is no field of it: the
// open menu (menu/OpenMenu.h) derives that from its history.
struct MenuDocument {
  MenuHeader header;
  std::array<MenuEntry, MaxEntries + 1> slots;  // slots[1..50]; slots[0] unused
  int16_t entryCount = 0;
  std::string fileName = "NONAME.MNU";
  std::string previousFileName;
  MenuEntry& Entry(int k) { return slots[k]; }
  const MenuEntry& Entry(int k) const { return slots[k]; }
};

// A free slot: type 254, security 0, no flags, empty display text, hot key
// blank, empty data; its colours are left as they are.
void MakeEmptySlot(MenuEntry& entry);

// The record images; strings are cut to their field's width.
std::array<uint8_t, RecordSize> EncodeEntry(const MenuEntry& entry);
MenuEntry DecodeEntry(std::span<const uint8_t, RecordSize> record);
std::array<uint8_t, RecordSize> EncodeHeader(const MenuHeader& header);
MenuHeader DecodeHeader(std::span<const uint8_t, RecordSize> record);
// A whole .MNU file: the header's image, then each entry's.
std::vector<uint8_t> EncodeMenuFile(const MenuHeader& header, std::span<const MenuEntry> entries);

}  // namespace kestrel
