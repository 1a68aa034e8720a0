// The SAUCE record that art editors append to a display file: where the
// file's content ends and how it is to be drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dos {

// The part of a display file before a SAUCE record: everything up to the
// first Ctrl-Z, or up to a trailing "SAUCE00" record (with its comment
// block) when no Ctrl-Z stands before it.
std::string_view DisplayContent(std::string_view fileBytes);

// Whether a trailing SAUCE record asks for iCE colours (the blink bit is a
// bright background): flag bit 0 of a character file (ASCII, ANSI, ANSI
// animation) or of binary text.
bool IceColours(std::string_view fileBytes);

// What the record tells about the file, its texts in code page 437 with
// the blanks and NULs that pad them taken off; date as written (CCYYMMDD).
struct SauceRecord {
  std::string title, author, group, date;
  uint32_t fileSize = 0;  // the size the record gives for the content
  bool iceColours = false;
};

// The trailing SAUCE record of a display file, if it has one.
std::optional<SauceRecord> ReadSauce(std::string_view fileBytes);

// The Ctrl-Z and the 128 bytes of a SAUCE record for ANSI art of the
// width and height given, in iCE colours or not, with no texts.
std::string AnsiSauceRecord(int width, int height, bool iceColours);

}  // namespace dos
