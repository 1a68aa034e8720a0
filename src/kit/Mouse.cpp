/*
 * Folds terminal reports into state that callers poll: Apply updates position, button bits and
 * counters, and the Take methods hand a counter over and zero it. Positions pass through
 * SetPosition, which clamps them into confine_.
 */
#include "kit/Mouse.h"

#include <algorithm>

namespace kit {

void Mouse::Apply(const MouseReport& report) {
  located_ = true;
  SetPosition(report.col, report.row);
  if (report.kind == MouseReport::Kind::WheelUp || report.kind == MouseReport::Kind::WheelDown) {
    wheel_ += report.kind == MouseReport::Kind::WheelDown ? 1 : -1;
    return;
  }
  int b = static_cast<int>(report.button);
  uint8_t bit = static_cast<uint8_t>(1u << b);
  if (report.kind == MouseReport::Kind::Press) {
    // A repeated press of a held button moves its spot but is not counted; a release counts only
    // for a button known to be down.
    if (!(buttons_ & bit)) ++presses_[b];
    pressAt_[b] = Spot{col_, row_};
    buttons_ |= bit;
  } else if (report.kind == MouseReport::Kind::Release) {
    if (buttons_ & bit) ++releases_[b];
    releaseAt_[b] = Spot{col_, row_};
    buttons_ &= static_cast<uint8_t>(~bit);
  }
}

int Mouse::TakePresses(MouseButton b) {
  int n = presses_[static_cast<int>(b)];
  presses_[static_cast<int>(b)] = 0;
  return n;
}

int Mouse::TakeWheel() {
  int n = wheel_;
  wheel_ = 0;
  return n;
}

int Mouse::TakeReleases(MouseButton b) {
  int n = releases_[static_cast<int>(b)];
  releases_[static_cast<int>(b)] = 0;
  return n;
}

void Mouse::SetPosition(int col, int row) {
  col_ = std::clamp(col, confine_.left, confine_.right);
  row_ = std::clamp(row, confine_.top, confine_.bottom);
}

void Mouse::Confine(Rect area) {
  area.left = std::clamp(area.left, 1, ScreenColumns);
  // Left is settled first, as std::clamp needs ordered bounds: 70 to 60 becomes 70 to 70.
  area.right = std::clamp(area.right, area.left, ScreenColumns);
  area.top = std::clamp(area.top, 1, ScreenRows);
  area.bottom = std::clamp(area.bottom, area.top, ScreenRows);
  confine_ = area;
  SetPosition(col_, row_);
}

void Mouse::Show() {
  // The count stops at 1, so one Hide is enough to hide; after two, at -1, two Shows are needed.
  if (shownCount_ < 1) ++shownCount_;
}

void Mouse::Hide() { --shownCount_; }

void Mouse::SetPointerLook(bool keepChar, uint8_t ch, uint8_t attr) {
  keepChar_ = keepChar;
  pointerCh_ = ch;
  pointerAttr_ = attr;
}

Cell Mouse::PointerCell(Cell under) const {
  return Cell{keepChar_ ? under.ch : pointerCh_, pointerAttr_};
}

}  // namespace kit
