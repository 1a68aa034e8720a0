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
  if (now - lastPresent_ >= std::chrono::milliseconds(30)) Present();
}

void Kit::Take(const std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) {
    if (const Key* key = std::get_if<Key>(&event)) {
      if (*key == RepaintKey) {
        Repaint();
        continue;
      }
      keys_.push_back(key->ch);
      if (key->ch == 0) keys_.push_back(key->scan);
    } else if (const MouseReport* report = std::get_if<MouseReport>(&event)) {
      if (mouse.present) mouse.Apply(*report);
    } else if (const HangUpEvent* end = std::get_if<HangUpEvent>(&event)) {
      // Keys typed just before are not acted on: the program ends with
      // what was done before them.
      hangUp_ = end->signal;
      keys_.clear();
      eventPending_ = false;
      throw HangUp{hangUp_};
    }
    eventPending_ = true;
  }
}

void Kit::Pump(int timeoutMs) {
  if (hangUp_ != 0) throw HangUp{hangUp_};
  // Before a wait the terminal gets everything; a poll that does not wait
  // sends at most about 60 frames a second.
  auto now = std::chrono::steady_clock::now();
  if (timeoutMs != 0 || now - lastPresent_ >= std::chrono::milliseconds(16)) Present();
  Take(backend.ReadInput(timeoutMs));
}

bool Kit::KeyPressed() {
  if (keys_.empty()) Pump(0);
  return !keys_.empty();
}

uint8_t Kit::ReadKey() {
  while (keys_.empty()) Pump(-1);
  uint8_t ch = keys_.front();
  keys_.pop_front();
  return ch;
}

Key Kit::ReadKeyEvent() {
  uint8_t ch = ReadKey();
  if (ch != 0) return Char(ch);
  return Ext(ReadKey());
}

void Kit::DiscardKeys() {
  while (KeyPressed()) keys_.clear();
}

void Kit::WaitForInput() {
  if (!keys_.empty() || eventPending_) {
    // What has come in is read all the same: a loop that waits for the
    // buttons to come up while a key is queued must see the release.
    if (!keys_.empty()) Pump(0);
    eventPending_ = false;
    return;
  }
  while (!eventPending_) Pump(-1);
  eventPending_ = false;
}

void Kit::WaitForInputFor(int timeoutMs) {
  if (!keys_.empty() || eventPending_) {
    eventPending_ = false;
    return;
  }
  Pump(timeoutMs);
  eventPending_ = false;
}

}  // namespace kit
