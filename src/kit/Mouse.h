// The mouse as the DOS driver modelled it: presence, a pointer cell, button
// state, press and release counters per button since they were last read,
// a confinement rectangle and a pointer look.
#pragma once

#include <array>
#include <cstdint>

#include "kit/Screen.h"

namespace kit {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// One report from the terminal, already decoded.
struct MouseReport {
  // A wheel turned one notch towards the user's top or bottom; it moves
  // the pointer and touches no button.
  enum class Kind { Move, Press, Release, WheelUp, WheelDown };
  Kind kind = Kind::Move;
  MouseButton button = MouseButton::Left;
  int col = 1;  // 1-80 (values beyond the screen are clamped)
  int row = 1;  // 1-25
  bool operator==(const MouseReport&) const = default;
};

class Mouse {
 public:
  bool present = false;

  // Applies one report: moves the pointer (clamped into the confinement) and
  // counts presses and releases.
  void Apply(const MouseReport& report);

  int Column() const { return col_; }
  int Row() const { return row_; }
  bool ButtonDown(MouseButton b) const { return (buttons_ >> static_cast<int>(b)) & 1; }
  uint8_t Buttons() const { return buttons_; }
  // Presses (releases) of a button since the last call for that button;
  // reading resets the counter, as the driver's functions 5 and 6 did.
  int TakePresses(MouseButton b);
  int TakeReleases(MouseButton b);
  // Notches of the wheel since the last call, towards the bottom less those
  // towards the top (negative: up); reading resets the count.
  int TakeWheel();
  int PeekPresses(MouseButton b) const { return presses_[static_cast<int>(b)]; }
  int PeekReleases(MouseButton b) const { return releases_[static_cast<int>(b)]; }
  // Takes every button as up: a release reported later counts for nothing.
  void AssumeButtonsUp() { buttons_ = 0; }
  // Where the pointer was at the last press (release) of a button, as the
  // driver's functions 5 and 6 told with their counts: reports that arrive
  // together still act at their own cells.
  int PressColumn(MouseButton b) const { return pressAt_[static_cast<int>(b)].col; }
  int PressRow(MouseButton b) const { return pressAt_[static_cast<int>(b)].row; }
  int ReleaseColumn(MouseButton b) const { return releaseAt_[static_cast<int>(b)].col; }
  int ReleaseRow(MouseButton b) const { return releaseAt_[static_cast<int>(b)].row; }

  void SetPosition(int col, int row);  // moves only the logical pointer
  void Confine(Rect area);
  Rect Confinement() const { return confine_; }

  // Visibility counts like the driver's: shown while the count is above 0.
  void Show();
  void Hide();
  bool Shown() const { return present && shownCount_ > 0; }
  // Whether the terminal has told where the mouse is: until then a pointer
  // drawn anywhere would be a guess.
  bool Located() const { return located_; }

  // Pointer look: keepChar keeps the character under the pointer and shows it
  // in attr; otherwise the cell shows ch in attr.
  void SetPointerLook(bool keepChar, uint8_t ch, uint8_t attr);
  Cell PointerCell(Cell under) const;

 private:
  int col_ = 1;
  int row_ = 1;
  uint8_t buttons_ = 0;
  std::array<int, 3> presses_{};
  std::array<int, 3> releases_{};
  int wheel_ = 0;
  struct Spot {
    int col = 1, row = 1;
  };
  std::array<Spot, 3> pressAt_{};
  std::array<Spot, 3> releaseAt_{};
  Rect confine_ = WholeScreen;
  int shownCount_ = 0;
  bool located_ = false;
  bool keepChar_ = true;
  uint8_t pointerCh_ = ' ';
  uint8_t pointerAttr_ = 0x2F;
};

}  // namespace kit
