// The closing screen as text for standard output, printed once the
// terminal is restored so the last screen and any message stay readable.
#pragma once

#include <string>

#include "kit/Screen.h"
#include "kit/TerminalLook.h"

namespace kit {

// Rows up to the last one that is not blank, each ended by a newline;
// glyphs as UTF-8 (else ASCII look-alikes), colours as SGR unless the
// palette is Mono. A blank cell is a blank glyph on black; blank cells at
// the end of a row are left out.
std::string FinalScreenText(const Screen& screen, bool utf8, Palette palette);

}  // namespace kit
