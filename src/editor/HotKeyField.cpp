// The hot key editor of the Key column: the last key typed before Enter
// is the key.
#include "editor/FieldEditors.h"

#include "editor/GridDisplay.h"
#include "kit/CharCase.h"
#include "kit/Input.h"
#include "kit/Kit.h"

namespace kestrel {

namespace {

constexpr uint8_t OldKeyAttr = 0x0B;  // light cyan on black
constexpr uint8_t NewKeyAttr = 0x0F;  // white on black

}  // namespace

bool EditHotKey(kit::Kit& kit, FieldLine line, MenuEntry& entry) {
  int column = line.flagsLayout ? 29 : 67;
  kit::Screen& screen = kit.screen;
  screen.FastWrite(column, line.row, HotKeyText(entry.hotKey), OldKeyAttr);
  screen.SetCursorPosition(column + 1, line.row);
  screen.SetCursorShape(kit::CursorShape::Normal);
  kit::DrainClicks(kit);
  uint8_t key = entry.hotKey;
  bool accepted = false;
  for (;;) {
    kit::Key typed = kit::ReadKeyOrClick(kit);
    if (typed.Extended()) {
      kit.Bell();
      continue;
    }
    if (typed.ch == kit::ch::Esc) break;
    if (typed.ch == kit::ch::Enter) {
      // A blank is no key: a new entry needs one typed.
      if (key == ' ') {
        kit.Bell();
        continue;
      }
      accepted = true;
      break;
    }
    key = kit::UpCase437(typed.ch);
    screen.FastWrite(column, line.row, HotKeyText(key), NewKeyAttr);
  }
  if (accepted) entry.hotKey = key;
  screen.SetCursorShape(kit::CursorShape::Hidden);
  return accepted;
}

}  // namespace kestrel
