// The printed listings of a menu, byte for byte: plain text for a line
// printer, lines ended by CR LF, each listing ended by a form feed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menu/MenuRecord.h"
#include "menu/TextScreen.h"

namespace kestrel {

// The table of the menu's commands; empty for a menu without entries.
std::string MenuTableListing(const MenuDocument& menu);
// The text screen as a caller reads it, without colours or "^" marks.
std::string TextScreenListing(std::string_view fileName, const TextScreen& textScreen);
// One related text file under its name (the entry's data), line by line.
std::string RelatedTextListing(std::string_view name, const std::vector<std::string>& lines);

}  // namespace kestrel
