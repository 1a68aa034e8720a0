#include "ui/Utilities.h"

#include "kit/Kit.h"

namespace kestrel {

void SetTextColours(kit::Kit& kit, int foreground, int background) {
  // Only three bits of the background are kept: 9 becomes 1.
  kit.screen.SetColours(foreground, background & 0x07);
}

void SetCursorLines(kit::Kit& kit, int first, int) {
  kit.screen.SetCursorShape(first >= 32 ? kit::CursorShape::Hidden : kit::CursorShape::Normal);
}

void ShowMouse(kit::Kit& kit) {
  if (kit.mouse.present) kit.mouse.Show();
}

void HideMouse(kit::Kit& kit) {
  if (kit.mouse.present) kit.mouse.Hide();
}

void DrainMouseClicks(kit::Kit& kit) {
  if (!kit.mouse.present) return;
  // A sum, not ||, so both buttons are emptied in each round.
  while (kit.mouse.TakePresses(kit::MouseButton::Right) + kit.mouse.TakePresses(kit::MouseButton::Left) > 0) {
  }
}

namespace {

constexpr kit::MouseButton Buttons[] = {kit::MouseButton::Left, kit::MouseButton::Right,
                                        kit::MouseButton::Middle};

int TakeAllPresses(kit::Mouse& mouse) {
  int presses = 0;
  for (kit::MouseButton b : Buttons) presses += mouse.TakePresses(b);
  return presses;
}

}  // namespace

void WaitForKeyOrClick(kit::Kit& kit) {
  kit::Mouse& mouse = kit.mouse;
  // Presses counted before the wait began are not meant for it.
  TakeAllPresses(mouse);
  for (;;) {
    if (mouse.present && TakeAllPresses(mouse) > 0) {
      // The click ends here: it must not reach what lies beneath once the
      // buttons are up again.
      while (mouse.Buttons() != 0) kit.WaitForInput();
      TakeAllPresses(mouse);
      for (kit::MouseButton b : Buttons) mouse.TakeReleases(b);
      return;
    }
    // The key is only looked at, not read, so the caller still gets it.
    if (kit.KeyPressed()) return;
    kit.WaitForInput();
  }
}

}  // namespace kestrel
