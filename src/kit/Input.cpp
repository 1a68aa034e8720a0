#include "kit/Input.h"

#include "kit/Kit.h"

namespace kit {

// The kit's queue of what has come in, for the readers below.
struct Arrivals {
  static std::deque<Key>& Keys(Kit& kit) { return kit.keys_; }
  static bool& EventPending(Kit& kit) { return kit.eventPending_; }
  static bool Pump(Kit& kit, int timeoutMs) { return kit.Pump(timeoutMs); }
};

void Kit::Take(const std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) {
    if (const Key* key = std::get_if<Key>(&event)) {
      // Taken where it arrives, so that it repaints even while nothing
      // reads the keyboard.
      if (*key == RepaintKey) {
        Repaint();
        continue;
      }
      keys_.push_back(*key);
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

bool Kit::Pump(int timeoutMs) {
  if (hangUp_ != 0) throw HangUp{hangUp_};
  // Before a wait the terminal gets everything; a poll that does not wait
  // sends at most about 60 frames a second.
  auto now = std::chrono::steady_clock::now();
  if (timeoutMs != 0 || now - lastPresent_ >= std::chrono::milliseconds(16)) Present();
  std::vector<InputEvent> events = backend.ReadInput(timeoutMs);
  Take(events);
  return !events.empty();
}

namespace {

constexpr MouseButton Buttons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};

// Ctrl-L at the front of the queue, where the reader takes it as the
// repaint key, repaints and is gone; true when a key is left to read.
bool KeyLeft(Kit& kit, CtrlL ctrlL) {
  std::deque<Key>& keys = Arrivals::Keys(kit);
  while (ctrlL == CtrlL::Repaints && !keys.empty() && keys.front() == Char(ch::CtrlL)) {
    keys.pop_front();
    kit.Repaint();
  }
  return !keys.empty();
}

int TakeAllPresses(Mouse& mouse) {
  int presses = 0;
  for (MouseButton b : Buttons) presses += mouse.TakePresses(b);
  return presses;
}

}  // namespace

bool KeyPressed(Kit& kit, CtrlL ctrlL) {
  if (KeyLeft(kit, ctrlL)) return true;
  Arrivals::Pump(kit, 0);
  return KeyLeft(kit, ctrlL);
}

Key ReadKey(Kit& kit, CtrlL ctrlL) {
  while (!KeyLeft(kit, ctrlL)) Arrivals::Pump(kit, -1);
  std::deque<Key>& keys = Arrivals::Keys(kit);
  Key key = keys.front();
  keys.pop_front();
  return key;
}

void DiscardKeys(Kit& kit) {
  while (KeyPressed(kit)) Arrivals::Keys(kit).clear();
}

void WaitForInput(Kit& kit) {
  bool& pending = Arrivals::EventPending(kit);
  if (!Arrivals::Keys(kit).empty() || pending) {
    // What has come in is read all the same: a loop that waits for the
    // buttons to come up while a key is queued must see the release.
    if (!Arrivals::Keys(kit).empty()) Arrivals::Pump(kit, 0);
    pending = false;
    return;
  }
  while (!pending) Arrivals::Pump(kit, -1);
  pending = false;
}

void WaitForInputFor(Kit& kit, int timeoutMs) {
  bool& pending = Arrivals::EventPending(kit);
  if (!Arrivals::Keys(kit).empty() || pending) {
    pending = false;
    return;
  }
  Arrivals::Pump(kit, timeoutMs);
  pending = false;
}

void DrainClicks(Kit& kit) {
  if (kit.mouse.present) TakeAllPresses(kit.mouse);
}

void ForgetClicks(Kit& kit) {
  if (!kit.mouse.present) return;
  for (MouseButton b : Buttons) {
    kit.mouse.TakePresses(b);
    kit.mouse.TakeReleases(b);
  }
}

void WaitForButtonsUp(Kit& kit) {
  Mouse& mouse = kit.mouse;
  if (!mouse.present) return;
  while (mouse.Buttons() != 0) {
    if (KeyPressed(kit)) {
      // What came with the key may hold the release; a button still down
      // after it is taken as up.
      while (mouse.Buttons() != 0 && Arrivals::Pump(kit, 0)) {
      }
      mouse.AssumeButtonsUp();
      break;
    }
    // No key is queued, so this blocks until something comes.
    WaitForInput(kit);
  }
  ForgetClicks(kit);
}

void WaitForKeyOrClick(Kit& kit) {
  Mouse& mouse = kit.mouse;
  DrainClicks(kit);
  for (;;) {
    if (mouse.present && TakeAllPresses(mouse) > 0) {
      WaitForButtonsUp(kit);
      return;
    }
    if (KeyPressed(kit)) return;
    WaitForInput(kit);
  }
}

Key ReadKeyOrClick(Kit& kit) {
  for (;;) {
    if (KeyPressed(kit)) return ReadKey(kit);
    if (kit.mouse.present) {
      if (kit.mouse.TakePresses(MouseButton::Right) > 0) return Char(ch::Esc);
      if (kit.mouse.TakePresses(MouseButton::Left) > 0) return Char(ch::Enter);
    }
    WaitForInput(kit);
  }
}

}  // namespace kit
