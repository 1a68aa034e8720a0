// The pull-down menu through which the user chooses a command type by
// category: built once at start-up, run by the type field editor and by
// the entry forms of the global operations.
#pragma once

#include "kit/PullDownMenu.h"

namespace kit {
class Kit;
}

namespace kestrel {

// Item codes in the picker. A type item's code is TypeCodeBase + type, so
// that no type collides with the menu's "no code" 0.
constexpr int TypeCodeBase = 1000;
constexpr int TextLineCode = 1999;  // "Text line": type 0, or any type in a pattern
constexpr int OtherCode = 1998;     // "Other": the type is typed in as a number

// What a run of the picker gave:
//   Type      an item of a type was chosen; value is the type (1 to 55)
//   TextLine  "Text line"; value is TextLineCode (1999)
//   Other     "Other"; value is OtherCode (1998)
//   Digit     a digit key ended the picker; value is the digit 0 to 9, the
//             first key of the numeric entry that follows
//   Cancelled Esc (or a right click) at the top level; value is 0
struct TypePickerResult {
  enum class Kind { Type, TextLine, Other, Digit, Cancelled };
  Kind kind = Kind::Cancelled;
  int value = 0;
  bool operator==(const TypePickerResult&) const = default;
};

// Builds every level and item of the picker into an empty menu.
void BuildTypePicker(kit::PullDownMenu& picker);

// The picker's code for the current type: its item (the first of two for
// a type offered twice), "Text line" for type 0, "Other" for the types
// only typed in (43, 46, 49, 50, 56 to 253); 0 for none (the empty slot).
int TypePickerCodeOf(int type);

// Pre-selects the item of the current type, runs the picker and takes it
// off the screen again.
TypePickerResult RunTypePicker(kit::Kit& kit, kit::PullDownMenu& picker, int currentType);

}  // namespace kestrel
