// The text-mode kit as the program sees it: one screen model, the keyboard
// queue, the mouse, the window stack and the options of the field editor,
// over a backend that is a terminal or a test script.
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

  void OpenWindow(const WindowSpec& shape) { windows.Open(screen, shape); }
  void EraseTopWindow() { windows.EraseTop(screen); }

  // Keyboard. Each wait first sends the changed cells to the backend.
  bool KeyPressed();           // a key is waiting (does not wait)
  uint8_t ReadKey();           // blocking; an extended key gives 0, then its scan code
  Key ReadKeyEvent();          // blocking; one whole key
  void DiscardKeys();          // reads and drops every waiting key
  // Blocks until a key is waiting or a mouse report or resize has arrived
  // since the last call; returns at once when one already has, after
  // reading what else has arrived (mouse reports behind a waiting key).
  void WaitForInput();
  // For loops that poll the mouse between keys: waits at most timeoutMs.
  void WaitForInputFor(int timeoutMs);

  // Sends changed cells now; during long output call Refresh, which sends
  // at most every 30 ms.
  void Present();
  void Refresh();
  // Clears the terminal and sends every cell again, for a garbled screen.
  // RepaintKey (F12) does this wherever a key is read and is not delivered.
  void Repaint();
  // The terminal's bell, as the DOS kit's editors beeped at a refused key.
  void Bell() { backend.Bell(); }

 private:
  void Pump(int timeoutMs);
  void Take(const std::vector<InputEvent>& events);

  std::deque<uint8_t> keys_;
  bool eventPending_ = false;
  int hangUp_ = 0;  // the signal of a reported hang-up
  std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace kit
