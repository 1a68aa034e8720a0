#include "simulation/CallerKey.h"

#include "kit/Kit.h"
#include "kit/MousePointer.h"

namespace kestrel {

kit::Key WaitForCallerKey(kit::Kit& kit) {
  kit::Mouse& mouse = kit.mouse;
  DrainMouseClicks(kit);
  for (;;) {
    if (kit.KeyPressed()) return kit.ReadKeyEvent();
    if (mouse.present) {
      int left = mouse.TakePresses(kit::MouseButton::Left);
      int right = mouse.TakePresses(kit::MouseButton::Right);
      if (left > 0 || right > 0) {
        while (mouse.Buttons() != 0) kit.WaitForInput();
        DrainMouseClicks(kit);
        mouse.TakeReleases(kit::MouseButton::Left);
        mouse.TakeReleases(kit::MouseButton::Right);
        return kit::Char(left > 0 ? kit::ch::Enter : kit::ch::Esc);
      }
    }
    kit.WaitForInput();
  }
}

}  // namespace kestrel
