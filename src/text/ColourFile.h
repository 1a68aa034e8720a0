// The .CBT colour file: the text screen as 78-byte records, one per line,
// each with the line's text and colours, and nothing else.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "dos/Errors.h"
#include "menu/TextScreen.h"

namespace dos {
class Drives;
}

namespace kestrel {

constexpr size_t ColourRecordSize = 78;

// Records for lines 1 to LastUsedLine.
std::vector<uint8_t> EncodeColourFile(const TextScreen& screen);
// The lines of a file's bytes, at most 50; a final part-record is not a
// line. Lengths above 75 count as 75; colours are kept to 0-15 on 0-7.
std::vector<TextLine> DecodeColourFile(std::span<const uint8_t> bytes);

// Puts the file's lines over lines 1 to n of the screen (the others keep
// theirs). 0, or the DOS error number with the screen untouched.
dos::DosError ReadColourFile(const dos::Drives& drives, std::string_view path, TextScreen& screen);

}  // namespace kestrel
