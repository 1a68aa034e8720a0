// A caller's screen of a menu as a file: drawn as the simulations draw it
// on a screen no one sees, then written as an ANSI file that draws the
// same cells again, or as plain text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kit/ScrollBack.h"
#include "menu/MenuRecord.h"
#include "menu/TextScreen.h"

namespace dos {
class Drives;
}

namespace kestrel {

// The colours the simulations clear their screen in.
constexpr uint8_t CallerScreenColours = 0x0F;

struct CallerScreen {
  kit::TallScreen tall;        // the whole drawing; its last 25 rows are the screen
  int cursorCol = 1, cursorRow = 1;  // where the caller's cursor stands on the screen
};

// The menu's screen up to its prompt as a caller of the level sees it on a
// cleared screen, with the display files of the extension (".ANS" or
// ".ASC") from the text directory; what scrolled off the top is kept.
CallerScreen DrawCallerScreen(dos::Drives& drives, std::string_view textPath, const MenuDocument& menu,
                              const TextScreen& textScreen, uint16_t level, std::string_view extension);

// An ANSI file in code page 437 that the console device, drawing it on
// any screen, turns into the same cells: it clears the screen in the
// colours most of its blanks have, writes the rows of the whole drawing in turn (so
// that the last 25 end on the screen) and puts the cursor back where it
// stood. A drawing in iCE colours gets a SAUCE record that says so. The
// glyphs of the bytes the console acts on (7-10, 13, 27) cannot stand in
// such a file; their cells are written as blanks in their colours.
std::string AnsiScreenFile(const CallerScreen& screen);

// The drawing as UTF-8 text: each row without its trailing blanks, lines
// ended by LF, no empty lines at the end.
std::string PlainScreenText(const kit::TallScreen& tall);

}  // namespace kestrel
