// Compresses an 80 x 25 picture into the help image format (see
// HelpImage.h). The picture is shown on a screen cleared to blanks in
// light grey on black, so cells like that at the end of a row are skipped
// with the new-line code and those at the end of the picture are left out.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/Screen.h"

namespace kestrel {

constexpr kit::Cell ClearedCell{' ', 0x07};

// The shortest image this compressor finds that decodes, on a cleared
// screen, to exactly these cells.
std::vector<uint8_t> CompressImage(const kit::Screen::CellArray& cells);

}  // namespace kestrel
