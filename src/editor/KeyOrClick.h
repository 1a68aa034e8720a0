// The next key, or a click standing for one: the left button as Enter,
// the right one as Esc. For the editors that take a single key.
#pragma once

#include "kit/Keys.h"
#include "kit/Kit.h"

namespace kestrel {

inline kit::Key ReadKeyOrClick(kit::Kit& kit) {
  for (;;) {
    if (kit.KeyPressed()) return kit.ReadKeyEvent();
    if (kit.mouse.present) {
      if (kit.mouse.TakePresses(kit::MouseButton::Right) > 0) return kit::Char(kit::ch::Esc);
      if (kit.mouse.TakePresses(kit::MouseButton::Left) > 0) return kit::Char(kit::ch::Enter);
    }
    kit.WaitForInput();
  }
}

}  // namespace kestrel
