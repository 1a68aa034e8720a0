// Finding one text in another.
#pragma once

#include <string_view>

namespace kit {

// Position (from 1) of needle in text, 0 when absent; without case the two
// are compared in capitals, accented letters of code page 437 included.
int FindText(std::string_view needle, std::string_view text, bool caseSensitive);
bool Contains(std::string_view text, std::string_view part);

}  // namespace kit
