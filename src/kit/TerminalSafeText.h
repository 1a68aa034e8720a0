// Text from outside (a file, a command line) quoted in a message that goes
// to a terminal: its control characters must not reach it as codes.
#pragma once

#include <string>
#include <string_view>

namespace kit {

// UTF-8 text with every control character as '?': C0 and DEL, C1 (0x80 to
// 0x9F, which a terminal may take as ESC [ and the like) whether written
// as UTF-8 or as a lone byte, and every byte that is no part of a whole
// UTF-8 character. Other characters stay as they are.
std::string TerminalSafeText(std::string_view text);

}  // namespace kit
