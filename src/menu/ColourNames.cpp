/*
 * Translates between PC colour numbers and names through one table, whose index is the colour
 * number.
 */
#include "menu/ColourNames.h"

#include <cctype>

namespace kestrel {

const std::array<std::string_view, 16> ColourNameTable = {
    "black",     "blue",       "green",       "cyan",       "red",      "magenta",
    "brown",     "light grey", "dark grey",   "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",   "white"};

std::string ColourText(unsigned value) {
  if (value < ColourNameTable.size()) return std::string(ColourNameTable[value]);
  return std::to_string(value);
}

std::optional<unsigned> ColourFromName(std::string_view text) {
  std::string name;
  // The cast matters: std::tolower is undefined for negative char values.
  for (char c : text) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Each pass removes one "gray", so the loop ends. The whole text must then equal a name;
  // surrounding blanks are not trimmed.
  for (size_t at = name.find("gray"); at != std::string::npos; at = name.find("gray"))
    name.replace(at, 4, "grey");
  for (unsigned value = 0; value < ColourNameTable.size(); ++value)
    if (name == ColourNameTable[value]) return value;
  return std::nullopt;
}

}  // namespace kestrel
