/*
 * Passes DOS-style numbers to the screen: background 12 becomes 4, and the cursor's last line is
 * ignored.
 */
#include "kit/ColoursAndCursor.h"

#include "kit/Kit.h"

namespace kit {

void SetTextColours(Kit& kit, int foreground, int background) {
  kit.screen.SetColours(foreground, background & 0x07);
}

void SetCursorLines(Kit& kit, int first, int) {
  kit.screen.SetCursorShape(first >= 32 ? CursorShape::Hidden : CursorShape::Normal);
}

}  // namespace kit
