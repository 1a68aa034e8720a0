// The 35 characters of flags text as a field to move through: four groups
// of eight "X" or "-", positions 1 to 35, with the blanks between groups
// at 9, 18 and 27 never a place of the cursor.
#pragma once

#include <string_view>

#include "menu/MenuRecord.h"

namespace kestrel {

constexpr int FlagsTextLength = 35;

bool IsFlagsGap(int position);
// One place right or left, over the gaps, wrapping from 35 to 1 and back.
int NextFlagPosition(int position);
int PreviousFlagPosition(int position);
// The first place of the next group: 1, 10, 19, 28, then 1 again.
int NextFlagGroup(int position);
// The flags the text shows: an X at place p of group g sets flag p of g.
FlagSet FlagsFromText(std::string_view text);

}  // namespace kestrel
