/*
 * Converts flag groups to their text and back, and steps a cursor over that text. Groups and
 * string offsets count from 0, flags and cursor positions from 1.
 */
#include "menu/FlagsText.h"

namespace kestrel {

std::string FlagsText(const FlagSet& flags) {
  std::string out;
  for (int group = 0; group < 4; ++group) {
    if (group > 0) out += ' ';
    for (int flag = 1; flag <= 8; ++flag) out += flags.Get(group, flag) ? 'X' : '-';
  }
  return out;
}

FlagSet FlagsFromText(std::string_view text) {
  FlagSet flags;
  for (int group = 0; group < 4; ++group)
    for (int flag = 1; flag <= 8; ++flag) {
      // Example: group 2, flag 3 is offset 20. Flags beyond a short text are left as they were
      // constructed.
      size_t at = static_cast<size_t>(9 * group + flag - 1);
      if (at < text.size() && text[at] == 'X') flags.Set(group, flag, true);
    }
  return flags;
}

int NextFlagPosition(int position) {
  // Steps at least once, then again on a gap: 8 passes 9 and lands on 10.
  do position = position >= FlagsTextLength ? 1 : position + 1;
  while (IsFlagsGap(position));
  return position;
}

int PreviousFlagPosition(int position) {
  do position = position <= 1 ? FlagsTextLength : position - 1;
  while (IsFlagsGap(position));
  return position;
}

int NextFlagGroup(int position) {
  int group = (position - 1) / 9;
  // From 12 (group 1) to 19; from 30 (group 3) round to 1.
  return (group + 1) % 4 * 9 + 1;
}

}  // namespace kestrel
