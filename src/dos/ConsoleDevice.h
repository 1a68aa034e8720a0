// The console device "con": bytes written to it go through an ANSI
// terminal interpreter into the current text window of the screen model,
// as the DOS console driver did for BBS display files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kit/Screen.h"

namespace dos {

class ConsoleDevice {
 public:
  explicit ConsoleDevice(kit::Screen& screen) : screen_(screen) {}

  // Interprets bytes; a sequence split across calls continues in the next.
  // Printable bytes in the current colours, CR, LF, BS, TAB, BEL; ESC [
  // cursor moves (A B C D H f), save and restore (s u), erase (2J, which
  // also homes, and K), colours (SGR 0 1 5 7 8 22 25 27 30-37 40-47), modes
  // (ESC[=Nh, ESC[?7h) without effect; anything else skipped without damage.
  void Write(std::string_view bytes);
  void Reset();  // forgets a half-read sequence and the saved position

 private:
  kit::Screen& screen_;
  // interpreter state
  int state_ = 0;
  std::string params_;
  int savedX_ = 1, savedY_ = 1;
  bool bold_ = false, blink_ = false, reverse_ = false, concealed_ = false;
  int fg_ = 7, bg_ = 0;
  void Apply(char final);
  void ApplySgr();
  void SetColours();
};

// The part of a display file before a SAUCE record: everything up to the
// first Ctrl-Z, or up to a trailing "SAUCE00" record (with its comment
// block) when no Ctrl-Z stands before it.
std::string_view DisplayContent(std::string_view fileBytes);

}  // namespace dos
