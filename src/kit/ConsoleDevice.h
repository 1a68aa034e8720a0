// The console device "con": bytes written to it go through an ANSI
// terminal interpreter into the current text window of the screen model,
// as the DOS console driver did for BBS display files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/Screen.h"

namespace kit {

class ConsoleDevice {
 public:
  // Text starts in firstAttr: a display file takes up the colours of
  // whatever was written before it (a viewer's white on black, a menu
  // line's colours). With iceColours (art drawn for them, as
  // its SAUCE record says) the blink bit that SGR 5 sets is the bright
  // half of the background, and the cells written say so.
  explicit ConsoleDevice(Screen& screen, uint8_t firstAttr = 0x07, bool iceColours = false);

  // Interprets bytes; a sequence split across calls continues in the next.
  // Printable bytes in the current colours, CR, LF, BS, TAB, BEL; ESC [
  // cursor moves (A B C D H f), save and restore (s u), erase (2J, which
  // also homes, and K), colours (SGR 0 1 5 7 8 22 25 27 30-37 40-47), modes
  // (ESC[=Nh, ESC[?7h) without effect; anything else skipped without damage.
  //
  // Every byte that is not one of CR, LF, BS, TAB, BEL and ESC shows as its
  // glyph (art draws with the glyphs below 0x20). LF also returns to the
  // first column, so files with bare LF line ends read as meant; files
  // from DOS pair it with CR anyway. TAB writes blanks to the next column
  // of 1, 9, 17, ... as DOS did. Erasing (J, K; 0 to the end, 1 from the
  // start, 2 all) fills with blanks in the current colours. SGR 28, 39 and
  // 49 undo 8, 30-37 and 40-47; SGR 0 gives light grey on black, as the
  // DOS console driver did, whatever the first colours were. The device
  // keeps its own colours and leaves the screen's current colours as they
  // were. A sequence longer than 64 bytes, or one broken by a control byte,
  // is dropped and the bytes that follow show as text.
  void Write(std::string_view bytes);
  // Forgets a half-read sequence and the saved position, and goes back to
  // the first colours.
  void Reset();
  uint8_t Attr() const { return attr_; }  // the colours text is written in

 private:
  enum class State : uint8_t { Text, Escape, Intermediate, Csi };
  static constexpr int MaxParams = 16;
  static constexpr int MaxSequence = 64;

  Screen& screen_;
  uint8_t firstAttr_;
  bool ice_;
  // interpreter state
  State state_ = State::Text;
  std::array<int, MaxParams> params_{};
  int paramCount_ = 0;     // parameters started so far
  int sequenceLength_ = 0;
  bool privateMarker_ = false;  // "?", "=", "<" or ">" after the bracket
  bool intermediate_ = false;   // a byte 0x20-0x2F before the final one
  int savedX_ = 1, savedY_ = 1;
  bool bold_ = false, blink_ = false, reverse_ = false, concealed_ = false;
  int fg_ = 7, bg_ = 0;
  uint8_t attr_ = 0x07;
  void Control(uint8_t byte);
  void CsiByte(uint8_t byte, bool& reprocess);
  void Apply(char final);
  void ApplySgr();
  void SetColours();
  int Param(int index, int byDefault) const;
  Cell Blank() const { return PenCell(' ', attr_, ice_); }
};

}  // namespace kit
