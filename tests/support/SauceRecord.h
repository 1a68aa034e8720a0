// A SAUCE record as art editors append it to a display file, for fixtures.
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

// 128 bytes: the ID, blanks, and the data type, file type and flags given.
inline std::string SauceRecord(uint8_t dataType, uint8_t fileType, uint8_t flags) {
  std::string record = "SAUCE00" + std::string(121, ' ');
  record[94] = static_cast<char>(dataType);
  record[95] = static_cast<char>(fileType);
  record[104] = 0;  // no comment block
  record[105] = static_cast<char>(flags);
  return record;
}

// An ANSI file in iCE colours (flag bit 0) or not, ended by Ctrl-Z.
inline std::string AnsiFile(const std::string& content, bool iceColours) {
  return content + "\x1a" + SauceRecord(1, 1, iceColours ? 0x01 : 0x00);
}

}  // namespace testing_support
