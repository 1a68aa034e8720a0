// A dialog's time on the screen. Making the scope opens the dialog's
// window (a scope may also have none: a screen that only keeps the
// pointer hidden), hides the mouse pointer and forgets earlier clicks, as
// its options ask; leaving it by any path, an exception included, erases
// the window, which puts back the cells, the text window, the cursor and
// the colours, and brings back the pointer's visibility and confinement.
//
// Scopes close in the reverse order of their opening. A scope that finds
// a window above its own when it closes (one left open by what ran inside
// it) reports a fault to the backend and erases that window too, so that
// the screen comes back; a scope whose window is gone already erases
// nothing.
#pragma once

#include <cstddef>
#include <optional>

#include "kit/Screen.h"
#include "kit/Windows.h"

namespace kit {

class Kit;

// Where sequential output goes while the scope's window is open.
enum class TextArea { Window, WholeScreen };

struct ModalOptions {
  bool hidePointer = true;         // hidden while open
  bool hideCursor = false;         // the text cursor hidden while open
  TextArea text = TextArea::Window;
  std::optional<Rect> confine = std::nullopt;  // the pointer kept in this area while open
  bool dropEarlierClicks = false;  // presses made before it are not for it
  bool dropLastClick = false;      // on closing, presses are forgotten
  // On closing, after the window is erased: waits for the buttons to come
  // up and forgets the click, so that the click that ended the dialog does
  // not reach what lies beneath. Not done while an exception unwinds.
  bool letGo = false;
};

class ModalScope {
 public:
  ModalScope(Kit& kit, const WindowSpec& window, const ModalOptions& options = {});
  // A scope without a window.
  explicit ModalScope(Kit& kit, const ModalOptions& options);
  ModalScope(ModalScope&& other) noexcept;
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
  ModalScope& operator=(ModalScope&&) = delete;
  ~ModalScope();

  // Closes now; the destructor then does nothing.
  void Close();

 private:
  void Open(const WindowSpec* window);
  void EraseWindow(Kit& kit);

  Kit* kit_;  // null once closed or moved from
  ModalOptions options_;
  bool hasWindow_ = false;
  size_t depth_ = 0;  // the window stack's depth with this scope's window on top
  CursorShape cursor_ = CursorShape::Normal;
  Rect confinement_ = WholeScreen;
  int exceptionsAtOpen_ = 0;
};

}  // namespace kit
