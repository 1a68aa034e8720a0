// The four flag groups as the sysop sees them: 35 characters, eight per
// group ("X" set, "-" clear, flag 1 first), one blank between groups.
#pragma once

#include <string>
#include <string_view>

#include "menu/MenuRecord.h"

namespace kestrel {

constexpr int FlagsTextLength = 35;

std::string FlagsText(const FlagSet& flags);
// Back from such a text: an "X" at position p of group g sets flag p of g.
FlagSet FlagsFromText(std::string_view text);
// Positions 9, 18 and 27 are the blanks between groups.
constexpr bool IsFlagsGap(int position) { return position % 9 == 0; }

}  // namespace kestrel
