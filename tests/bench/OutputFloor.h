// The fewest bytes a terminal needs to go from one screen to another,
// counted the plain greedy way: for each run of changed cells a cursor
// move (CUP, or CUF along the row), one combined SGR per change of look,
// the glyphs as UTF-8, and an erase for blanks (EL to the end of the row,
// ECH where shorter) where the terminal erases in colour. The measure the
// backend's output is held against; kept apart from the backend on purpose.
#pragma once

#include "kit/Screen.h"
#include "kit/TerminalLook.h"

namespace bench {

struct FloorTerminal {
  kit::Palette palette = kit::Palette::Sixteen;
  bool erasesInColour = true;  // terminfo's bce, with ech and el
};

long GreedyFloorBytes(const kit::Screen::CellArray& before, const kit::Screen::CellArray& after,
                      const FloorTerminal& terminal);

}  // namespace bench
