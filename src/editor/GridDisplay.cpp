/*
 * Draws the command grid from the menu and the view state, down to single cells. The layout is
 * looked up again at each drawing, so a change of layout needs the frame drawn anew as well as the
 * rows. Drawing the frame clears the screen, after which the rows must be forced out again.
 * RedrawVisibleRows compares topRow with lastDrawnTop to tell whether the whole page or just the
 * current row needs drawing, and scrolling keeps the two equal.
 */
#include "editor/GridDisplay.h"

#include <algorithm>

#include "kit/ColoursAndCursor.h"
#include "kit/Kit.h"
#include "kit/NumberText.h"
#include "editor/GridLayout.h"
#include "editor/MarkedRows.h"
#include "menu/CommandTypes.h"
#include "menu/FlagsText.h"

namespace kestrel {

namespace {

constexpr uint8_t FrameAttr = 0x0E;   // yellow on black
constexpr uint8_t TitleAttr = 0x0A;   // light green on black
constexpr uint8_t NormalAttr = 0x0F;  // white on black
constexpr uint8_t HintAttr = 0x0E;
constexpr uint8_t FileNameAttr = 0x0B;  // light cyan on black
constexpr uint8_t Horizontal = 0xC4, Vertical = 0xB3, TopLeft = 0xDA, TopRight = 0xBF,
                  BottomLeft = 0xC0, BottomRight = 0xD9, TeeDown = 0xC2, TeeUp = 0xC1;
constexpr int LastGridColumn = 79;

// Marked rows: black on cyan, or on a monochrome screen not bright.
constexpr uint8_t MarkedAttr = 0x30, MonoMarkedAttr = 0x07;

// The highlight wins over the mark, so the current cell stays visible inside a marked range.
uint8_t RowAttr(const Grid& grid, int index, bool highlighted) {
  if (highlighted) return grid.Monochrome() ? 0x70 : 0x16;
  if (MarkedRows(grid.View(), grid.Menu().entryCount).Contains(index))
    return grid.Monochrome() ? MonoMarkedAttr : MarkedAttr;
  return NormalAttr;
}

// With topRow 10, entry 10 is on screen row 2 and entry 32 on row 24, the last grid line.
int ScreenRowOf(const Grid& grid, int index) { return index - grid.View().topRow + GridFirstLine; }

// Always exactly width characters, cut or filled with blanks, so a shorter text wipes out a longer
// one drawn before it.
std::string Padded(std::string_view text, int width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// The text of one field of an entry in the current layout.
std::string FieldText(const Grid& grid, const MenuEntry& entry, int field) {
  bool flags = grid.View().flagsEditMode;
  const GridField& f = CurrentLayout(flags).fields[field];
  switch (field) {
    case 1:
      return TypeText(entry.type, flags);
    case 2:
      return Padded(entry.data, f.width);
    case 3:
      return HotKeyText(entry.hotKey);
    case 4:
      return kit::NumberText(entry.security, 5);
    case 5:
      return FlagsText(entry.flags);
  }
  return {};
}

void DrawField(const Grid& grid, int index, int field, bool highlighted) {
  const GridLayout& layout = CurrentLayout(grid.View().flagsEditMode);
  // A column the layout lacks, or a row scrolled out of sight, is skipped, so callers need not
  // check either.
  if (field < 1 || field > layout.columnCount) return;
  int row = ScreenRowOf(grid, index);
  if (row < GridFirstLine || row >= GridFirstLine + GridLines) return;
  const GridField& f = layout.fields[field];
  uint8_t attr = RowAttr(grid, index, highlighted);
  // Rows past the last entry are blanks in the row's colour, which lets the highlight show on the
  // empty row too.
  if (index <= grid.Menu().entryCount)
    grid.Kit().screen.FastWrite(f.column, row, FieldText(grid, grid.Menu().Entry(index), field), attr);
  else
    grid.Kit().screen.Fill(f.column, row, f.width, ' ', attr);
}

// The separator template of the current layout on one screen row; with
// blanks true the cells between the lines are written too.
void DrawSeparators(const Grid& grid, int row, bool blanks) {
  const GridLayout& layout = CurrentLayout(grid.View().flagsEditMode);
  if (blanks) grid.Kit().screen.Fill(1, row, LastGridColumn, ' ', FrameAttr);
  for (int col : layout.separators) grid.Kit().screen.Put(col, row, kit::Cell{Vertical, FrameAttr});
}

void DrawBottomBorder(const Grid& grid) {
  kit::Screen& screen = grid.Kit().screen;
  screen.Fill(1, kit::ScreenRows, LastGridColumn, Horizontal, FrameAttr);
  for (int col : CurrentLayout(grid.View().flagsEditMode).separators)
    screen.Put(col, kit::ScreenRows, kit::Cell{TeeUp, FrameAttr});
  // The corners go last, so that a separator in column 1 or 79 does not leave a tee there.
  screen.Put(1, kit::ScreenRows, kit::Cell{BottomLeft, FrameAttr});
  screen.Put(LastGridColumn, kit::ScreenRows, kit::Cell{BottomRight, FrameAttr});
}

}  // namespace

// Key 13 is below 27 and gives "^M", as 13 + 64 is the code of M; key 65 is shown as itself
// between blanks; 0 and 1 both give "<A>".
std::string HotKeyText(uint8_t key) {
  if (key >= 27) return std::string{' ', static_cast<char>(key), ' '};
  if (key >= 2) return std::string{'^', static_cast<char>(key + 64), ' '};
  return "<A>";
}

// The flags layout gets a number and a blank, four cells in all. In the names layout the unknown
// text is 14 + 3 + 6 = 23 characters, the same width as the blank text for an empty slot.
std::string TypeText(uint8_t type, bool flagsLayout) {
  if (flagsLayout) return type == EmptySlotType ? std::string(4, ' ') : kit::NumberText(type, 3) + " ";
  if (type <= 55) return std::string(CommandTypeName(type));
  if (type >= EmptySlotType) return std::string(23, ' ');
  return "Unknown Type  " + kit::NumberText(type, 3) + std::string(6, ' ');
}

// Clears the whole screen and draws neither entries nor status line; the caller draws those
// afterwards.
void DrawGridFrame(const Grid& grid) {
  kit::Screen& screen = grid.Kit().screen;
  const GridLayout& layout = CurrentLayout(grid.View().flagsEditMode);
  screen.SetWindow(kit::WholeScreen);
  SetTextColours(grid.Kit(), 15, 0);
  screen.ClearWindow();

  screen.Fill(1, 1, LastGridColumn, Horizontal, FrameAttr);
  for (int col : layout.separators) screen.Put(col, 1, kit::Cell{TeeDown, FrameAttr});
  screen.Put(1, 1, kit::Cell{TopLeft, FrameAttr});
  screen.Put(LastGridColumn, 1, kit::Cell{TopRight, FrameAttr});
  DrawBottomBorder(grid);
  for (const GridTitle& title : layout.titles) {
    int length = static_cast<int>(title.text.size());
    // A blank on each side sets the title off from the border line.
    screen.Put(title.column - 1, 1, kit::Cell{' ', FrameAttr});
    screen.FastWrite(title.column, 1, title.text, TitleAttr);
    screen.Put(title.column + length, 1, kit::Cell{' ', FrameAttr});
  }
  // The screen was just cleared, so the cells between the lines need no blanks.
  for (int row = GridFirstLine; row < GridFirstLine + GridLines; ++row) DrawSeparators(grid, row, false);
  screen.SetCursorPosition(1, 1);
}

void DrawGridRow(const Grid& grid, int index, bool highlighted) {
  int columns = CurrentLayout(grid.View().flagsEditMode).columnCount;
  for (int field = 1; field <= columns; ++field) DrawField(grid, index, field, highlighted);
}

void DrawGridCell(const Grid& grid, int index, bool highlighted) {
  DrawField(grid, index, grid.View().currentColumn, highlighted);
}

// When the page has not moved and nothing forces it, only the current row is drawn. A caller that
// leaves a row must therefore take the highlight off the old cell itself.
void RedrawVisibleRows(Grid& grid) {
  GridView& view = grid.View();
  // The empty row after the last entry counts as a line: with topRow 1 and 10 entries the last is
  // 11, with 40 entries it is 23.
  int last = std::min(view.topRow + GridLines - 1, grid.Menu().entryCount + 1);
  if (view.topRow != view.lastDrawnTop || view.forceRedraw) {
    for (int index = view.topRow; index <= last; ++index) DrawGridRow(grid, index, false);
  }
  // The plain row first, then the highlighted cell over it; this also clears a highlight left in
  // another column of the row.
  DrawGridRow(grid, view.currentRow, false);
  DrawGridCell(grid, view.currentRow, true);
  view.lastDrawnTop = view.topRow;
  view.forceRedraw = false;
}

namespace {

void WriteGridStatus(const Grid& grid, uint8_t hintAttr, uint8_t nameAttr) {
  const GridLayout& layout = CurrentLayout(grid.View().flagsEditMode);
  kit::Screen& screen = grid.Kit().screen;
  // The border first, so that a shorter name leaves nothing of a longer one.
  DrawBottomBorder(grid);
  screen.FastWrite(layout.hintColumn, kit::ScreenRows, " Alt-F10 Help ", hintAttr);
  // At most 30 characters of the name and a blank on each side, so 32 cells.
  std::string name = " " + grid.Menu().fileName.substr(0, 30) + " ";
  screen.FastWrite(layout.statusColumn, kit::ScreenRows, name, nameAttr);
}

}  // namespace

void DrawGridStatus(const Grid& grid) { WriteGridStatus(grid, HintAttr, FileNameAttr); }

void DrawGridStatusInCurrentColours(const Grid& grid) {
  // Only the hint and the file name take the current attribute; the border keeps its own.
  uint8_t attr = grid.Kit().screen.Attr();
  WriteGridStatus(grid, attr, attr);
}

void ClearGridHint(const Grid& grid) {
  const GridLayout& layout = CurrentLayout(grid.View().flagsEditMode);
  // 14 is the length of " Alt-F10 Help "; the border line is put back in its place.
  grid.Kit().screen.Fill(layout.hintColumn, kit::ScreenRows, 14, Horizontal, FrameAttr);
}

void ScrollGridOneLine(Grid& grid, ScrollDirection direction) {
  kit::Screen& screen = grid.Kit().screen;
  // The window keeps the scrolling to the grid lines and off the top and bottom borders. The left
  // line in column 1 stays outside it.
  screen.SetWindow(kit::Rect{2, GridFirstLine, 79, GridFirstLine + GridLines - 1});
  screen.SetAttr(NormalAttr);
  if (direction == ScrollDirection::ContentUp) {
    screen.GotoXY(1, 1);
    // Deleting the top line moves the rest up and opens the bottom one; inserting a line there
    // does the reverse.
    screen.DeleteLine();
  } else {
    screen.GotoXY(1, 1);
    screen.InsertLine();
  }
  screen.SetWindow(kit::WholeScreen);
  int openedRow = direction == ScrollDirection::ContentUp ? GridFirstLine + GridLines - 1 : GridFirstLine;
  // The opened line has lost its separators, so they are drawn again, with blanks between them.
  DrawSeparators(grid, openedRow, true);
  int delta = direction == ScrollDirection::ContentUp ? 1 : -1;
  // There is no limit check here: the caller scrolls only when there is a line to bring in.
  grid.View().topRow = static_cast<int16_t>(grid.View().topRow + delta);
  // Keeps the next RedrawVisibleRows from drawing the whole page again.
  grid.View().lastDrawnTop = grid.View().topRow;
  // Going from topRow 5 to 6 with the content moving up opens screen row 24, which is entry 6 + 22
  // = 28. Past the empty row only the separators are drawn.
  int index = grid.View().topRow + (openedRow - GridFirstLine);
  if (index <= grid.Menu().entryCount + 1) DrawGridRow(grid, index, false);
}

}  // namespace kestrel

namespace kestrel {

void ShowGridFromTop(Grid& grid, bool statusInCurrentColours) {
  GridView& view = grid.View();
  // No page starts at -1, so the rows count as not yet drawn.
  view.lastDrawnTop = -1;
  DrawGridFrame(grid);
  MoveGridToTop(view);
  view.forceRedraw = true;
  if (statusInCurrentColours) DrawGridStatusInCurrentColours(grid);
  RedrawVisibleRows(grid);
}

// Unlike ShowGridFromTop, this keeps the page and the current cell where they are.
void RedrawGrid(Grid& grid) {
  DrawGridFrame(grid);
  DrawGridStatus(grid);
  // The frame wiped the rows although topRow is unchanged, so without this only the current row
  // would come back.
  grid.View().forceRedraw = true;
  RedrawVisibleRows(grid);
}

}  // namespace kestrel
