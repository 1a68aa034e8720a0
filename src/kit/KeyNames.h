// Keys by the names the help pages give them.
#pragma once

#include <string>

#include "kit/Keys.h"

namespace kit {

// The key's label in code page 437: "Ctrl-Home", "Alt-F10", "Esc", "Ctrl-Q",
// an arrow glyph for a cursor key, a printable character as itself.
std::string KeyLabel(Key key);

}  // namespace kit
