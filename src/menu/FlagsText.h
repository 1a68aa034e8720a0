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

// Moving a cursor over the text: one place right or left over the gaps,
// wrapping from 35 to 1 and back; the first place of the next group (1,
// 10, 19, 28, then 1 again).
int NextFlagPosition(int position);
int PreviousFlagPosition(int position);
int NextFlagGroup(int position);

}  // namespace kestrel
