// The mouse in the grid: the button held picks the column and the entry
// under the pointer (on the header or below the list it keeps scrolling),
// a second click on the same cell edits it, the right button leaves.
#pragma once

#include <optional>

#include "editor/Grid.h"
#include "kit/Keys.h"

namespace kestrel {

// Where the left button was last released; 0, 0 when nothing is kept.
struct GridClicks {
  int col = 0;
  int row = 0;
};

// The grid column under a screen column in the current layout.
int GridColumnAt(bool flagsLayout, int screenColumn);

// One poll: Enter for a second click on an entry's cell, Esc for the right
// button (once no button is down), nothing otherwise.
std::optional<kit::Key> PollGridMouse(Grid& grid, GridClicks& clicks);

}  // namespace kestrel
