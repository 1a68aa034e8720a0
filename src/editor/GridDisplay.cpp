#include "editor/GridDisplay.h"

#include <algorithm>

#include "app/App.h"
#include "ui/Utilities.h"
#include "editor/GridLayout.h"
#include "menu/CommandTypes.h"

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

uint8_t RowAttr(const App& app, bool highlighted) {
  if (!highlighted) return NormalAttr;
  return app.state.monochrome ? 0x70 : 0x16;
}

int ScreenRowOf(const App& app, int index) { return index - app.grid.topRow + GridFirstLine; }

std::string Padded(std::string_view text, int width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// The text of one field of an entry in the current layout.
std::string FieldText(const App& app, const MenuEntry& entry, int field) {
  bool flags = app.grid.flagsEditMode;
  const GridField& f = CurrentLayout(flags).fields[field];
  switch (field) {
    case 1:
      return TypeText(entry.type, flags);
    case 2:
      return Padded(entry.data, f.width);
    case 3:
      return HotKeyText(entry.hotKey);
    case 4:
      return NumberText(entry.security, 5);
    case 5:
      return FlagsText(entry.flags);
  }
  return {};
}

void DrawField(App& app, int index, int field, bool highlighted) {
  const GridLayout& layout = CurrentLayout(app.grid.flagsEditMode);
  if (field < 1 || field > layout.columnCount) return;
  int row = ScreenRowOf(app, index);
  if (row < GridFirstLine || row >= GridFirstLine + GridLines) return;
  const GridField& f = layout.fields[field];
  uint8_t attr = RowAttr(app, highlighted);
  if (index <= app.document.entryCount)
    app.kit.screen.FastWrite(f.column, row, FieldText(app, app.document.Entry(index), field), attr);
  else
    app.kit.screen.Fill(f.column, row, f.width, ' ', attr);
}

// The separator template of the current layout on one screen row; with
// blanks true the cells between the lines are written too.
void DrawSeparators(App& app, int row, bool blanks) {
  const GridLayout& layout = CurrentLayout(app.grid.flagsEditMode);
  if (blanks) app.kit.screen.Fill(1, row, LastGridColumn, ' ', FrameAttr);
  for (int col : layout.separators) app.kit.screen.Put(col, row, kit::Cell{Vertical, FrameAttr});
}

}  // namespace

std::string FlagsText(const FlagSet& flags) {
  std::string out;
  for (int group = 0; group < 4; ++group) {
    if (group > 0) out += ' ';
    for (int flag = 1; flag <= 8; ++flag) out += flags.Get(group, flag) ? 'X' : '-';
  }
  return out;
}

std::string HotKeyText(uint8_t key) {
  if (key >= 27) return std::string{' ', static_cast<char>(key), ' '};
  if (key >= 2) return std::string{'^', static_cast<char>(key + 64), ' '};
  return "<A>";
}

std::string TypeText(uint8_t type, bool flagsLayout) {
  if (flagsLayout) return type == EmptySlotType ? std::string(4, ' ') : NumberText(type, 3) + " ";
  if (type <= 55) return std::string(CommandTypeName(type));
  if (type >= EmptySlotType) return std::string(23, ' ');
  return "Unknown Type  " + NumberText(type, 3) + std::string(6, ' ');
}

void DrawGridFrame(App& app) {
  kit::Screen& screen = app.kit.screen;
  const GridLayout& layout = CurrentLayout(app.grid.flagsEditMode);
  screen.SetWindow(kit::WholeScreen);
  SetTextColours(app.kit, 15, 0);
  screen.ClearWindow();

  screen.Fill(1, 1, LastGridColumn, Horizontal, FrameAttr);
  screen.Fill(1, kit::ScreenRows, LastGridColumn, Horizontal, FrameAttr);
  for (int col : layout.separators) {
    screen.Put(col, 1, kit::Cell{TeeDown, FrameAttr});
    screen.Put(col, kit::ScreenRows, kit::Cell{TeeUp, FrameAttr});
  }
  screen.Put(1, 1, kit::Cell{TopLeft, FrameAttr});
  screen.Put(LastGridColumn, 1, kit::Cell{TopRight, FrameAttr});
  screen.Put(1, kit::ScreenRows, kit::Cell{BottomLeft, FrameAttr});
  screen.Put(LastGridColumn, kit::ScreenRows, kit::Cell{BottomRight, FrameAttr});
  for (const GridTitle& title : layout.titles) {
    int length = static_cast<int>(title.text.size());
    screen.Put(title.column - 1, 1, kit::Cell{' ', FrameAttr});
    screen.FastWrite(title.column, 1, title.text, TitleAttr);
    screen.Put(title.column + length, 1, kit::Cell{' ', FrameAttr});
  }
  for (int row = GridFirstLine; row < GridFirstLine + GridLines; ++row) DrawSeparators(app, row, false);
  screen.SetCursorPosition(1, 1);
}

void DrawGridRow(App& app, int index, bool highlighted) {
  int columns = CurrentLayout(app.grid.flagsEditMode).columnCount;
  for (int field = 1; field <= columns; ++field) DrawField(app, index, field, highlighted);
}

void DrawGridCell(App& app, int index, bool highlighted) {
  DrawField(app, index, app.grid.currentColumn, highlighted);
}

void RedrawVisibleRows(App& app) {
  GridView& grid = app.grid;
  int last = std::min(grid.topRow + GridLines - 1, app.document.entryCount + 1);
  if (grid.topRow != grid.lastDrawnTop || grid.forceRedraw) {
    for (int index = grid.topRow; index <= last; ++index) DrawGridRow(app, index, false);
  }
  DrawGridRow(app, grid.currentRow, false);
  DrawGridCell(app, grid.currentRow, true);
  grid.lastDrawnTop = grid.topRow;
  grid.forceRedraw = false;
}

namespace {

void WriteGridStatus(App& app, uint8_t hintAttr, uint8_t nameAttr) {
  const GridLayout& layout = CurrentLayout(app.grid.flagsEditMode);
  kit::Screen& screen = app.kit.screen;
  screen.FastWrite(layout.hintColumn, kit::ScreenRows, " Alt-F10 Help ", hintAttr);
  std::string name = " " + app.document.fileName.substr(0, 30) + " ";
  screen.FastWrite(layout.statusColumn, kit::ScreenRows, name, nameAttr);
}

}  // namespace

void DrawGridStatus(App& app) { WriteGridStatus(app, HintAttr, FileNameAttr); }

void DrawGridStatusInCurrentColours(App& app) {
  uint8_t attr = app.kit.screen.Attr();
  WriteGridStatus(app, attr, attr);
}

void ClearGridHint(App& app) {
  const GridLayout& layout = CurrentLayout(app.grid.flagsEditMode);
  app.kit.screen.Fill(layout.hintColumn, kit::ScreenRows, 14, Horizontal, FrameAttr);
}

void ScrollGridOneLine(App& app, ScrollDirection direction) {
  kit::Screen& screen = app.kit.screen;
  screen.SetWindow(kit::Rect{2, GridFirstLine, 79, GridFirstLine + GridLines - 1});
  screen.SetAttr(NormalAttr);
  if (direction == ScrollDirection::ContentUp) {
    screen.GotoXY(1, 1);
    screen.DeleteLine();
  } else {
    screen.GotoXY(1, 1);
    screen.InsertLine();
  }
  screen.SetWindow(kit::WholeScreen);
  int openedRow = direction == ScrollDirection::ContentUp ? GridFirstLine + GridLines - 1 : GridFirstLine;
  DrawSeparators(app, openedRow, true);
  int delta = direction == ScrollDirection::ContentUp ? 1 : -1;
  app.grid.topRow = static_cast<int16_t>(app.grid.topRow + delta);
  app.grid.lastDrawnTop = app.grid.topRow;
  int index = app.grid.topRow + (openedRow - GridFirstLine);
  if (index <= app.document.entryCount + 1) DrawGridRow(app, index, false);
}

}  // namespace kestrel
