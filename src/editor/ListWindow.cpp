/*
 * Opens and closes the frame around a list, with the caller holding the returned ListWindow in
 * between. Closing erases the topmost window, so anything opened above it must be gone first.
 */
#include "editor/ListWindow.h"

#include "editor/MouseWait.h"

namespace kestrel {

ListWindow OpenListWindow(kit::Kit& kit, kit::Rect outer, uint8_t frameAttr, uint8_t bodyAttr,
                          const std::string& title) {
  // Read before the next line hides the cursor.
  ListWindow window{kit.screen.GetCursorShape()};
  kit.screen.SetCursorShape(kit::CursorShape::Hidden);
  kit.OpenWindow(kit::FramedWindow(outer, frameAttr, frameAttr, bodyAttr, title, kit::SingleFrame));
  kit.screen.SetWindow(kit::WholeScreen);
  return window;
}

void CloseListWindow(kit::Kit& kit, const ListWindow& window) {
  kit.EraseTopWindow();
  kit.screen.SetWindow(kit::WholeScreen);
  kit.screen.SetCursorShape(window.cursor);
  if (kit.mouse.present) kit.mouse.Confine(kit::WholeScreen);
  WaitForButtonsUp(kit);
}

}  // namespace kestrel
