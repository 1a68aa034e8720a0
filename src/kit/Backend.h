// What the kit needs from a host: a place to show the screen model and a
// source of keys and mouse reports. The terminal backend is one; the
// scripted console of the tests is another.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "kit/Keys.h"
#include "kit/Mouse.h"
#include "kit/Screen.h"

namespace kit {

struct ResizeEvent {};
// The terminal has gone away, or Kestrel has been told to end (SIGHUP,
// SIGTERM, SIGINT, SIGQUIT); nothing more will be read.
struct HangUpEvent {
  int signal = 0;  // the signal Kestrel is to end by
};
using InputEvent = std::variant<Key, MouseReport, ResizeEvent, HangUpEvent>;

class Backend {
 public:
  virtual ~Backend() = default;

  // Sends what changed since the last call (cells, cursor, pointer).
  virtual void Present(const Screen& screen, const Mouse& mouse) = 0;
  // Waits up to timeoutMs (negative: without limit) for input and returns
  // what arrived, decoded; empty after a timeout.
  virtual std::vector<InputEvent> ReadInput(int timeoutMs) = 0;
  virtual bool HasMouse() const = 0;
  virtual bool Monochrome() const = 0;
  // Around a child program: the terminal in its normal mode, reporting off;
  // afterwards everything is set up again and the next Present redraws all.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  // Forgets what the terminal shows, so the next Present repaints it all.
  virtual void RedrawAll() {}
  // Rings the terminal's bell: a key or a value was refused.
  virtual void Bell() {}
  // A fault of the program that Kestrel mended and goes on from (a window
  // left open, say), told where a developer sees it; by default on
  // standard error at once.
  virtual void Fault(std::string_view what);
};

}  // namespace kit
