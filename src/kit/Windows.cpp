/*
 * Draws frames and shadows straight into the screen's cells, and stacks windows over what they
 * cover. Open saves the covered cells and the screen's text state before it draws anything, and
 * EraseTop pops that entry and writes it back. An entry holds the screen as it was when its window
 * opened, so windows come off in reverse order, the last one first.
 */
#include "kit/Windows.h"

#include <algorithm>

namespace kit {

void DrawFrame(Screen& screen, Rect r, const FrameChars& f, uint8_t frameAttr,
               const std::string& title, uint8_t titleAttr) {
  // The side loops stop short of the corners, which are put separately below.
  for (int col = r.left + 1; col < r.right; ++col) {
    screen.Put(col, r.top, Cell{f.horizontal, frameAttr});
    screen.Put(col, r.bottom, Cell{f.horizontal, frameAttr});
  }
  for (int row = r.top + 1; row < r.bottom; ++row) {
    screen.Put(r.left, row, Cell{f.vertical, frameAttr});
    screen.Put(r.right, row, Cell{f.vertical, frameAttr});
  }
  screen.Put(r.left, r.top, Cell{f.upperLeft, frameAttr});
  screen.Put(r.right, r.top, Cell{f.upperRight, frameAttr});
  screen.Put(r.left, r.bottom, Cell{f.lowerLeft, frameAttr});
  screen.Put(r.right, r.bottom, Cell{f.lowerRight, frameAttr});
  if (!title.empty()) {
    // The title keeps clear of both corners and is cut on the right if too long. An odd blank
    // falls behind it: 7 characters in a room of 18 get 5 blanks before and 6 after. A negative
    // room gives an empty title.
    int room = r.Width() - 2;
    std::string shown = title.substr(0, std::max(room, 0));
    int col = r.left + 1 + (room - static_cast<int>(shown.size())) / 2;
    screen.FastWrite(col, r.top, shown, titleAttr);
  }
}

void DrawShadow(Screen& screen, Rect r, uint8_t shadowAttr) {
  auto darken = [&](int col, int row) {
    // The character stays readable in the shadow; only its attribute changes.
    Cell c = screen.Get(col, row);
    screen.Put(col, row, Cell{c.ch, shadowAttr});
  };
  // This loop includes the corner below right, so the next one stops at r.right. Both start one
  // cell in, which sets the shadow off from the window.
  for (int row = r.top + 1; row <= r.bottom + 1; ++row) darken(r.right + 1, row);
  for (int col = r.left + 1; col <= r.right; ++col) darken(col, r.bottom + 1);
}

void WindowStack::Open(Screen& screen, const WindowSpec& shape) {
  Saved saved;
  saved.shape = shape;
  Rect covered = shape.outer;
  if (shape.shadow) {
    covered.right += 1;
    covered.bottom += 1;
  }
  // Left and top are clamped first because they are the lower bounds for right and bottom;
  // std::clamp needs its low bound not above its high one. A shadow past the last column or row is
  // thus not saved.
  covered.left = std::clamp(covered.left, 1, ScreenColumns);
  covered.top = std::clamp(covered.top, 1, ScreenRows);
  covered.right = std::clamp(covered.right, covered.left, ScreenColumns);
  covered.bottom = std::clamp(covered.bottom, covered.top, ScreenRows);
  saved.covered = covered;
  // Cells are stored row by row, and EraseTop must walk the same rectangle in the same order.
  for (int row = covered.top; row <= covered.bottom; ++row)
    for (int col = covered.left; col <= covered.right; ++col)
      saved.cells.push_back(screen.Get(col, row));
  // The text state has to be read here, before the calls below change the colour and the text
  // window.
  saved.textWindow = screen.Window();
  saved.cursorCol = screen.CursorColumn();
  saved.cursorRow = screen.CursorRow();
  saved.attr = screen.Attr();
  saved.cursorShape = screen.GetCursorShape();
  stack_.push_back(std::move(saved));

  Rect inside = shape.outer;
  if (shape.framed) {
    DrawFrame(screen, shape.outer, shape.frame, shape.frameAttr, shape.title, shape.titleAttr);
    inside = Rect{shape.outer.left + 1, shape.outer.top + 1, shape.outer.right - 1,
                  shape.outer.bottom - 1};
  }
  if (shape.shadow) DrawShadow(screen, shape.outer, shape.shadowAttr);
  // The body colour is set even if the frame leaves no room inside.
  screen.SetAttr(shape.bodyAttr);
  // A frame with nothing inside leaves the text window alone: clearing it
  // would touch cells this window did not save.
  if (inside.Width() > 0 && inside.Height() > 0) {
    screen.SetWindow(inside);
    if (shape.clear) screen.ClearWindow();
  }
}

void WindowStack::EraseTop(Screen& screen) {
  // Erasing with no window open does nothing.
  if (stack_.empty()) return;
  Saved saved = std::move(stack_.back());
  stack_.pop_back();
  // A running index matches the order in which Open stored the cells; the rectangle includes the
  // saved part of the shadow.
  size_t i = 0;
  for (int row = saved.covered.top; row <= saved.covered.bottom; ++row)
    for (int col = saved.covered.left; col <= saved.covered.right; ++col)
      screen.Put(col, row, saved.cells[i++]);
  screen.SetWindow(saved.textWindow);
  screen.SetCursorPosition(saved.cursorCol, saved.cursorRow);
  screen.SetAttr(saved.attr);
  screen.SetCursorShape(saved.cursorShape);
}

}  // namespace kit
