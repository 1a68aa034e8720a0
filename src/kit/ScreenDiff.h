// Which cells the terminal must be sent: those that differ from what it
// was last shown.
#pragma once

#include <vector>

#include "kit/Screen.h"

namespace kit {

// Indexes (row-major, from 0) of the cells of `wanted` that differ from
// `shown`; every cell when nothing is known of the terminal (shown null).
std::vector<int> ChangedCells(const Screen::CellArray* shown, const Screen::CellArray& wanted);

}  // namespace kit
