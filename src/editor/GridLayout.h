// The two column layouts of the command grid, as data.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace kestrel {

struct GridField {
  int column;  // first screen column
  int width;
};

struct GridTitle {
  std::string_view text;
  int column;
};

struct GridLayout {
  std::vector<int> separators;  // screen columns of the vertical lines, 1 and 79 included
  std::array<GridField, 6> fields;  // fields[1..5]: Type, Data, Key, Sec, Flags
  int columnCount;                  // 5 or 4
  std::vector<GridTitle> titles;
  int hintColumn;    // " Alt-F10 Help "
  int statusColumn;  // file name
};

const GridLayout& FlagsLayout();
const GridLayout& NamesLayout();
const GridLayout& CurrentLayout(bool flagsEditMode);

}  // namespace kestrel
