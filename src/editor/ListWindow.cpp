/*
 * Gathers the window and cursor settings shared by the lists into one call.
 */
#include "editor/ListWindow.h"

#include "kit/Windows.h"

namespace kestrel {

kit::ModalScope OpenListWindow(kit::Kit& kit, kit::Rect outer, uint8_t frameAttr, uint8_t bodyAttr,
                               const std::string& title, std::optional<kit::Rect> confine) {
  // Returned as a temporary, the scope is built directly in the caller's variable, so the window
  // is closed once, by the caller.
  return kit::ModalScope(kit, kit::FramedWindow(outer, frameAttr, frameAttr, bodyAttr, title, kit::SingleFrame),
                         {.hidePointer = false,
                          .hideCursor = true,
                          .text = kit::TextArea::WholeScreen,
                          .confine = confine,
                          .letGo = true});
}

}  // namespace kestrel
