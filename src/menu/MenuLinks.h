// Entries that lead to another menu, and how the menu name is read from
// their data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrel {

// Goto New Menu, Gosub New Menu and Clear Gosub and Goto.
bool IsMenuLink(uint8_t type);

// The menu name as the grid editor follows it: the text before the first
// blank (the whole text when there is none or it starts with one).
std::string FirstWord(std::string_view text);

// The menu name as the BBS takes it: blanks in front skipped, up to the
// next blank; empty when the data holds no word.
std::string MenuWordOf(std::string_view data);

}  // namespace kestrel
