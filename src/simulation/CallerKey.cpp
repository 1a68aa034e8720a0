/*
 * Turns keyboard and mouse input into one key, checking the keyboard first on each pass.
 */
#include "simulation/CallerKey.h"

#include "kit/Input.h"
#include "kit/Kit.h"

namespace kestrel {

kit::Key WaitForCallerKey(kit::Kit& kit) {
  kit::Mouse& mouse = kit.mouse;
  kit::DrainClicks(kit);
  for (;;) {
    if (kit::KeyPressed(kit)) return kit::ReadKey(kit);
    if (mouse.present) {
      // Both counts are taken before either is tested: pressing both gives Enter and leaves no
      // right press behind.
      int left = mouse.TakePresses(kit::MouseButton::Left);
      int right = mouse.TakePresses(kit::MouseButton::Right);
      if (left > 0 || right > 0) {
        kit::WaitForButtonsUp(kit);
        return kit::Char(left > 0 ? kit::ch::Enter : kit::ch::Esc);
      }
    }
    kit::WaitForInput(kit);
  }
}

}  // namespace kestrel
