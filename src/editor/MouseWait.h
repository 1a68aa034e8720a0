// Letting go of the mouse: an editor that ended on a click waits until
// the buttons are up and forgets the click, so that it does not reach
// what lies beneath.
#pragma once

#include "kit/Kit.h"

namespace kestrel {

inline void WaitForButtonsUp(kit::Kit& kit) {
  if (!kit.mouse.present) return;
  while (kit.mouse.Buttons() != 0) kit.WaitForInput();
  for (kit::MouseButton button : {kit::MouseButton::Left, kit::MouseButton::Right, kit::MouseButton::Middle}) {
    kit.mouse.TakePresses(button);
    kit.mouse.TakeReleases(button);
  }
}

}  // namespace kestrel
