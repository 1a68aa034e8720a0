// Showing a display file of the text directory as the DOS console showed
// it: through the console device into the current text window; and File,
// View text, which keeps the whole drawing to scroll through afterwards.
#pragma once

#include <cstdint>
#include <string_view>

namespace dos {
class Drives;
}
namespace kit {
class Kit;
}

namespace kestrel {

// The viewer's key state when nothing stopped it.
constexpr uint8_t NoKey = 254;

// Writes the file (a name in the text directory, or a path) to the console
// device, starting in the current colours, and checks for a key every 5
// characters: a character stops the writing and is returned, an extended
// key is read and ignored; a right click gives Esc, a left one Enter. The
// file ends at its first Ctrl-Z, or before its SAUCE record, which may ask
// for iCE colours (bright backgrounds where SGR 5 blinks). A file that
// cannot be read shows nothing. The current directory is the same
// afterwards. NoKey when nothing stopped it.
uint8_t ViewTextFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, std::string_view fileName);

// File, View text, in a text window as wide as the screen: the file drawn
// as ViewTextFile draws it, and a key or click during the drawing ends it
// at once (and is used up). Otherwise the whole drawing is kept (what
// scrolled off the top as well), and the wait that follows scrolls through
// it: Up and Down by a row, PgUp and PgDn by a screen, Home and End to its
// top and its end, the mouse wheel by three rows a notch. Tab shows the
// file's SAUCE record (title, author, group, date, size, iCE colours) in a
// small window until a key or a click. Any other key or a click ends the
// wait and is used up. A file that cannot be read (gone, or a FIFO or a
// device such as /dev/zero) is named in a message that says so, until a
// key or a click.
void BrowseTextFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, std::string_view fileName);

}  // namespace kestrel
