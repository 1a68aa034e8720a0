// Moving the highlight over the grid with the arrow, Home, End and page
// keys, one line at a time by scrolling, a page at a time by redrawing.
#pragma once

#include <cstdint>

#include "editor/Grid.h"
#include "editor/GridEditorBindings.h"

namespace kestrel {

// Makes the move when the command is one (LineUp to PageDown); true then.
bool MoveInGrid(Grid& grid, GridCommand command);
// The move the grid editor's key table binds to an extended key, as that
// key makes it; true when the key is one of the moves.
bool MoveInGrid(Grid& grid, uint8_t scan);

// Makes an entry current and turns the page so that it shows.
void JumpToEntry(Grid& grid, int index);

// After entries came or went under the grid: the entry at index (or the
// empty row) current and on the page, the page no further down than the
// empty row needs, the whole grid drawn again.
void ShowChangedEntry(Grid& grid, int index);

}  // namespace kestrel
