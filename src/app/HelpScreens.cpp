/*
 * Draws a stored full-screen picture and, for numbers above ClosingScreen, holds it until a key or
 * a mouse click. The cursor position is put back afterwards, but the mouse pointer stays hidden,
 * so the caller has to show it again, as StartUp does.
 */
#include "app/HelpScreens.h"

#include "app/App.h"
#include "app/HelpImage.h"
#include "kit/Kit.h"

namespace kestrel {

namespace {

constexpr kit::MouseButton Buttons[] = {kit::MouseButton::Left, kit::MouseButton::Right,
                                        kit::MouseButton::Middle};

int TakeAllPresses(kit::Mouse& mouse) {
  int presses = 0;
  for (kit::MouseButton b : Buttons) presses += mouse.TakePresses(b);
  return presses;
}

void WaitForKeyOrClick(kit::Kit& kit) {
  kit::Mouse& mouse = kit.mouse;
  // Presses counted before the page came up are not meant for it.
  TakeAllPresses(mouse);
  for (;;) {
    // A click ends the wait only once the buttons are up; the presses and releases it left are
    // then taken, so that they do not act on the next screen.
    if (mouse.present && TakeAllPresses(mouse) > 0) {
      while (mouse.Buttons() != 0) kit.WaitForInput();
      TakeAllPresses(mouse);
      for (kit::MouseButton b : Buttons) mouse.TakeReleases(b);
      break;
    }
    if (kit.KeyPressed()) break;
    kit.WaitForInput();
  }
  kit.DiscardKeys();
}

}  // namespace

void ShowHelpScreen(kit::Kit& kit, const HelpImageStore& store, int number) {
  kit::Screen& screen = kit.screen;
  const int cursorCol = screen.CursorColumn();
  const int cursorRow = screen.CursorRow();
  screen.SetCursorShape(kit::CursorShape::Hidden);
  if (kit.mouse.present) kit.mouse.Hide();

  screen.SetColours(7, 0);
  screen.ClearWindow();
  DecodeImage(store.Image(number), screen);

  // ExitHandler relies on ClosingScreen not waiting here: it writes its messages after this
  // returns.
  if (number > ClosingScreen) {
    screen.FastWrite(1, kit::ScreenRows, PressAnyKeyText, PressAnyKeyAttr);
    screen.SetCursorShape(kit::CursorShape::Hidden);
    WaitForKeyOrClick(kit);
  }

  screen.SetCursorPosition(cursorCol, cursorRow);
  // After any other screen the cursor stays hidden.
  if (number == TextHelpScreen) screen.SetCursorShape(kit::CursorShape::Normal);
}

void ShowHelpScreen(App& app, const HelpImageStore& store, int number) {
  ShowHelpScreen(app.kit, store, number);
}

}  // namespace kestrel
