// The command grid's view state; it lives for the whole run.
#pragma once

#include <cstdint>

namespace kestrel {

enum GridColumn : uint8_t { TypeColumn = 1, DataColumn, KeyColumn, SecColumn, FlagsColumn };

struct GridView {
  int16_t topRow = 1;
  int16_t currentRow = 1;
  uint8_t currentColumn = TypeColumn;  // a GridColumn; Flags only in the flags layout
  bool flagsEditMode = true;
  int16_t lastDrawnTop = -1;
  bool forceRedraw = false;
  int16_t markRow = 0;  // one end of the marked range, the current row the other; 0 none
};

// The few changes made from outside the grid editor, kept here so that the
// rules live in one place: a layout change puts the cell on column 1.
inline void SetGridLayout(GridView& view, bool flagsLayout) {
  if (view.flagsEditMode != flagsLayout) view.currentColumn = TypeColumn;
  view.flagsEditMode = flagsLayout;
}
// After the menu changed under the grid: the current row within the
// entries and the empty row, and on the page.
inline void KeepGridInMenu(GridView& view, int entryCount) {
  if (view.currentRow > entryCount + 1) view.currentRow = static_cast<int16_t>(entryCount + 1);
  if (view.topRow > view.currentRow) view.topRow = view.currentRow;
  if (view.markRow > entryCount) view.markRow = 0;
}
inline void MoveGridToTop(GridView& view) {
  view.topRow = 1;
  view.currentRow = 1;
  view.markRow = 0;
}

}  // namespace kestrel
