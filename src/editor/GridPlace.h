// Small questions about where the grid's highlight stands.
#pragma once

#include "editor/FieldEditors.h"
#include "editor/Grid.h"
#include "editor/GridDisplay.h"

namespace kestrel {

inline bool OnEmptyRow(const Grid& grid) { return grid.View().currentRow > grid.Menu().entryCount; }

// The entry at an index, or the blank entry of the empty row (which has no
// slot of its own when the menu is full).
inline MenuEntry EntryOrBlank(const MenuDocument& menu, int index) {
  if (index >= 1 && index <= menu.entryCount) return menu.Entry(index);
  MenuEntry blank;
  if (index >= 1 && index <= MaxEntries) blank = menu.Entry(index);
  MakeEmptySlot(blank);
  return blank;
}

inline int LastColumn(const GridView& view) { return view.flagsEditMode ? FlagsColumn : SecColumn; }

// The grid line of the current entry, where the field editors work.
inline FieldLine CurrentLine(const GridView& view) {
  return FieldLine{view.currentRow - view.topRow + GridFirstLine, view.flagsEditMode};
}

}  // namespace kestrel
