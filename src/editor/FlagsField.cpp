// The flags editor: 35 positions of "X" and "-", four groups of eight with
// a blank between them that the cursor never stands on.
#include "editor/FieldEditors.h"

#include <optional>

#include "kit/Input.h"
#include "kit/Kit.h"
#include "menu/FlagsText.h"

namespace kestrel {

namespace {

// A bright attribute that differs from the white the grid's other cells have, so the field stands
// out while it is edited.
constexpr uint8_t GridFlagsAttr = 0x0B;  // light cyan on black
// Screen column of position 1; the 35 positions then run from column 43 to column 77.
constexpr int GridFlagsColumn = 43;

// Edits a text copy of the flags, so nothing reaches the caller until Flags() is asked for after
// an accepted run. Position p_ counts from 1, and its screen column is column_ + p_ - 1.
class FlagRun {
 public:
  FlagRun(kit::Kit& kit, int column, int row, uint8_t attr, const FlagSet& flags, FlagClick click)
      : kit_(kit), column_(column), row_(row), attr_(attr), click_(click), text_(FlagsText(flags)) {}

  // True means accepted, false cancelled; an empty result from a handler keeps the loop going.
  // Waiting keys are handled before the mouse.
  bool Run() {
    kit_.screen.FastWrite(column_, row_, text_, attr_);
    kit_.screen.SetCursorShape(kit::CursorShape::Normal);
    kit::Mouse& mouse = kit_.mouse;
    if (mouse.present) {
      // Takes clicks made before the editor opened, so that the one that opened it does not act
      // here as well.
      mouse.TakePresses(kit::MouseButton::Left);
      mouse.TakePresses(kit::MouseButton::Right);
      mouse.TakeReleases(kit::MouseButton::Left);
    }
    std::optional<bool> ended;
    while (!ended) {
      kit_.screen.SetCursorPosition(column_ + p_ - 1, row_);
      if (kit::KeyPressed(kit_))
        ended = HandleKey(kit::ReadKey(kit_));
      else if (!(mouse.present && (ended = HandleMouse())))
        kit::WaitForInput(kit_);
    }
    kit_.screen.SetCursorShape(kit::CursorShape::Hidden);
    // A right click cancels on the press, so the button may still be down here; waiting keeps it
    // from acting again in the caller.
    kit::WaitForButtonsUp(kit_);
    return *ended;
  }

  FlagSet Flags() const { return FlagsFromText(text_); }

 private:
  // Changes the text and its one screen cell together and leaves p_ alone; the callers move it.
  void Write(char flag) {
    text_[p_ - 1] = flag;
    kit_.screen.FastWrite(column_ + p_ - 1, row_, std::string(1, flag), attr_);
  }

  void Toggle() { Write(text_[p_ - 1] == 'X' ? '-' : 'X'); }

  std::optional<bool> HandleKey(kit::Key key) {
    if (key.Extended()) {
      if (key.scan == kit::scan::Right) p_ = NextFlagPosition(p_);
      else if (key.scan == kit::scan::Left) p_ = PreviousFlagPosition(p_);
      else kit_.Bell();
      return std::nullopt;
    }
    switch (key.ch) {
      case 'X':
      case 'x': Write('X'); p_ = NextFlagPosition(p_); break;
      case '-': Write('-'); p_ = NextFlagPosition(p_); break;
      case ' ': Toggle(); p_ = NextFlagPosition(p_); break;
      case kit::ch::Tab: p_ = NextFlagGroup(p_); break;
      case kit::ch::Enter: return true;
      case kit::ch::Esc: return false;
      default: kit_.Bell(); break;
    }
    return std::nullopt;
  }

  // A click on a flag puts the cursor there (and toggles it, where clicks
  // do); on another line it accepts.
  std::optional<bool> HandleMouse() {
    kit::Mouse& mouse = kit_.mouse;
    // The right button acts on its press, the left only on its release. The place of the left
    // press is kept in fields, as its release may come in a later call.
    if (mouse.TakePresses(kit::MouseButton::Right) > 0) return false;
    if (mouse.TakePresses(kit::MouseButton::Left) > 0) {
      downCol_ = mouse.PressColumn(kit::MouseButton::Left);
      downRow_ = mouse.PressRow(kit::MouseButton::Left);
    }
    if (mouse.TakeReleases(kit::MouseButton::Left) == 0) return std::nullopt;
    int col = mouse.ReleaseColumn(kit::MouseButton::Left), row = mouse.ReleaseRow(kit::MouseButton::Left);
    // A press dragged to another cell before the release is no click.
    if (col != downCol_ || row != downRow_) return std::nullopt;
    if (row != row_) return true;
    // With the field at column 43, a click at column 52 gives position 10, the first flag of the
    // second group; column 51 gives 9, a gap, and is ignored.
    int p = col - column_ + 1;
    if (p >= 1 && p <= FlagsTextLength && !IsFlagsGap(p)) {
      p_ = p;
      if (click_ == FlagClick::Toggles) Toggle();
    }
    return std::nullopt;
  }

  kit::Kit& kit_;
  int column_, row_;
  uint8_t attr_;
  FlagClick click_;
  std::string text_;
  int p_ = 1;
  // Screen cells count from 1, so 0 matches no release until a press has been seen.
  int downCol_ = 0, downRow_ = 0;
};

}  // namespace

bool EditFlagText(kit::Kit& kit, int column, int row, uint8_t attr, FlagSet& flags, FlagClick click) {
  FlagRun run(kit, column, row, attr, flags, click);
  // On a cancel the caller's flags stay as they were.
  if (!run.Run()) return false;
  flags = run.Flags();
  return true;
}

bool EditFlags(kit::Kit& kit, FieldLine line, MenuEntry& entry) {
  return EditFlagText(kit, GridFlagsColumn, line.row, GridFlagsAttr, entry.flags, FlagClick::Toggles);
}

}  // namespace kestrel
