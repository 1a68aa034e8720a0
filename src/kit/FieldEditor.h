// The one-line field editor for strings and numbers. Its options
// (kit::FieldOptions in Kit::fieldOptions) stay set between fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

class Kit;

struct FieldColours {
  uint8_t prompt = 0x07;
  uint8_t field = 0x70;
  uint8_t control = 0x70;  // control characters shown inside the field
};

// Edits text at a screen row and column, after an optional prompt. Left,
// Right, Home, End, Backspace, Del and Ins work; Enter accepts, Esc
// cancels (text keeps its old value). Returns false when left with Esc.
bool EditString(Kit& kit, int row, int col, std::string_view prompt, int maxLength,
                std::string& text, const FieldColours& colours);

// Edits a number of at most width digits; a value outside min..max is
// refused (the field stays open) until it is corrected or Esc is pressed.
bool EditNumber(Kit& kit, int row, int col, std::string_view prompt, int width, long min, long max,
                long& value, const FieldColours& colours);

}  // namespace kit
