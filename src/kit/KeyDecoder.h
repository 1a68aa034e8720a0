// Turns the bytes a terminal sends into PC keys and mouse reports. Pure:
// it is told the bytes and the time they arrived, and it never reads a
// clock, so the Escape delay can be tested exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/Backend.h"

namespace kit {

// One row of the key table: the bytes a terminal sends and the PC key.
struct KeySequence {
  std::string bytes;
  Key key;
};

// The forms of xterm and its descendants, tmux, the Linux console and rxvt
// that are recognised on every terminal.
const std::vector<KeySequence>& StandardKeySequences();

// A terminfo string capability by name (e.g. "kf1", "kLFT5"); nullptr when
// the terminal has none. The terminal backend passes tigetstr, tests a fake.
using TerminfoLookup = std::function<const char*(const char* capability)>;
// The key table rows the terminal's description adds.
std::vector<KeySequence> TerminfoKeySequences(const TerminfoLookup& lookup);

// The Escape delay in ms: ESCDELAY's value when it holds a sane number.
int EscapeDelayFrom(const char* escdelayValue);

class KeyDecoder {
 public:
  static constexpr int DefaultEscapeDelayMs = 30;

  // extra: rows from terminfo; the standard forms are laid over them.
  // utf8: typed characters arrive as UTF-8 (else as Latin-1 bytes).
  explicit KeyDecoder(const std::vector<KeySequence>& extra = {},
                      int escapeDelayMs = DefaultEscapeDelayMs, bool utf8 = true);

  // Bytes that arrived at nowMs. Bytes left waiting from an earlier call
  // whose delay has run out by nowMs are settled first.
  void Feed(std::string_view bytes, int64_t nowMs);
  // Lets the Escape delay run out: call at Deadline() or later.
  void Tick(int64_t nowMs);
  // When Tick must be called to settle bytes still waiting; none when
  // nothing waits.
  std::optional<int64_t> Deadline() const;
  // The events decoded so far; consecutive moves are merged into the last.
  std::vector<InputEvent> Take();

 private:
  // The bytes so far are the start of one UTF-8 character: they wait for
  // the rest however long it takes (a slow link may split a character).
  bool WaitingForUtf8() const;
  enum class Step { Done, NeedMore };
  void Decode(bool expired);
  Step DecodeEscape(bool expired);
  Step DecodeUtf8(bool expired);
  // Parses a mouse report at the start of pending_; consumed bytes in used.
  Step DecodeSgrMouse(bool expired, size_t& used);
  Step DecodeX10Mouse(size_t& used);
  void MouseEvent(int code, int x, int y, bool release, bool sgr);
  void Emit(InputEvent event);

  std::map<std::string, Key, std::less<>> table_;
  size_t longestSequence_ = 0;
  int escapeDelayMs_;
  bool utf8_;
  std::string pending_;
  int64_t lastArrivalMs_ = 0;
  uint8_t buttonsDown_ = 0;
  std::vector<InputEvent> events_;
};

}  // namespace kit
