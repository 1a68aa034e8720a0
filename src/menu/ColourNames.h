// The sixteen PC colours by name, as a sysop reads them in a menu's text
// form: "yellow on blue".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kestrel {

// Indexed by colour number 0 to 15.
extern const std::array<std::string_view, 16> ColourNameTable;

// The name of a colour 0 to 15; other values as their decimal number.
std::string ColourText(unsigned value);
// The colour of a name, in either case ("gray" for "grey" too).
std::optional<unsigned> ColourFromName(std::string_view name);

}  // namespace kestrel
