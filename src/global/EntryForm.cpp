/*
 * Shows a menu entry as labelled rows in a window. A field's number serves both as index into the
 * label table and as row offset from the top frame line, so the enum, the table and the layout
 * must change together. Opening draws labels and values; afterwards DrawFormValue can rewrite a
 * single value in place.
 */
#include "global/EntryForm.h"

#include "editor/GridDisplay.h"
#include "global/EntryPattern.h"
#include "kit/Kit.h"
#include "kit/NumberText.h"

namespace kestrel {

namespace {

struct FormLabel {
  char letter;
  // Each label's rest is 7 characters and starts at x + 3, so it ends just before the value
  // column, x + 10.
  std::string_view rest;
  int blankWidth;
};

// Indexed by FormField.
constexpr FormLabel Labels[FormFieldCount + 1] = {
    {' ', "", 0},
    {'T', "ype  : ", 2},
    {'K', "ey   : ", 1},
    {'D', "ata  : ", 30},
    {'S', "ec   : ", 6},
    {'F', "lags : ", 36},
};

constexpr int LetterColour = 14, LabelColour = 11, ValueColour = 7;
constexpr int ShownDataLength = 34;

// Keeps the background and replaces the foreground: 0x70 with 14 gives 0x7E.
uint8_t WithForeground(uint8_t colour, int foreground) {
  return static_cast<uint8_t>((colour & 0xF0) | foreground);
}

}  // namespace

std::string FormValueText(const MenuEntry& entry, FormField field) {
  switch (field) {
    case FormField::Type:
      return entry.type < AnyType ? kit::NumberText(entry.type, 3) : std::string(3, ' ');
    case FormField::Key:
      return std::string(1, entry.hotKey != AnyHotKey ? static_cast<char>(entry.hotKey) : ' ');
    case FormField::Data: {
      // Only the first 34 characters appear; the entry's own data is not shortened.
      std::string shown = entry.data.substr(0, ShownDataLength);
      shown.resize(ShownDataLength, ' ');
      return shown;
    }
    case FormField::Sec: {
      std::string shown = entry.security != AnySecurity ? kit::NumberText(entry.security, 0) : "";
      // Padded so a shorter value covers a longer one already drawn: 50 over 64000 is written as
      // 50 and three blanks.
      shown.resize(5, ' ');
      return shown;
    }
    case FormField::Flags:
      return FlagsText(entry.flags);
  }
  return {};
}

void DrawFormValue(kit::Kit& kit, const MenuEntry& entry, int x, int y, FormField field, uint8_t colour) {
  kit.screen.FastWrite(x + FormValueOffset, y + static_cast<int>(field), FormValueText(entry, field),
                       WithForeground(colour, ValueColour));
}

kit::ModalScope OpenEntryForm(kit::Kit& kit, const MenuEntry& entry, int x, int y, std::string_view title,
                              uint8_t colour, const kit::ModalOptions& options) {
  kit::ModalScope form(kit,
                       kit::FramedWindow(kit::Rect{x, y, x + FormRight, y + FormBottom}, colour, colour, colour,
                                         std::string(title)),
                       options);
  kit::Screen& screen = kit.screen;
  for (int f = 1; f <= FormFieldCount; ++f) {
    const FormLabel& label = Labels[f];
    int row = y + f;
    screen.FastWrite(x + 2, row, std::string(1, label.letter), WithForeground(colour, LetterColour));
    screen.FastWrite(x + 3, row, label.rest, WithForeground(colour, LabelColour));
    // Blanks go in before the value, which is then written over them.
    screen.Fill(x + 3 + static_cast<int>(label.rest.size()), row, label.blankWidth, ' ',
                WithForeground(colour, ValueColour));
    DrawFormValue(kit, entry, x, y, static_cast<FormField>(f), colour);
  }
  return form;
}

}  // namespace kestrel
