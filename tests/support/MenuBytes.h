// .MNU file images for tests, made from records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "menu/MenuRecord.h"

namespace testing_support {

inline std::vector<uint8_t> MenuFileBytes(const kestrel::MenuHeader& header,
                                          const std::vector<kestrel::MenuEntry>& entries) {
  return kestrel::EncodeMenuFile(header, entries);
}

// The strings are taken by value and moved into the entry; fields not set here keep the defaults
// of MenuEntry. Command(1, "Go") gives type 1 with empty data, hot key X and security 0.
inline kestrel::MenuEntry Command(uint8_t type, std::string display, std::string data = "",
                                  uint8_t hotKey = 'X', uint16_t security = 0) {
  kestrel::MenuEntry entry;
  entry.type = type;
  entry.display = std::move(display);
  entry.data = std::move(data);
  entry.hotKey = hotKey;
  entry.security = security;
  return entry;
}

}  // namespace testing_support
