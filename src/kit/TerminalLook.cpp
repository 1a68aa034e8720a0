/*
 * Splits a PC attribute byte into the colours and flags a terminal can show, and writes such a
 * look as an SGR sequence. LookOf makes the choice for each palette and SgrOf spells it out. A
 * look carries ANSI indexes, so VgaSgrParameter swaps them back to PC order before it reads the
 * VGA table.
 */
#include "kit/TerminalLook.h"

namespace kit {

int PcToAnsiColour(int pc) {
  pc &= 0x0F;
  // Green (bit 1) and bright (bit 3) stay, blue and red trade places: brown 6 keeps 2 and its red
  // bit moves to 1, giving 3.
  return (pc & 0x0A) | ((pc & 1) << 2) | ((pc & 4) >> 2);
}

uint32_t VgaColour(int pc) {
  static constexpr uint32_t Vga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                       0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                       0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  return Vga[pc & 0x0F];
}

namespace {
// Rough brightness of a PC colour: green counts most, then red, then blue.
int Brightness(int pc) {
  // The weights give the 16 colours distinct ranks 0 to 15: blue 1, red 2, magenta 3, green 4.
  return ((pc & 8) ? 8 : 0) + ((pc & 2) ? 4 : 0) + ((pc & 4) ? 2 : 0) + ((pc & 1) ? 1 : 0);
}
}  // namespace

CellLook LookOf(uint8_t attr, Palette palette, bool iceColours) {
  const bool highBit = (attr & 0x80) != 0;
  const int fg = attr & 0x0F;
  // Bit 7 goes to either the background or blink, never both: 0x9E is blinking yellow on blue, or
  // with iceColours steady yellow on light blue (9).
  const int bg = ((attr >> 4) & 0x07) | (iceColours && highBit ? 8 : 0);
  CellLook look;
  look.blink = highBit && !iceColours;
  switch (palette) {
    case Palette::Mono:
      // The value -1 makes SgrOf leave the colour parameters out.
      look.foreground = look.background = -1;
      // Light backgrounds (magenta and up) show reversed, so that a menu's
      // selected item (yellow on magenta) stands out from its body (on blue).
      look.reverse = Brightness(bg) > Brightness(fg) || Brightness(bg) >= 3;
      // Reverse rules out bold: 0x1E (ranks 14 on 1) becomes bold, 0x5E (background rank 3)
      // becomes reverse.
      look.bold = !look.reverse && (fg & 8) != 0;
      break;
    case Palette::Eight:
      // The index keeps only the low three bits, so bold has to carry a bright foreground.
      look.foreground = PcToAnsiColour(fg & 7);
      look.background = PcToAnsiColour(bg & 7);
      look.bold = (fg & 8) != 0;
      break;
    case Palette::Sixteen:
    case Palette::TrueColour:
      look.foreground = PcToAnsiColour(fg);
      look.background = PcToAnsiColour(bg);
      break;
  }
  return look;
}

std::string VgaSgrParameter(int ansi, bool background) {
  // Example: ANSI 1 is PC 4, 0xAA0000, which gives "38;2;170;0;0".
  const uint32_t rgb = VgaColour(PcToAnsiColour(ansi));
  return (background ? "48;2;" : "38;2;") + std::to_string(rgb >> 16) + ";" + std::to_string((rgb >> 8) & 0xFF) +
         ";" + std::to_string(rgb & 0xFF);
}

std::string SgrOf(const CellLook& look, Palette palette) {
  const bool vga = palette == Palette::TrueColour;
  // The leading 0 resets first, so the result does not depend on what was set before.
  std::string sgr = "\x1b[0";
  if (look.bold) sgr += ";1";
  if (look.blink) sgr += ";5";
  if (look.reverse) sgr += ";7";
  // Bright indexes start a second range: 9 becomes 91 as a foreground and 101 as a background.
  if (look.foreground >= 0)
    sgr += ";" + (vga ? VgaSgrParameter(look.foreground, false)
                      : std::to_string(look.foreground < 8 ? 30 + look.foreground : 90 + look.foreground - 8));
  if (look.background >= 0)
    sgr += ";" + (vga ? VgaSgrParameter(look.background, true)
                      : std::to_string(look.background < 8 ? 40 + look.background : 100 + look.background - 8));
  return sgr + "m";
}

}  // namespace kit
