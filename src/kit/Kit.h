// The text-mode kit as the program sees it: one screen model, the keyboard
// queue, the mouse and the window stack, over a backend that is a terminal
// or a test script. Keys are read through kit/Input.h; a dialog opens its
// window through kit/ModalScope.h.
#pragma once

#include <chrono>
#include <deque>

#include "kit/Backend.h"
#include "kit/Frame.h"
#include "kit/Keys.h"
#include "kit/Mouse.h"
#include "kit/Screen.h"
#include "kit/Windows.h"

namespace kit {

// Thrown by a wait for input (and by every later one) once the backend has
// reported a hang-up: the program unwinds to its top, which keeps what
// must be kept and ends. Nothing in the kit catches it.
struct HangUp {
  int signal;
};

class Kit {
 public:
  explicit Kit(Backend& backend);

  Screen screen;
  Mouse mouse;
  WindowStack windows;
  bool monochrome = false;  // the backend's, taken at the start; every screen asks here
  Backend& backend;

  // Sends changed cells now; during long output call Refresh, which sends
  // at most every 30 ms.
  void Present();
  void Refresh();
  // Clears the terminal and sends every cell again, for a garbled screen.
  void Repaint();
  // The terminal's bell, as the DOS kit's editors beeped at a refused key.
  void Bell() { backend.Bell(); }

 private:
  // What has come in, kept for the waits of kit/Input.cpp, which is the
  // only reader (Pump and Take are defined there).
  friend struct Arrivals;
  bool Pump(int timeoutMs);
  void Take(const std::vector<InputEvent>& events);

  std::deque<Key> keys_;
  bool eventPending_ = false;
  int hangUp_ = 0;  // the signal of a reported hang-up
  std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace kit
