// The colours of the global operations' screens, one set for colour
// screens and one for monochrome ones, chosen once at start-up.
#pragma once

#include <cstdint>

namespace kestrel {

struct GlobalColours {
  uint8_t promptForeground;  // the instruction lines of the run screen
  uint8_t promptBackground;
  uint8_t form;     // entry forms and the " Modified Menus " window
  uint8_t screen;   // the run screen; the name behind "Editing :"
  uint8_t confirm;  // the form " A match in "
};

constexpr GlobalColours ColourGlobalColours{15, 4, 0x17, 0x4F, 0x2F};
constexpr GlobalColours MonochromeGlobalColours{15, 0, 0x17, 0x0F, 0x0F};

inline GlobalColours ChooseGlobalColours(bool monochrome) {
  return monochrome ? MonochromeGlobalColours : ColourGlobalColours;
}

}  // namespace kestrel
