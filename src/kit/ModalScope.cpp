/*
 * Opening saves the cursor shape and the pointer's confinement and then applies the options;
 * closing erases the window first and puts the saved values back after it. Both constructors go
 * through Open, while the destructor and an early caller share Close, where kit_ doubles as the
 * mark that something is left to undo.
 */
#include "kit/ModalScope.h"

#include <exception>
#include <utility>

#include "kit/Input.h"
#include "kit/Kit.h"

namespace kit {

ModalScope::ModalScope(Kit& kit, const WindowSpec& window, const ModalOptions& options)
    : kit_(&kit), options_(options) {
  Open(&window);
}

ModalScope::ModalScope(Kit& kit, const ModalOptions& options) : kit_(&kit), options_(options) {
  Open(nullptr);
}

// Taking kit_ from the source turns its Close into a no-op, so the undoing happens once, in the
// new scope.
ModalScope::ModalScope(ModalScope&& other) noexcept
    : kit_(std::exchange(other.kit_, nullptr)),
      options_(other.options_),
      hasWindow_(other.hasWindow_),
      depth_(other.depth_),
      cursor_(other.cursor_),
      confinement_(other.confinement_),
      exceptionsAtOpen_(other.exceptionsAtOpen_) {}

ModalScope::~ModalScope() { Close(); }

void ModalScope::Open(const WindowSpec* window) {
  Kit& kit = *kit_;
  exceptionsAtOpen_ = std::uncaught_exceptions();
  Mouse& mouse = kit.mouse;
  if (options_.hidePointer && mouse.present) mouse.Hide();
  if (options_.dropEarlierClicks) DrainClicks(kit);
  // Both are read before the options below replace them.
  cursor_ = kit.screen.GetCursorShape();
  confinement_ = mouse.Confinement();
  if (options_.confine && mouse.present) mouse.Confine(*options_.confine);
  if (window) {
    kit.windows.Open(kit.screen, *window);
    hasWindow_ = true;
    depth_ = kit.windows.Depth();
    if (options_.text == TextArea::WholeScreen) kit.screen.SetWindow(WholeScreen);
  }
  if (options_.hideCursor) kit.screen.SetCursorShape(CursorShape::Hidden);
}

void ModalScope::EraseWindow(Kit& kit) {
  WindowStack& windows = kit.windows;
  if (windows.Depth() > depth_) {
    kit.backend.Fault("a window opened inside a dialog was still open when the dialog closed");
    while (windows.Depth() > depth_) windows.EraseTop(kit.screen);
  }
  // With a shallower stack this scope's window is gone, and the top one belongs to somebody else.
  if (windows.Depth() == depth_) windows.EraseTop(kit.screen);
}

void ModalScope::Close() {
  if (!kit_) return;
  Kit& kit = *std::exchange(kit_, nullptr);
  if (hasWindow_) EraseWindow(kit);
  Mouse& mouse = kit.mouse;
  if (options_.hideCursor) kit.screen.SetCursorShape(cursor_);
  if (options_.confine && mouse.present) mouse.Confine(confinement_);
  // A scope opened while one exception was in flight still waits at a count of 1, but not at 2.
  if (options_.letGo && std::uncaught_exceptions() <= exceptionsAtOpen_) {
    // Close also runs from the destructor, and an exception leaving that would terminate the
    // program.
    try {
      WaitForButtonsUp(kit);
    } catch (...) {
      // A hang-up is thrown again by the next wait, which can unwind.
    }
  }
  if (options_.dropLastClick) DrainClicks(kit);
  if (options_.hidePointer && mouse.present) mouse.Show();
}

}  // namespace kit
