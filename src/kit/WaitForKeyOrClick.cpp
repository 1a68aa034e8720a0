#include "kit/WaitForKeyOrClick.h"

#include "kit/Kit.h"

namespace kit {

namespace {

constexpr MouseButton Buttons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};

int TakeAllPresses(Mouse& mouse) {
  int presses = 0;
  for (MouseButton b : Buttons) presses += mouse.TakePresses(b);
  return presses;
}

}  // namespace

void WaitForKeyOrClick(Kit& kit) {
  Mouse& mouse = kit.mouse;
  // Presses counted before the wait began are not meant for it.
  TakeAllPresses(mouse);
  for (;;) {
    if (mouse.present && TakeAllPresses(mouse) > 0) {
      // The click ends here: it must not reach what lies beneath once the
      // buttons are up again.
      while (mouse.Buttons() != 0) kit.WaitForInput();
      TakeAllPresses(mouse);
      for (MouseButton b : Buttons) mouse.TakeReleases(b);
      return;
    }
    if (kit.KeyPressed()) return;
    kit.WaitForInput();
  }
}

}  // namespace kit
