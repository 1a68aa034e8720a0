/*
 * Thin calls on the kit's mouse; without one, the visibility count stays unchanged.
 */
#include "kit/MousePointer.h"

#include "kit/Input.h"
#include "kit/Kit.h"

namespace kit {

void ShowMouse(Kit& kit) {
  if (kit.mouse.present) kit.mouse.Show();
}

void HideMouse(Kit& kit) {
  if (kit.mouse.present) kit.mouse.Hide();
}

void DrainMouseClicks(Kit& kit) { DrainClicks(kit); }

}  // namespace kit
