// Windows that keep the cells they cover and put them back exactly when
// they are erased; frames, titles, colours and shadows.
#pragma once

#include <string>
#include <vector>

#include "kit/Frame.h"
#include "kit/Screen.h"

namespace kit {

struct WindowSpec {
  Rect outer;           // frame included
  bool framed = true;
  FrameChars frame = DoubleFrame;
  bool clear = true;    // clear the inside when it opens
  uint8_t frameAttr = 0x07;
  uint8_t titleAttr = 0x07;
  uint8_t bodyAttr = 0x07;
  std::string title;    // drawn centred in the top frame line
  bool shadow = false;  // darkens one column right and one row below
  uint8_t shadowAttr = 0x08;
};

// A framed window, cleared when it opens.
inline WindowSpec FramedWindow(Rect outer, uint8_t frameAttr, uint8_t titleAttr, uint8_t bodyAttr,
                               std::string title = {}, const FrameChars& frame = DoubleFrame) {
  WindowSpec shape;
  shape.outer = outer;
  shape.frame = frame;
  shape.frameAttr = frameAttr;
  shape.titleAttr = titleAttr;
  shape.bodyAttr = bodyAttr;
  shape.title = std::move(title);
  return shape;
}

// A window without a frame, cleared in one colour when it opens.
inline WindowSpec PlainWindow(Rect outer, uint8_t attr) {
  WindowSpec shape = FramedWindow(outer, attr, attr, attr);
  shape.framed = false;
  return shape;
}

class WindowStack {
 public:
  // Opens a window: saves what it covers (shadow included), the text window,
  // the cursor and the colours; draws it; the text window becomes its inside
  // (the whole area for a window without frame), in the body colour.
  void Open(Screen& screen, const WindowSpec& shape);
  // Restores the screen under the top window and what was saved with it.
  void EraseTop(Screen& screen);
  size_t Depth() const { return stack_.size(); }
  bool Empty() const { return stack_.empty(); }
  const WindowSpec& Top() const { return stack_.back().shape; }

 private:
  struct Saved {
    WindowSpec shape;
    Rect covered;
    std::vector<Cell> cells;
    Rect textWindow;
    int cursorCol, cursorRow;
    uint8_t attr;
    CursorShape cursorShape;
  };
  std::vector<Saved> stack_;
};

// Draws a frame with an optional centred title, without saving anything.
void DrawFrame(Screen& screen, Rect outer, const FrameChars& frame, uint8_t frameAttr,
               const std::string& title, uint8_t titleAttr);
// Gives the cells one column right and one row below a rectangle the shadow look.
void DrawShadow(Screen& screen, Rect outer, uint8_t shadowAttr);

}  // namespace kit
