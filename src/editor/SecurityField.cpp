// The security editor of the Sec column.
#include "editor/FieldEditors.h"

#include "editor/TextNumber.h"
#include "kit/FieldEditor.h"
#include "kit/Input.h"
#include "kit/Kit.h"

namespace kestrel {

namespace {

constexpr uint8_t FieldAttr = 0x0B;  // light cyan on black
// Below 65535, so an accepted value fits the 16-bit field.
constexpr long MaxSecurity = 64000;

}  // namespace

// Loops until a valid value is accepted or the field is left; entry is written only on acceptance.
// Security 0 is shown as an empty field, and an empty field is stored as 0.
bool EditSecurity(kit::Kit& kit, FieldLine line, MenuEntry& entry) {
  kit::DiscardKeys(kit);
  std::string text = entry.security == 0 ? std::string() : std::to_string(entry.security);
  kit::FieldOptions options;
  options.firstKeyReplaces = true;
  int column = line.flagsLayout ? 35 : 73;
  for (;;) {
    if (!kit::EditString(kit, line.row, column, "", 5, text, kit::FieldColours{FieldAttr, FieldAttr, FieldAttr},
                         options)) {
      kit.screen.SetCursorShape(kit::CursorShape::Hidden);
      return false;
    }
    TextNumber number = ReadNumber(text);
    // "12x" is not whole and 65000 is too large, so both are refused.
    if (text.empty() || (number.whole && number.value >= 0 && number.value <= MaxSecurity)) {
      entry.security = static_cast<uint16_t>(text.empty() ? 0 : number.value);
      kit.screen.SetCursorShape(kit::CursorShape::Hidden);
      return true;
    }
    kit.Bell();  // the field stays open on the refused value
  }
}

}  // namespace kestrel
