/*
 * Lets the user change an entry pattern in a modal form, field by field. The main loop turns keys
 * and clicks into a current field and, when asked, a field to edit; EditField then hands over to
 * that field's editor, which stores an accepted value straight into the caller's pattern and
 * redraws it. Leaving the form undoes nothing, as there is no copy to go back to. Field numbers
 * start at 1 and double as row offsets, both for drawing and for reading clicks.
 */
#include "global/PatternEditor.h"

#include <string>

#include "editor/FieldEditors.h"
#include "editor/TextNumber.h"
#include "global/EntryForm.h"
#include "kit/CharCase.h"
#include "kit/FieldEditor.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"

namespace kestrel {

namespace {

constexpr uint8_t CurrentAttr = 0x70;  // black on light grey
constexpr uint8_t FieldAttr = 0x17;    // white on blue
constexpr kit::FieldColours FieldColours{FieldAttr, FieldAttr, FieldAttr};
constexpr int MaxPatternData = 70;
constexpr int ShownData = 35;
constexpr int MaxSecurity = 64000;
constexpr int ClickColumns = 49;  // a click on a field row counts this far right

// Value areas by FormField, as wide as the highlight shows them.
constexpr int ValueWidths[FormFieldCount + 1] = {0, 3, 1, 35, 6, 36};

// Holds references to the caller's objects, so it may live only as long as the form is being
// edited. A field's row is y plus its number: with y at 10, field 3 is on row 13.
struct PatternForm {
  kit::Kit& kit;
  kit::PullDownMenu& picker;
  EntryPattern& pattern;
  int x, y;
  uint8_t colour;

  int Row(FormField field) const { return y + static_cast<int>(field); }
  int ValueColumn() const { return x + FormValueOffset; }
  void Redraw(FormField field) { DrawFormValue(kit, pattern, x, y, field, colour); }
};

// Reads each cell back and puts the same character with a new attribute, so a highlight can move
// without the values being drawn again.
void Recolour(kit::Screen& screen, int col, int row, int width, uint8_t attr) {
  for (int c = col; c < col + width; ++c) screen.Put(c, row, kit::Cell{screen.Get(c, row).ch, attr});
}

// Goes over every field, which clears the old highlight without anyone having to remember where it
// was.
void Highlight(PatternForm& form, int current) {
  for (int f = 1; f <= FormFieldCount; ++f)
    Recolour(form.kit.screen, form.ValueColumn(), form.Row(static_cast<FormField>(f)), ValueWidths[f],
             f == current ? CurrentAttr : FieldAttr);
}

void Unhighlight(PatternForm& form, FormField field) {
  Recolour(form.kit.screen, form.ValueColumn(), form.Row(field), ValueWidths[static_cast<int>(field)], FieldAttr);
}

// "Text line" makes the type any; a typed 0 cancels, as in the grid.
void EditType(PatternForm& form) {
  if (std::optional<uint8_t> type = ChooseType(form.kit, form.picker, form.pattern.type, AnyType)) {
    form.pattern.type = *type;
    form.Redraw(FormField::Type);
  }
}

void EditKey(PatternForm& form) {
  kit::Kit& kit = form.kit;
  Unhighlight(form, FormField::Key);
  int col = form.ValueColumn(), row = form.Row(FormField::Key);
  kit.screen.SetCursorPosition(col, row);
  kit.screen.SetCursorShape(kit::CursorShape::Normal);
  kit::DrainClicks(kit);
  // The typed key waits here until Enter. Typing a shows A, but Esc then leaves the stored key
  // alone and the redraw at the end brings it back; Enter at once stores the old key again.
  uint8_t pending = form.pattern.hotKey;
  for (;;) {
    kit::Key key = kit::ReadKeyOrClick(kit);
    if (key.Extended()) continue;
    if (key.ch == kit::ch::Esc) break;
    if (key.ch == kit::ch::Enter) {
      form.pattern.hotKey = pending;
      break;
    }
    pending = kit::UpCase437(key.ch);
    kit.screen.FastWrite(col, row, std::string(1, static_cast<char>(pending)), FieldAttr);
  }
  kit.screen.SetCursorShape(kit::CursorShape::Hidden);
  kit::DrainClicks(kit);
  form.Redraw(FormField::Key);
}

// Searched for and put into data as typed, blanks included.
void EditData(PatternForm& form) {
  // A copy is edited, and goes into the pattern only when EditString reports acceptance.
  std::string text = form.pattern.data;
  kit::FieldOptions options{.firstKeyReplaces = true, .visibleWidth = ShownData, .trim = false};
  if (kit::EditString(form.kit, form.Row(FormField::Data), form.ValueColumn(), "", MaxPatternData, text,
                      FieldColours, options))
    form.pattern.data = text;
  form.Redraw(FormField::Data);
}

void EditSecurity(PatternForm& form) {
  kit::Kit& kit = form.kit;
  // The first key replaces the old text, so one left over from before would wipe the value.
  kit::DiscardKeys(kit);
  kit.screen.SetCursorShape(kit::CursorShape::Normal);
  std::string text = form.pattern.security != AnySecurity ? std::to_string(form.pattern.security) : "";
  kit::FieldOptions options{.firstKeyReplaces = true};
  // Runs until a value is stored or the input is cancelled. 64000 is taken; 64001 or -1 opens the
  // field again with the text as typed. Text that is no whole number stores AnySecurity.
  while (kit::EditString(kit, form.Row(FormField::Sec), form.ValueColumn(), "", 5, text, FieldColours, options)) {
    std::optional<long> number = SecurityFromText(text);
    if (!number) {
      form.pattern.security = AnySecurity;
      break;
    }
    if (*number >= 0 && *number <= MaxSecurity) {
      form.pattern.security = static_cast<uint16_t>(*number);
      break;
    }
  }
  kit.screen.SetCursorShape(kit::CursorShape::Hidden);
  form.Redraw(FormField::Sec);
}

// The grid's flags editor on the form's row; a click only moves the cursor.
void EditFlags(PatternForm& form) {
  Unhighlight(form, FormField::Flags);
  EditFlagText(form.kit, form.ValueColumn(), form.Row(FormField::Flags), FieldAttr, form.pattern.flags,
               FlagClick::MovesCursor);
  form.Redraw(FormField::Flags);
}

void EditField(PatternForm& form, int field) {
  switch (static_cast<FormField>(field)) {
    case FormField::Type: return EditType(form);
    case FormField::Key: return EditKey(form);
    case FormField::Data: return EditData(form);
    case FormField::Sec: return EditSecurity(form);
    case FormField::Flags: return EditFlags(form);
  }
}

// The field a letter chooses, 0 for none.
int FieldOfLetter(uint8_t letter) {
  // Expects a capital, which the caller makes with UpCase437. As fields start at 1, 0 is free to
  // mean none.
  switch (letter) {
    case 'T': return static_cast<int>(FormField::Type);
    case 'K': return static_cast<int>(FormField::Key);
    case 'D': return static_cast<int>(FormField::Data);
    case 'S': return static_cast<int>(FormField::Sec);
    case 'F': return static_cast<int>(FormField::Flags);
  }
  return 0;
}

}  // namespace

// Trailing blanks are cut before reading: "12  " is read as "12". Blank or empty text gives 0, not
// an empty result; that is kept for text that is no whole number.
std::optional<long> SecurityFromText(std::string_view text) {
  size_t last = text.find_last_not_of(' ');
  if (last == std::string_view::npos) return 0;
  TextNumber number = ReadNumber(text.substr(0, last + 1));
  if (!number.whole) return std::nullopt;
  return number.value;
}

void EditEntryPattern(kit::Kit& kit, kit::PullDownMenu& typePicker, EntryPattern& pattern, int x, int y,
                      std::string_view title, uint8_t colour) {
  kit.screen.SetCursorShape(kit::CursorShape::Hidden);
  kit::ModalScope window = OpenEntryForm(
      kit, pattern, x, y, title, colour,
      {.hidePointer = false, .text = kit::TextArea::WholeScreen, .dropEarlierClicks = true, .dropLastClick = true});
  // The pointer shows while the form is up.
  kit.mouse.Show();
  PatternForm form{kit, typePicker, pattern, x, y, colour};
  int current = 1;
  int lastClickCol = 0, lastClickRow = 0;  // a second click on the same cell edits
  for (bool leave = false; !leave;) {
    Highlight(form, current);
    kit::WaitForInput(kit);
    int edit = 0;
    // Stops at the first key that asks for an edit, so that keys typed after it stay queued for
    // the field's editor.
    while (!leave && !edit && kit::KeyPressed(kit)) {
      kit::Key key = kit::ReadKey(kit);
      if (key.Extended()) {
        // Up and Down wrap round: Up from field 1 goes to the last, Down from the last to field 1.
        if (key.scan == kit::scan::Up) current = current == 1 ? FormFieldCount : current - 1;
        else if (key.scan == kit::scan::Down) current = current == FormFieldCount ? 1 : current + 1;
      } else if (key.ch == kit::ch::Esc) {
        leave = true;
      } else if (key.ch == kit::ch::Enter) {
        edit = current;
      } else if (int field = FieldOfLetter(kit::UpCase437(key.ch))) {
        current = edit = field;
      }
    }
    if (!leave && !edit && kit.mouse.present) {
      kit::Mouse& mouse = kit.mouse;
      if (mouse.TakePresses(kit::MouseButton::Right) > 0) {
        leave = true;
      } else if (mouse.TakePresses(kit::MouseButton::Left) > 0) {
        int col = mouse.PressColumn(kit::MouseButton::Left), row = mouse.PressRow(kit::MouseButton::Left);
        // The reverse of PatternForm::Row: with y at 10, a click on row 12 gives field 2, and one
        // on row 10 gives 0, which the range test drops.
        int field = row - y;
        if (field >= 1 && field <= FormFieldCount && col >= x + 1 && col <= x + ClickColumns) {
          // The first click on a cell selects its field and is remembered; the next on the same
          // cell edits. If the arrows have moved to another field in between, the click only
          // selects again.
          if (col == lastClickCol && row == lastClickRow && field == current) {
            edit = field;
            lastClickCol = lastClickRow = 0;
          } else {
            current = field;
            lastClickCol = col;
            lastClickRow = row;
          }
        }
      }
    }
    if (edit) {
      // A letter or a click may have changed the current field since the highlight was last drawn.
      Highlight(form, current);
      EditField(form, edit);
      // Whatever started the edit, the next click afterwards counts as a first one and only
      // selects.
      lastClickCol = lastClickRow = 0;
    }
  }
}

}  // namespace kestrel
