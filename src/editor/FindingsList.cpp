/*
 * Shows the findings in a framed window and gives back the index of the one chosen, or nothing
 * when it is left. The constructor turns every finding into a line of text, then Run draws the
 * page and passes keys and clicks to the handlers until one returns something other than Going.
 * The handlers move through MoveTo and Sideways, which keep the position within the list and
 * redraw the page.
 */
#include "editor/FindingsList.h"

#include <algorithm>
#include <string>

#include "editor/ListWindow.h"
#include "kit/Input.h"
#include "kit/Kit.h"

namespace kestrel {

namespace {

constexpr kit::Rect Outer{2, 3, 79, 23};
constexpr kit::Rect Lines{3, 4, 78, 22};  // one finding a row, a blank column each side
constexpr int TextColumn = Lines.left + 1;
// 78 - 3 - 1 gives 74 columns of text, from column 4 to 77.
constexpr int TextWidth = Lines.right - Lines.left - 1;
constexpr int PageHeight = Lines.bottom - Lines.top + 1;
constexpr int SidewaysStep = 8;
constexpr uint8_t FrameAttr = 0x70;  // black on light grey, as the pick lists
constexpr uint8_t LineAttr = 0x0F;   // white on black
constexpr uint8_t CurrentAttr = 0x70;
constexpr const char* Hint = " Enter: go to the entry    Esc: back ";
constexpr const char* WideHint = " Enter: go to the entry    \x1b \x1a: sideways    Esc: back ";

std::string TitleOf(size_t count) {
  return " Menu check: " + std::to_string(count) + (count == 1 ? " finding " : " findings ");
}

// What a key or a click came to: an index chosen, or one of these.
constexpr int Going = -1, Cancelled = -2;

class FindingsRun {
 public:
  FindingsRun(kit::Kit& kit, const std::vector<Finding>& findings, int initial) : kit_(kit) {
    for (const Finding& finding : findings) {
      lines_.push_back(FindingText(finding));
      widest_ = std::max(widest_, static_cast<int>(lines_.back().size()));
    }
    // std::clamp needs Last() to be at least 0, so the list must not be empty; ChooseFinding sees
    // to that.
    current_ = std::clamp(initial, 0, Last());
    // Opens with the starting item near the middle of the 19 rows. Of 50 findings, item 30 gives
    // top 30 - 9 = 21; item 45 would give 36 and is held at 31, so that the last page is full.
    top_ = std::clamp(current_ - PageHeight / 2, 0, std::max(Last() - PageHeight + 1, 0));
  }

  std::optional<int> Run() {
    kit::Screen& screen = kit_.screen;
    const kit::ModalScope window = OpenListWindow(kit_, Outer, FrameAttr, LineAttr, TitleOf(lines_.size()));
    // The arrows are mentioned only when some line is wider than the window.
    const std::string hint = widest_ > TextWidth ? WideHint : Hint;
    screen.FastWrite(Outer.left + (Outer.Width() - static_cast<int>(hint.size())) / 2, Outer.bottom, hint, FrameAttr);
    DrawPage();
    kit::Mouse& mouse = kit_.mouse;
    kit::DrainClicks(kit_);

    int result = Going;
    while (result == Going) {
      // A waiting key goes before the mouse. A click that comes to nothing leaves result at Going
      // and the loop waits for more input.
      if (kit::KeyPressed(kit_)) result = HandleKey(kit::ReadKey(kit_));
      else if (mouse.present && (result = HandleMouse()) != Going) break;
      else kit::WaitForInput(kit_);
    }

    // Indices start at 0, so the negative codes cannot be mistaken for a choice.
    if (result == Cancelled) return std::nullopt;
    return result;
  }

 private:
  int Last() const { return static_cast<int>(lines_.size()) - 1; }

  void DrawPage() {
    for (int row = 0; row < PageHeight; ++row) {
      const int item = top_ + row;
      std::string text;
      // substr throws when it starts past the end of the string, so a line shorter than the shift
      // is shown blank instead.
      if (item <= Last() && shift_ < static_cast<int>(lines_[item].size())) text = lines_[item].substr(shift_, TextWidth);
      text.resize(TextWidth, ' ');
      const uint8_t attr = item == current_ ? CurrentAttr : LineAttr;
      kit_.screen.Fill(Lines.left, Lines.top + row, Lines.Width(), ' ', attr);
      if (item <= Last()) kit_.screen.FastWrite(TextColumn, Lines.top + row, text, attr);
    }
  }

  // Makes an item current and turns the page as little as shows it.
  void MoveTo(int item) {
    current_ = std::clamp(item, 0, Last());
    // With top 0, moving to item 19 gives top 19 - 19 + 1 = 1: the new item becomes the bottom
    // row.
    if (current_ < top_) top_ = current_;
    if (current_ > top_ + PageHeight - 1) top_ = current_ - PageHeight + 1;
    DrawPage();
  }

  void Sideways(int delta) {
    // Stops where the end of the widest line comes into view: with a widest line of 80 the shift
    // goes no further than 6, less than one step.
    shift_ = std::clamp(shift_ + delta, 0, std::max(widest_ - TextWidth, 0));
    DrawPage();
  }

  int HandleKey(kit::Key key) {
    if (!key.Extended()) {
      if (key.ch == kit::ch::Enter) return current_;
      if (key.ch == kit::ch::Esc) return Cancelled;
      return Going;
    }
    switch (key.scan) {
      case kit::scan::Up: MoveTo(current_ - 1); break;
      case kit::scan::Down: MoveTo(current_ + 1); break;
      case kit::scan::PgUp: MoveTo(current_ - PageHeight); break;
      case kit::scan::PgDn: MoveTo(current_ + PageHeight); break;
      case kit::scan::Home: MoveTo(0); break;
      case kit::scan::End: MoveTo(Last()); break;
      case kit::scan::Left: Sideways(-SidewaysStep); break;
      case kit::scan::Right: Sideways(SidewaysStep); break;
      default: break;
    }
    return Going;
  }

  // A left click on a line chooses it; one on the frame above or below the
  // lines turns the list by a line.
  int HandleMouse() {
    kit::Mouse& mouse = kit_.mouse;
    if (mouse.TakePresses(kit::MouseButton::Right) > 0) return Cancelled;
    if (mouse.TakePresses(kit::MouseButton::Left) == 0) return Going;
    const int col = mouse.PressColumn(kit::MouseButton::Left), row = mouse.PressRow(kit::MouseButton::Left);
    // Counts for rows between the frame's top and bottom only; with top 5, a click on row 6 is
    // item 5 + 6 - 4 = 7.
    const int item = top_ + row - Lines.top;
    if (!Outer.Contains(col, row)) return Going;
    // The item just off the page becomes the current one, which turns the list by one line; at
    // either end MoveTo holds it at the first or last item.
    if (row == Outer.top) MoveTo(top_ - 1);
    else if (row == Outer.bottom) MoveTo(top_ + PageHeight);
    else if (item <= Last()) return item;
    return Going;
  }

  kit::Kit& kit_;
  std::vector<std::string> lines_;
  int widest_ = 0;
  int current_ = 0;
  int top_ = 0;
  int shift_ = 0;  // columns turned sideways
};

}  // namespace

std::optional<int> ChooseFinding(kit::Kit& kit, const std::vector<Finding>& findings, int initial) {
  // An empty list has no item to start on, so no window is opened. An initial out of range is
  // fine, as the constructor clamps it.
  if (findings.empty()) return std::nullopt;
  return FindingsRun(kit, findings, initial).Run();
}

}  // namespace kestrel
