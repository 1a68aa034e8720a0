/*
 * Draws on a grid of 80 x 25 cells in two ways. Direct calls take whole-screen positions and leave
 * the cursor alone, while sequential output passes from Write through WriteControl and WriteChar
 * to the cell at the cursor, after which AdvanceCursor wraps or scrolls inside the window. At
 * turns a position into a cell without checking it, so positions have to be bounded before they
 * reach it.
 */
#include "kit/Screen.h"

#include <algorithm>

namespace kit {

Screen::Screen() { cells_.fill(Cell{' ', 0x07}); }

Cell Screen::Get(int col, int row) const {
  if (!WholeScreen.Contains(col, row)) return Cell{};
  // Row-major from 0: column 1 of row 2 is cell 80.
  return cells_[(row - 1) * ScreenColumns + (col - 1)];
}

void Screen::Put(int col, int row, Cell cell) {
  if (WholeScreen.Contains(col, row)) At(col, row) = cell;
}

void Screen::FastWrite(int col, int row, std::string_view text, uint8_t attr) {
  if (row < 1 || row > ScreenRows) return;
  for (unsigned char ch : text) {
    if (col > ScreenColumns) break;
    // Columns left of the screen still use up text: "ABCD" written at column -1 shows "CD" from
    // column 1.
    if (col >= 1) At(col, row) = Cell{ch, attr};
    ++col;
  }
}

void Screen::Fill(int col, int row, int count, uint8_t ch, uint8_t attr) { Fill(col, row, count, Cell{ch, attr}); }

void Screen::Fill(int col, int row, int count, Cell cell) {
  for (int i = 0; i < count; ++i) Put(col + i, row, cell);
}

void Screen::SetWindow(Rect window) {
  window.left = std::clamp(window.left, 1, ScreenColumns);
  // The left edge is settled first because it is the lower bound here; left 90 with right 20
  // becomes a window of the single column 80.
  window.right = std::clamp(window.right, window.left, ScreenColumns);
  window.top = std::clamp(window.top, 1, ScreenRows);
  window.bottom = std::clamp(window.bottom, window.top, ScreenRows);
  window_ = window;
  cursorCol_ = window_.left;
  cursorRow_ = window_.top;
}

void Screen::GotoXY(int x, int y) {
  int col = window_.left + x - 1;
  int row = window_.top + y - 1;
  if (window_.Contains(col, row)) {
    cursorCol_ = col;
    cursorRow_ = row;
  }
}

void Screen::SetCursorPosition(int col, int row) {
  // Bounded by the screen and not the window, so the cursor may end up outside the window;
  // WriteChar then pulls it back in, while the line operations do nothing.
  cursorCol_ = std::clamp(col, 1, ScreenColumns);
  cursorRow_ = std::clamp(row, 1, ScreenRows);
}

void Screen::Write(std::string_view text) {
  for (unsigned char ch : text) WriteControl(ch);
}

void Screen::AdvanceCursor() {
  ++cursorCol_;
  // The wrap comes as soon as the last column is filled, so a character in the window's bottom
  // right cell scrolls at once.
  if (cursorCol_ > window_.right) {
    cursorCol_ = window_.left;
    if (cursorRow_ < window_.bottom) {
      ++cursorRow_;
    } else {
      ScrollForOutput();
    }
  }
}

void Screen::ScrollForOutput() {
  // The top row is copied before Scroll overwrites it, at full screen width even when the window
  // is narrower.
  if (keeper_.to) {
    ScreenRow row;
    std::copy_n(cells_.begin() + (window_.top - 1) * ScreenColumns, ScreenColumns, row.begin());
    keeper_.to->Keep(row);
  }
  Scroll(window_, 1, Pen(' '));
}

void Screen::WriteChar(uint8_t ch) {
  // A cursor left outside the window (by a move of the window) re-enters it.
  if (!window_.Contains(cursorCol_, cursorRow_)) {
    cursorCol_ = std::clamp(cursorCol_, window_.left, window_.right);
    cursorRow_ = std::clamp(cursorRow_, window_.top, window_.bottom);
  }
  At(cursorCol_, cursorRow_) = Pen(ch);
  AdvanceCursor();
}

void Screen::NewLine() {
  cursorCol_ = window_.left;
  if (cursorRow_ < window_.bottom) {
    ++cursorRow_;
  } else {
    ScrollForOutput();
  }
}

void Screen::WriteControl(uint8_t ch) {
  switch (ch) {
    case '\r':
      cursorCol_ = window_.left;
      break;
    case '\n':
      // A line feed keeps the column, unlike NewLine.
      if (cursorRow_ < window_.bottom) {
        ++cursorRow_;
      } else {
        ScrollForOutput();
      }
      break;
    case '\b':
      if (cursorCol_ > window_.left) --cursorCol_;
      break;
    case 7:  // BEL: no sound on a model screen
      break;
    default:
      WriteChar(ch);
  }
}

void Screen::ClearWindow() {
  for (int row = window_.top; row <= window_.bottom; ++row)
    for (int col = window_.left; col <= window_.right; ++col) At(col, row) = Pen(' ');
  cursorCol_ = window_.left;
  cursorRow_ = window_.top;
}

void Screen::ClearToEndOfLine() {
  if (!window_.Contains(cursorCol_, cursorRow_)) return;
  for (int col = cursorCol_; col <= window_.right; ++col) At(col, cursorRow_) = Pen(' ');
}

void Screen::InsertLine() {
  if (!window_.Contains(cursorCol_, cursorRow_)) return;
  Scroll(Rect{window_.left, cursorRow_, window_.right, window_.bottom}, -1, Pen(' '));
}

void Screen::DeleteLine() {
  if (!window_.Contains(cursorCol_, cursorRow_)) return;
  // Calls Scroll directly, so the deleted row never reaches the keeper.
  Scroll(Rect{window_.left, cursorRow_, window_.right, window_.bottom}, 1, Pen(' '));
}

void Screen::ScrollUp(Rect area, int lines, uint8_t fillAttr) { Scroll(area, lines, Cell{' ', fillAttr}); }

void Screen::ScrollDown(Rect area, int lines, uint8_t fillAttr) { Scroll(area, -lines, Cell{' ', fillAttr}); }

void Screen::Scroll(Rect area, int lines, Cell fill) {
  // Rows are taken in the order that reads each before it is overwritten.
  const int first = lines > 0 ? area.top : area.bottom;
  const int step = lines > 0 ? 1 : -1;
  for (int row = first; row >= area.top && row <= area.bottom; row += step) {
    int from = row + lines;
    bool inside = from >= area.top && from <= area.bottom;
    for (int col = area.left; col <= area.right; ++col) At(col, row) = inside ? At(col, from) : fill;
  }
}

std::string Screen::RowText(int row) const { return Text(1, row, ScreenColumns); }

std::string Screen::Text(int col, int row, int length) const {
  std::string out;
  out.reserve(length);
  for (int i = 0; i < length; ++i) out.push_back(static_cast<char>(Get(col + i, row).ch));
  return out;
}

}  // namespace kit
