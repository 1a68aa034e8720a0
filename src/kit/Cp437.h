// Code page 437: the IBM PC character set, glyphs of 0x00-0x1F and 0x7F
// included, and its way to and from Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

// The Unicode code point of a byte's glyph (0x00 shows as a blank).
char32_t Cp437ToUnicode(uint8_t byte);
// The byte whose glyph is this code point; nothing when there is none.
// ASCII maps to itself; U+0000 to 0.
std::optional<uint8_t> UnicodeToCp437(char32_t codePoint);

// A printable ASCII character that looks like the byte's glyph, for
// terminals whose locale is not UTF-8 (0x00 and 0xFF give a blank).
char AsciiLookalike(uint8_t byte);

// UTF-8 helpers.
void AppendUtf8(std::string& out, char32_t codePoint);
std::string Cp437ToUtf8(std::string_view bytes);
// Bytes of a UTF-8 text through the table; characters without a glyph are dropped.
std::string Utf8ToCp437(std::string_view utf8);
// A host's name (UTF-8) to show: each character as its glyph where it has
// one, else as '?', and so each byte that is not UTF-8 and each control
// character.
std::string Utf8ToCp437Shown(std::string_view utf8);

}  // namespace kit
