// The pattern editor: the entry form of a pattern in which each of the
// five fields is chosen (its letter, the arrows, a click) and edited on
// the spot. Each field editor changes the pattern only when it ends with
// Enter; Esc leaves the field as it was, and Esc in the form leaves it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "global/EntryPattern.h"

namespace kit {
class Kit;
class PullDownMenu;
}  // namespace kit

namespace kestrel {

void EditEntryPattern(kit::Kit& kit, kit::PullDownMenu& typePicker, EntryPattern& pattern, int x, int y,
                      std::string_view title, uint8_t colour);

// The security typed into the Sec field: a whole number (decimal, or
// hexadecimal after "$"; empty is 0), or nothing for a text that is not a
// number. The field takes 0 to 64000 and counts "nothing" as 0 (any).
std::optional<long> SecurityFromText(std::string_view text);

}  // namespace kestrel
