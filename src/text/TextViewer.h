// Showing a display file of the text directory as the DOS console showed
// it: through the console device into the current text window.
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

}  // namespace kestrel
