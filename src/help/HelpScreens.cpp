/*
 * Draws a stored picture over the whole screen and, for numbers above the closing screen, adds a
 * prompt on the last row and blocks until a key or click.
 */
#include "help/HelpScreens.h"

#include "help/HelpImage.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/Input.h"

namespace kestrel {

void ShowHelpScreen(kit::Kit& kit, const HelpImageStore& store, int number) {
  kit::Screen& screen = kit.screen;
  const int cursorCol = screen.CursorColumn();
  const int cursorRow = screen.CursorRow();
  screen.SetCursorShape(kit::CursorShape::Hidden);
  if (kit.mouse.present) kit.mouse.Hide();

  screen.SetColours(7, 0);
  screen.ClearWindow();
  DecodeImage(store.Image(number), screen);

  if (number > ClosingScreen) {
    screen.FastWrite(1, kit::ScreenRows, PressAnyKeyText, PressAnyKeyAttr);
    screen.SetCursorShape(kit::CursorShape::Hidden);
    kit::WaitForKeyOrClick(kit);
    kit::DiscardKeys(kit);
  }

  // Only the position was saved on entry, not the shape, so the shape depends on the screen number
  // alone.
  screen.SetCursorPosition(cursorCol, cursorRow);
  if (number == TextHelpScreen) screen.SetCursorShape(kit::CursorShape::Normal);
}


}  // namespace kestrel
