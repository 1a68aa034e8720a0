// The window in which the sysop picks a colour pair from all 128: sixteen
// foregrounds across, eight backgrounds down.
#pragma once

#include <cstdint>

namespace kit {
class Kit;
}

namespace kestrel {

struct ColourPair {
  uint8_t foreground = 7;  // 0-15
  uint8_t background = 0;  // 0-7
  bool operator==(const ColourPair&) const = default;
};

// What the pair is for; it gives the window its title.
enum class ColourMode { Line, Highlight, Prompt };

// The pair out of range opens on 7 (foreground) and 0 (background).
ColourPair ClampColourPair(ColourPair pair);

// Lets the sysop choose, starting on pair (clamped). Keys move the
// selection (no wrap at the edges), the pointer selects the sample under
// it, Enter or the left button accept: true with the chosen pair. Esc or
// the right button: false with pair as it came. The window keeps what it
// covers; the cursor shape comes back and the pointer is free again after.
bool ChooseColour(kit::Kit& kit, ColourMode mode, ColourPair& pair);

}  // namespace kestrel
