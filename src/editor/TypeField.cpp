// The type picker of the Type column, with the number window for types
// typed in as numbers.
#include "editor/FieldEditors.h"

#include <optional>

#include "kit/FieldEditor.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"
#include "menu/TypePicker.h"

namespace kestrel {

namespace {

constexpr uint8_t NumberAttr = 0x70;  // black on light grey
constexpr int MaxTypedType = 254;

// The number window; after a digit the number goes on from it, after
// "Other" the first digit replaces the type shown. False on Esc.
bool AskTypeNumber(kit::Kit& kit, long& number, bool afterDigit) {
  kit::ModalScope window(kit, kit::FramedWindow(kit::Rect{35, 14, 45, 16}, NumberAttr, NumberAttr, NumberAttr),
                         {.hidePointer = false, .text = kit::TextArea::WholeScreen});
  kit::FieldOptions options;
  options.firstKeyReplaces = !afterDigit;
  return kit::EditNumber(kit, 15, 37, "", 3, 0, MaxTypedType, number,
                         kit::FieldColours{NumberAttr, NumberAttr, NumberAttr}, options);
}

}  // namespace

std::optional<uint8_t> ChooseType(kit::Kit& kit, kit::PullDownMenu& picker, uint8_t current,
                                  uint8_t textLineType) {
  int shown = current;
  for (;;) {
    // Types the picker has no item for are typed in through "Other".
    if (shown == 255) picker.Preselect(OtherCode);
    TypePickerResult result = RunTypePicker(kit, picker, shown);
    shown = EmptySlotType;  // a second round goes on where the menu was left
    long number = 0;
    bool afterDigit = false;
    switch (result.kind) {
      case TypePickerResult::Kind::Cancelled:
        return std::nullopt;
      case TypePickerResult::Kind::TextLine:
        return textLineType;
      case TypePickerResult::Kind::Type:
        return static_cast<uint8_t>(result.value);
      case TypePickerResult::Kind::Digit:
        number = result.value;
        afterDigit = true;
        break;
      case TypePickerResult::Kind::Other:
        number = current == EmptySlotType ? 0 : current;
        break;
    }
    if (!AskTypeNumber(kit, number, afterDigit)) continue;
    // Type 0 is "Text line"; a 0 typed here cancels.
    if (number == 0) return std::nullopt;
    return static_cast<uint8_t>(number);
  }
}

bool PickType(kit::Kit& kit, kit::PullDownMenu& picker, MenuEntry& entry) {
  std::optional<uint8_t> type = ChooseType(kit, picker, entry.type, 0);
  if (type) entry.type = *type;
  return type.has_value();
}

}  // namespace kestrel
