/*
 * Keeps the grid's two sets of screen columns, with and without Flags, as tables built on the
 * first call and handed out by reference.
 */
#include "editor/GridLayout.h"

namespace kestrel {

const GridLayout& FlagsLayout() {
  // Each field starts two columns right of its separator, as Data at 10 after 8.
  static const GridLayout layout{
      {1, 8, 27, 33, 41, 79},
      {GridField{0, 0}, {3, 4}, {10, 16}, {29, 3}, {35, 5}, {43, 35}},
      5,
      {{"Type", 3}, {"Data", 16}, {"Key", 29}, {"Sec", 37}, {"A", 46}, {"B", 55}, {"C", 64}, {"D", 73}},
      10,
      45};
  return layout;
}

const GridLayout& NamesLayout() {
  static const GridLayout layout{
      {1, 27, 65, 71, 79},
      {GridField{0, 0}, {3, 23}, {29, 35}, {67, 3}, {73, 5}, {0, 0}},
      4,
      {{"Type", 11}, {"Data", 44}, {"Key", 67}, {"Sec", 75}},
      6,
      31};
  return layout;
}

const GridLayout& CurrentLayout(bool flagsEditMode) {
  return flagsEditMode ? FlagsLayout() : NamesLayout();
}

}  // namespace kestrel
