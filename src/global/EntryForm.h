// The five-line form that shows an entry or a pattern: Type, Key, Data,
// Sec and Flags, each value at column x + 10 of its row. A value that
// means "any" stands as blanks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kit/ModalScope.h"
#include "menu/MenuRecord.h"

namespace kit {
class Kit;
}

namespace kestrel {

// The form's rows, from 1 below its top frame line.
enum class FormField { Type = 1, Key = 2, Data = 3, Sec = 4, Flags = 5 };
constexpr int FormFieldCount = 5;
constexpr int FormValueOffset = 10;  // value column from the form's left edge
constexpr int FormRight = 46;        // right frame column from the left edge
constexpr int FormBottom = 6;

// The value of one field as the form shows it.
std::string FormValueText(const MenuEntry& entry, FormField field);

// Opens a window over columns x to x + 46 and rows y to y + 6 (double
// frame, window, frame and title in colour) and fills it; it stays open
// while the scope given back does.
kit::ModalScope OpenEntryForm(kit::Kit& kit, const MenuEntry& entry, int x, int y, std::string_view title,
                              uint8_t colour, const kit::ModalOptions& options);

// Writes one value again, in the form's value colour for that colour.
void DrawFormValue(kit::Kit& kit, const MenuEntry& entry, int x, int y, FormField field, uint8_t colour);

}  // namespace kestrel
