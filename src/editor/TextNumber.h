// Reading a number from the start of a text the way the BBS tools did:
// blanks first are skipped, then an optional sign, then decimal digits or
// "$" and hexadecimal digits.
#pragma once

#include <cstddef>
#include <string_view>

namespace kestrel {

struct TextNumber {
  long value = 0;     // of the characters read (0 when there are none)
  size_t stop = 0;    // index of the first character not read
  bool whole = false; // the whole text is one number
};

TextNumber ReadNumber(std::string_view text);

}  // namespace kestrel
