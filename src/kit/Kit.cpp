/*
 * Hands the screen model and mouse to the backend, at once or limited by the time since the last
 * send.
 */
#include "kit/Kit.h"

namespace kit {

Kit::Kit(Backend& b) : backend(b) {
  mouse.present = backend.HasMouse();
  monochrome = backend.Monochrome();
}

void Kit::Present() {
  backend.Present(screen, mouse);
  lastPresent_ = std::chrono::steady_clock::now();
}

void Kit::Repaint() {
  backend.RedrawAll();
  Present();
}

void Kit::Refresh() {
  auto now = std::chrono::steady_clock::now();
  // A call that comes too early sends nothing; its changes wait for a later Present or Refresh.
  if (now - lastPresent_ >= std::chrono::milliseconds(30)) Present();
}

}  // namespace kit
