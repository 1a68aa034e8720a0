// The text screen as a plain DOS text file: one line of text per line,
// the "^" and ";" marks as they are, no colours.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dos/Errors.h"
#include "menu/TextScreen.h"

namespace dos {
class Drives;
}

namespace kestrel {

// Lines 1 to LastUsedLine, each ended by CR LF.
std::vector<uint8_t> EncodePlainText(const TextScreen& screen);

// Reads lines 1, 2, ... of the file over the texts of lines 1 to n, each
// cut to 75 characters, until the end of the file (or its first Ctrl-Z)
// or line 50; a final line end gives no extra line, and an empty file
// empties line 1. Colours and the lines after n stay as they were. 0, or
// the DOS error number with the screen untouched.
dos::DosError ReadPlainText(const dos::Drives& drives, std::string_view path, TextScreen& screen);

}  // namespace kestrel
