// The one-line field editor for strings and numbers. Each call brings its
// own options (kit::FieldOptions); nothing stays set for the next field.
//
// Keys: Left, Right, Home, End, Ctrl+Left and Ctrl+Right (word by word),
// Backspace, Del, Ins (insert, the default, or overwrite), Ctrl+Y clears
// the field, Ctrl+L repaints the screen, Enter accepts, Esc cancels. Other
// control keys and extended keys, a character the field does not take or
// has no room for, and Enter on a value it refuses ring the terminal's
// bell and change nothing. With options.mouse and a
// mouse present: the right button cancels as Esc; the left button inside
// the field puts the cursor there, outside it accepts as Enter. Clicks
// made before the field opened are dropped. The normal cursor shows at the
// edit position while editing; afterwards the cursor gets back the shape
// it had, and the field shows the resulting text from its start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kit/FieldOptions.h"

namespace kit {

class Kit;

struct FieldColours {
  uint8_t prompt = 0x07;
  uint8_t field = 0x70;
  uint8_t control = 0x70;  // control characters shown inside the field
};

// Edits text at a screen row and column, after an optional prompt; the
// field starts right behind the prompt. It shows options.visibleWidth
// columns (0: maxLength; never more than maxLength) and scrolls sideways to
// keep the cursor in view when the text may be longer than that. A text
// longer than maxLength is cut. Returns false when left with Esc; the text
// then keeps its old value.
bool EditString(Kit& kit, int row, int col, std::string_view prompt, int maxLength,
                std::string& text, const FieldColours& colours, const FieldOptions& options = {});

// Edits a number of at most width characters: digits, and a leading minus
// when min is below 0. It uses the options firstKeyReplaces, cursorAtStart
// and mouse; it always shows width columns. Enter with an empty field or a
// value outside min..max is refused (the field stays open) until the value
// is corrected or Esc is pressed. A start value that does not fit in width
// characters starts as an empty field.
bool EditNumber(Kit& kit, int row, int col, std::string_view prompt, int width, long min, long max,
                long& value, const FieldColours& colours, const FieldOptions& options = {});

}  // namespace kit
