#include "kit/MousePointer.h"

#include "kit/Kit.h"

namespace kit {

void ShowMouse(Kit& kit) {
  if (kit.mouse.present) kit.mouse.Show();
}

void HideMouse(Kit& kit) {
  if (kit.mouse.present) kit.mouse.Hide();
}

void DrainMouseClicks(Kit& kit) {
  if (!kit.mouse.present) return;
  while (kit.mouse.TakePresses(MouseButton::Right) + kit.mouse.TakePresses(MouseButton::Left) > 0) {
  }
}

}  // namespace kit
