// Geometry and drawing of the pull-down menu's levels. Every level on the
// screen is a window of the kit's window stack, so closing levels in any
// order of nesting gives back the screen cell for cell.
#include <algorithm>

#include "kit/Kit.h"
#include "kit/PullDownMenu.h"

namespace kit {

namespace {

// The menu's windows must not move the text window, cursor or colours the
// program uses for its own output.
class KeepTextState {
 public:
  explicit KeepTextState(Screen& screen)
      : screen_(screen),
        window_(screen.Window()),
        col_(screen.CursorColumn()),
        row_(screen.CursorRow()),
        attr_(screen.Attr()),
        shape_(screen.GetCursorShape()) {}
  ~KeepTextState() {
    screen_.SetWindow(window_);
    screen_.SetCursorPosition(col_, row_);
    screen_.SetAttr(attr_);
    screen_.SetCursorShape(shape_);
  }

 private:
  Screen& screen_;
  Rect window_;
  int col_, row_;
  uint8_t attr_;
  CursorShape shape_;
};

int Length(const std::string& s) { return static_cast<int>(s.size()); }

}  // namespace

// Columns count from 1 at the level's inner left edge, and each label has a blank on either side.
// "File" and "Edit" get columns 2 and 2 + 4 + 2 = 8. An item's positive barColumn overrides the
// running column, and the items after it follow on from there.
int PullDownMenu::BarLabelColumn(int level, int item) const {
  const std::vector<MenuItem>& items = levels_[level].items;
  int col = 2;
  for (int i = 0; i <= item; ++i) {
    if (items[i].barColumn > 0) col = items[i].barColumn;
    if (i < item) col += Length(items[i].label) + 2;
  }
  return col;
}

// The width leaves out the frame, which adds 2 each way. A width that is not positive is measured
// from the labels: a bar of "File" and "Edit" needs 8 + 4 = 12, the last cell being the blank
// after "Edit".
Rect PullDownMenu::OuterRect(int level) const {
  const MenuLevel& l = levels_[level];
  int frame = l.framed ? 1 : 0;
  int width = l.width;
  int height = 1;
  if (l.kind == LevelKind::Bar) {
    if (width <= 0)
      for (int i = 0; i < static_cast<int>(l.items.size()); ++i)
        width = std::max(width, BarLabelColumn(level, i) + Length(l.items[i].label));
  } else {
    if (width <= 0)
      for (const MenuItem& item : l.items) width = std::max(width, Length(item.label) + 2);
    height = std::max(1, static_cast<int>(l.items.size()));
  }
  // A level without items still gets one cell, so the rectangle is not turned inside out.
  width = std::max(width, 1);
  return Rect{l.col, l.row, l.col + width - 1 + 2 * frame, l.row + height - 1 + 2 * frame};
}

Rect PullDownMenu::Inner(const Open& open) const {
  if (!levels_[open.level].framed) return open.outer;
  return Rect{open.outer.left + 1, open.outer.top + 1, open.outer.right - 1, open.outer.bottom - 1};
}

// Gives the cells an item covers, its blanks included, clipped to the inner area. False means
// nothing of it is visible, and the output values must then not be used.
bool PullDownMenu::ItemSpan(const Open& open, int item, int& col, int& row, int& length) const {
  const MenuLevel& l = levels_[open.level];
  if (item < 0 || item >= static_cast<int>(l.items.size())) return false;
  Rect inner = Inner(open);
  if (l.kind == LevelKind::Vertical) {
    col = inner.left;
    row = inner.top + item;
    length = inner.Width();
    return row <= inner.bottom;
  }
  // The span starts on the blank before the label: column 8 gives an offset of 6, and "Edit"
  // covers six cells from there.
  int start = inner.left + BarLabelColumn(open.level, item) - 2;
  int end = start + Length(l.items[item].label) + 1;
  start = std::max(start, inner.left);
  end = std::min(end, inner.right);
  col = start;
  row = inner.top;
  length = end - start + 1;
  return length > 0;
}

// Searches from the topmost level down, and the first window over the cell decides even when no
// item is there. A frame therefore gives item -1 and hides the levels beneath it. Disabled items
// are reported too, so callers must check Selectable.
std::optional<PullDownMenu::Hit> PullDownMenu::HitTest(int col, int row) const {
  for (int i = static_cast<int>(open_.size()) - 1; i >= 0; --i) {
    const Open& open = open_[i];
    if (!open.outer.Contains(col, row)) continue;
    int items = static_cast<int>(levels_[open.level].items.size());
    for (int item = 0; item < items; ++item) {
      int c, r, n;
      if (ItemSpan(open, item, c, r, n) && r == row && col >= c && col < c + n) return Hit{i, item};
    }
    return Hit{i, -1};
  }
  return std::nullopt;
}

void PullDownMenu::DrawItem(Kit& kit, const Open& open, int item) {
  const MenuLevel& l = levels_[open.level];
  if (item < 0 || item >= static_cast<int>(l.items.size())) return;
  const MenuItem& it = l.items[item];
  Rect inner = Inner(open);
  int start = inner.left, row = inner.top + item;
  std::string text = " " + it.label + " ";
  if (l.kind == LevelKind::Bar) {
    start = inner.left + BarLabelColumn(open.level, item) - 2;
    row = inner.top;
  } else {
    // A list item fills the whole inner width, so its highlight is an unbroken bar; a label that
    // is too long is cut.
    text.resize(std::max(inner.Width(), 0), ' ');
  }
  if (row > inner.bottom) return;
  uint8_t attr = it.disabled ? colours.disabled : item == open.current ? colours.selected : colours.body;
  // highlightPos counts from 1 within the label, and text has one blank in front, so the same
  // number indexes text directly: for "File" with 1, text[1] is 'F'. The current item and disabled
  // items keep a single colour.
  bool letter = !it.disabled && item != open.current && it.highlightPos >= 1 &&
                it.highlightPos <= Length(it.label);
  for (int k = 0; k < Length(text); ++k) {
    int col = start + k;
    if (col < inner.left || col > inner.right) continue;
    uint8_t a = letter && k == it.highlightPos ? colours.highlight : attr;
    kit.screen.Put(col, row, Cell{static_cast<uint8_t>(text[k]), a});
  }
}

// The background is filled before the items go on, which clears the gaps between bar labels and
// the rows no item uses.
void PullDownMenu::DrawLevel(Kit& kit, const Open& open) {
  const MenuLevel& l = levels_[open.level];
  if (l.framed) DrawFrame(kit.screen, open.outer, l.frame, colours.frame, l.title, colours.header);
  Rect inner = Inner(open);
  for (int row = inner.top; row <= inner.bottom; ++row)
    kit.screen.Fill(inner.left, row, inner.Width(), ' ', colours.body);
  for (int item = 0; item < static_cast<int>(l.items.size()); ++item) DrawItem(kit, open, item);
}

// Walks from the lowest level up, so where levels share a help row the topmost one's text is what
// stays. An empty help text blanks the row.
void PullDownMenu::DrawHelp(Kit& kit) {
  for (const Open& open : open_) {
    const MenuLevel& l = levels_[open.level];
    if (l.helpRow < 1 || l.helpRow > ScreenRows) continue;
    std::string text;
    if (open.current >= 0 && open.current < static_cast<int>(l.items.size()))
      text = l.items[open.current].help;
    text.resize(ScreenColumns, ' ');
    kit.screen.FastWrite(1, l.helpRow, text, colours.help);
  }
}

void PullDownMenu::OpenLevel(Kit& kit, int level, int current) {
  KeepTextState keep(kit.screen);
  const MenuLevel& l = levels_[level];
  // The depth is noted before either window opens, so CloseTopLevel can erase both the level and
  // its help row by going back to it.
  Open open{level, current, OuterRect(level), kit.windows.Depth(), false};
  if (!Selectable(level, current)) open.current = FirstSelectable(level);
  // Only the first open level using a help row saves it. A second save would hold the menu's own
  // help text, not the program's row.
  bool helpSaved = std::any_of(open_.begin(), open_.end(), [&](const Open& o) {
    return o.savedHelp && levels_[o.level].helpRow == l.helpRow;
  });
  if (l.helpRow >= 1 && l.helpRow <= ScreenRows && !helpSaved) {
    WindowSpec help;
    help.outer = Rect{1, l.helpRow, ScreenColumns, l.helpRow};
    // Neither framed nor cleared: this window is there just to save the row, so that erasing it
    // gives the row back.
    help.framed = false;
    help.clear = false;
    help.frame = l.frame;
    kit.windows.Open(kit.screen, help);
    open.savedHelp = true;
  }
  WindowSpec shape;
  shape.outer = open.outer;
  shape.framed = l.framed;
  shape.clear = true;
  shape.frameAttr = colours.frame;
  shape.titleAttr = colours.header;
  shape.bodyAttr = colours.body;
  shape.title = l.title;
  shape.shadow = l.shadow;
  shape.shadowAttr = colours.shadow;
  shape.frame = l.frame;
  kit.windows.Open(kit.screen, shape);
  // The level must be in the list before DrawHelp, which walks the open levels.
  open_.push_back(open);
  DrawLevel(kit, open_.back());
  DrawHelp(kit);
}

void PullDownMenu::CloseTopLevel(Kit& kit) {
  if (open_.empty()) return;
  KeepTextState keep(kit.screen);
  Open open = open_.back();
  open_.pop_back();
  // Remembered by level, so the list reopens on the same item.
  lastChoice_[open.level] = open.current;
  while (kit.windows.Depth() > open.baseDepth) kit.windows.EraseTop(kit.screen);
  DrawHelp(kit);
}

void PullDownMenu::CloseAbove(Kit& kit, size_t keep) {
  while (open_.size() > keep) CloseTopLevel(kit);
}

// Repaints just the two items that changed, plus the help. DrawItem ignores an index out of range,
// so a level with no items is harmless here.
void PullDownMenu::SetCurrent(Kit& kit, size_t openIndex, int item) {
  Open& open = open_[openIndex];
  if (open.current == item) return;
  int old = open.current;
  open.current = item;
  DrawItem(kit, open, old);
  DrawItem(kit, open, item);
  DrawHelp(kit);
}

void PullDownMenu::RedrawOpenLevel(Kit& kit) {
  if (open_.empty()) return;
  DrawLevel(kit, open_.back());
  DrawHelp(kit);
}

// Drawn from the lowest level up, so that submenus end up over their parents.
void PullDownMenu::Redraw(Kit& kit) {
  for (const Open& open : open_) DrawLevel(kit, open);
  DrawHelp(kit);
}

}  // namespace kit
