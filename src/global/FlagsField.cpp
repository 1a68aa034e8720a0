/*
 * Steps a cursor through the flags text and reads the text back into flags, with every ninth
 * position skipped as a gap.
 */
#include "global/FlagsField.h"

namespace kestrel {

namespace {

constexpr int GroupStride = 9;  // eight flags and a blank

}  // namespace

bool IsFlagsGap(int position) { return position % GroupStride == 0; }

int NextFlagPosition(int position) {
  do position = position >= FlagsTextLength ? 1 : position + 1;
  while (IsFlagsGap(position));
  return position;
}

int PreviousFlagPosition(int position) {
  do position = position <= 1 ? FlagsTextLength : position - 1;
  while (IsFlagsGap(position));
  return position;
}

// Position 12 lies in group 1, so the result is 2 * 9 + 1 = 19; from group 3 the remainder by 4
// leads back to 1.
int NextFlagGroup(int position) {
  int group = (position - 1) / GroupStride;
  return (group + 1) % 4 * GroupStride + 1;
}

FlagSet FlagsFromText(std::string_view text) {
  FlagSet flags;
  for (int group = 0; group < 4; ++group)
    for (int flag = 1; flag <= 8; ++flag) {
      // Places past the end of a short text count as unset.
      size_t at = static_cast<size_t>(group * GroupStride + flag - 1);
      flags.Set(group, flag, at < text.size() && text[at] == 'X');
    }
  return flags;
}

}  // namespace kestrel
