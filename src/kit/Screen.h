// The 80 x 25 text screen as a model of cells. All drawing changes this
// model; only the terminal backend turns it into bytes for a terminal.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 25;

// One character cell: a code page 437 byte and a PC text attribute
// (high nibble: blink bit and background 0-7, low nibble: foreground 0-15).
// Art drawn for iCE colours meant the blink bit as the bright half of the
// background. Such cells carry iceColours, so that the art and blinking
// cells can share a screen; only cells with the bit set carry it, so that
// cells which look the same compare equal.
struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool iceColours = false;
  bool operator==(const Cell&) const = default;
};

// A cell written in iCE colours or not, flagged only where it matters.
constexpr Cell PenCell(uint8_t ch, uint8_t attr, bool iceColours) {
  return Cell{ch, attr, iceColours && (attr & 0x80) != 0};
}

// A rectangle of whole-screen coordinates, corners included, 1-based.
struct Rect {
  int left = 1;
  int top = 1;
  int right = ScreenColumns;
  int bottom = ScreenRows;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  bool Contains(int col, int row) const {
    return col >= left && col <= right && row >= top && row <= bottom;
  }
  bool operator==(const Rect&) const = default;
};

constexpr Rect WholeScreen{1, 1, ScreenColumns, ScreenRows};

enum class CursorShape { Hidden, Normal };

inline constexpr uint8_t MakeAttr(int foreground, int background) {
  return static_cast<uint8_t>(((background & 0x0F) << 4) | (foreground & 0x0F));
}

using ScreenRow = std::array<Cell, ScreenColumns>;

// Takes the rows that sequential output scrolls off the top of the text
// window: a ScrollBack (kit/ScrollBack.h).
class ScrolledRowKeeper {
 public:
  virtual void Keep(const ScreenRow& row) = 0;

 protected:
  ~ScrolledRowKeeper() = default;
};

class Screen {
 public:
  using CellArray = std::array<Cell, ScreenColumns * ScreenRows>;

  Screen();

  // Whole-screen access; positions outside the screen are ignored.
  Cell Get(int col, int row) const;
  void Put(int col, int row, Cell cell);
  const CellArray& Cells() const { return cells_; }
  void SetCells(const CellArray& cells) { cells_ = cells; }

  // Writes text at a whole-screen position in one attribute, clipped at
  // column 80 (no wrapping, no control characters interpreted).
  void FastWrite(int col, int row, std::string_view text, uint8_t attr);
  // Fills count cells with one character.
  void Fill(int col, int row, int count, uint8_t ch, uint8_t attr);
  void Fill(int col, int row, int count, Cell cell);

  // The text window (viewport) for sequential output.
  void SetWindow(Rect window);
  Rect Window() const { return window_; }
  // Cursor inside the text window, 1-based relative to its top-left corner.
  void GotoXY(int x, int y);
  int WhereX() const { return cursorCol_ - window_.left + 1; }
  int WhereY() const { return cursorRow_ - window_.top + 1; }
  // Cursor in whole-screen coordinates.
  int CursorColumn() const { return cursorCol_; }
  int CursorRow() const { return cursorRow_; }
  void SetCursorPosition(int col, int row);
  void SetCursorShape(CursorShape shape) { cursorShape_ = shape; }
  CursorShape GetCursorShape() const { return cursorShape_; }

  // Current colours for sequential output.
  void SetAttr(uint8_t attr) { attr_ = attr; }
  uint8_t Attr() const { return attr_; }
  void SetColours(int foreground, int background) { attr_ = MakeAttr(foreground, background); }
  // Whether sequential output (and the blanks that clearing and scrolling
  // leave) is in iCE colours; off unless a display file asks for it.
  void SetIceColours(bool on) { ice_ = on; }
  bool IceColours() const { return ice_; }

  // Sequential output into the text window at the cursor: printable bytes in
  // the current colours; CR, LF, BS and BEL act as on a console. Wraps at the
  // window's right edge and scrolls inside the window at its bottom.
  void Write(std::string_view text);
  void WriteChar(uint8_t ch);     // the byte as a glyph, no control handling
  void WriteControl(uint8_t ch);  // one byte, control codes interpreted
  void NewLine();                 // CR LF

  void ClearWindow();  // fills the window with blanks, cursor to its top-left
  void ClearToEndOfLine();
  void InsertLine();   // at the cursor row; rows below move down
  void DeleteLine();   // at the cursor row; rows below move up
  void ScrollUp(Rect area, int lines, uint8_t fillAttr);
  void ScrollDown(Rect area, int lines, uint8_t fillAttr);

  // While a keeper takes them, each row that sequential output scrolls off
  // the top of the text window goes there first. A copy of the screen keeps nothing; assigning a screen leaves
  // the keeping as it was.
  void KeepScrolledRows(ScrolledRowKeeper* keeper) { keeper_.to = keeper; }

  // For tests and the final print: the 80 bytes of one row.
  std::string RowText(int row) const;
  // Bytes of a row segment.
  std::string Text(int col, int row, int length) const;

 private:
  Cell& At(int col, int row) { return cells_[(row - 1) * ScreenColumns + (col - 1)]; }
  Cell Pen(uint8_t ch) const { return PenCell(ch, attr_, ice_); }
  void AdvanceCursor();
  void Scroll(Rect area, int lines, Cell fill);  // up for lines > 0, down for lines < 0
  void ScrollForOutput();                        // the window one line up, its top row kept

  // Belongs to this screen object alone.
  struct Keeper {
    ScrolledRowKeeper* to = nullptr;
    Keeper() = default;
    Keeper(const Keeper&) {}
    Keeper& operator=(const Keeper&) { return *this; }
  };

  CellArray cells_;
  Rect window_ = WholeScreen;
  int cursorCol_ = 1;
  int cursorRow_ = 1;
  uint8_t attr_ = 0x07;
  bool ice_ = false;
  CursorShape cursorShape_ = CursorShape::Normal;
  Keeper keeper_;
};

}  // namespace kit
