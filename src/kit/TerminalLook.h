// How a PC text attribute looks on a terminal: colours of the terminal's
// palette and the attributes bold, reverse and blink. Pure, so the mapping
// is tested without a terminal.
#pragma once

#include <cstdint>
#include <string>

namespace kit {

// What the terminal offers: no colours, 8 colours or 16 and more.
enum class Palette { Mono, Eight, Sixteen };

struct CellLook {
  int foreground = 7;  // ANSI colour index; -1 on a monochrome terminal
  int background = 0;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
  bool operator==(const CellLook&) const = default;
};

// PC colour 0-15 to the ANSI index: PC counts blue, green, red in bits
// 0, 1, 2, ANSI red, green, blue; the bright bit stays.
int PcToAnsiColour(int pc);

// On a monochrome terminal the attribute shows as normal, bold (bright
// foreground) or reverse (a background lighter than the foreground, or a
// light one: magenta, green, cyan, brown, grey), so that selections drawn
// in colours still stand out.
CellLook LookOf(uint8_t attr, Palette palette);

// The SGR sequence that sets a look from scratch ("\x1b[0;...m"), for text
// printed after the terminal is restored. Bright colours use 90-97.
std::string SgrOf(const CellLook& look);

}  // namespace kit
