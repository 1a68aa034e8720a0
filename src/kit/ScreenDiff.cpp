/*
 * Compares two cell arrays index by index; glyph, attribute and iceColours all count, through
 * Cell's equality.
 */
#include "kit/ScreenDiff.h"

namespace kit {

std::vector<int> ChangedCells(const Screen::CellArray* shown, const Screen::CellArray& wanted) {
  std::vector<int> changed;
  for (int i = 0; i < static_cast<int>(wanted.size()); ++i) {
    if (shown == nullptr || (*shown)[i] != wanted[i]) changed.push_back(i);
  }
  return changed;
}

}  // namespace kit
