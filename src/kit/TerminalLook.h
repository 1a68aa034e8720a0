// How a PC text attribute looks on a terminal: colours of the terminal's
// palette and the attributes bold, reverse and blink. Pure, so the mapping
// is tested without a terminal.
#pragma once

#include <cstdint>
#include <string>

namespace kit {

// What the terminal offers: no colours, 8 colours, 16 and more, or 24-bit
// colours, in which the PC colours are drawn with the VGA palette's values.
enum class Palette { Mono, Eight, Sixteen, TrueColour };

struct CellLook {
  int foreground = 7;  // ANSI colour index (on TrueColour: its VGA value); -1 on a monochrome terminal
  int background = 0;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
  bool operator==(const CellLook&) const = default;
};

// PC colour 0-15 to the ANSI index: PC counts blue, green, red in bits
// 0, 1, 2, ANSI red, green, blue; the bright bit stays. The same swap
// turns an ANSI index back into the PC colour.
int PcToAnsiColour(int pc);

// The standard VGA text palette, 0xRRGGBB by PC colour 0-15.
uint32_t VgaColour(int pc);

// On a monochrome terminal the attribute shows as normal, bold (bright
// foreground) or reverse (a background lighter than the foreground, or a
// light one: magenta, green, cyan, brown, grey), so that selections drawn
// in colours still stand out. With iceColours the blink bit brightens the
// background instead; 8 colours cannot show that, they keep the dark half.
CellLook LookOf(uint8_t attr, Palette palette, bool iceColours = false);

// The SGR parameters of an ANSI colour index in its VGA value:
// "38;2;R;G;B" for a foreground, "48;2;R;G;B" for a background.
std::string VgaSgrParameter(int ansi, bool background);

// The SGR sequence that sets a look from scratch ("\x1b[0;...m"), for text
// printed after the terminal is restored. Bright colours use 90-97; on
// TrueColour the colours are their VGA values.
std::string SgrOf(const CellLook& look, Palette palette = Palette::Sixteen);

}  // namespace kit
