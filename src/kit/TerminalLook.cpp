#include "kit/TerminalLook.h"

namespace kit {

int PcToAnsiColour(int pc) {
  pc &= 0x0F;
  return (pc & 0x0A) | ((pc & 1) << 2) | ((pc & 4) >> 2);
}

namespace {
// Rough brightness of a PC colour: green counts most, then red, then blue.
int Brightness(int pc) {
  return ((pc & 8) ? 8 : 0) + ((pc & 2) ? 4 : 0) + ((pc & 4) ? 2 : 0) + ((pc & 1) ? 1 : 0);
}
}  // namespace

CellLook LookOf(uint8_t attr, Palette palette) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  CellLook look;
  look.blink = (attr & 0x80) != 0;
  switch (palette) {
    case Palette::Mono:
      look.foreground = look.background = -1;
      // Light backgrounds (magenta and up) show reversed, so that a menu's
      // selected item (yellow on magenta) stands out from its body (on blue).
      look.reverse = Brightness(bg) > Brightness(fg) || Brightness(bg) >= 3;
      look.bold = !look.reverse && (fg & 8) != 0;
      break;
    case Palette::Eight:
      look.foreground = PcToAnsiColour(fg & 7);
      look.background = PcToAnsiColour(bg);
      look.bold = (fg & 8) != 0;
      break;
    case Palette::Sixteen:
      look.foreground = PcToAnsiColour(fg);
      look.background = PcToAnsiColour(bg);
      break;
  }
  return look;
}

std::string SgrOf(const CellLook& look) {
  std::string sgr = "\x1b[0";
  if (look.bold) sgr += ";1";
  if (look.blink) sgr += ";5";
  if (look.reverse) sgr += ";7";
  if (look.foreground >= 0)
    sgr += ";" + std::to_string(look.foreground < 8 ? 30 + look.foreground : 90 + look.foreground - 8);
  if (look.background >= 0)
    sgr += ";" + std::to_string(look.background < 8 ? 40 + look.background : 100 + look.background - 8);
  return sgr + "m";
}

}  // namespace kit
