/*
 * Draws the settings in a window and then edits them in place, three text fields followed by three
 * Y/N fields. Each field hands back whether it was left with Esc, and the first Esc skips the
 * fields after it. Fields already finished keep their new values in the caller's settings. Only
 * the stored flags change here, not the switches backupMode and manualMode.
 */
#include "config/SetupDialog.h"

#include <array>
#include <string>

#include "dos/AsciiCase.h"
#include "kit/FieldEditor.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"

namespace kestrel {

namespace {

constexpr uint8_t LabelAttr = 0x0F;
constexpr uint8_t ValueAttr = 0x0D;
constexpr uint8_t FieldAttr = 0x1F;
constexpr int LabelColumn = 14;
constexpr int TextValueColumn = 31;
constexpr int YesNoColumn = 48;
constexpr int VisibleWidth = 37;

// Cuts or fills to exactly width characters, so that writing a short value also wipes what a
// longer one left on the screen.
std::string Padded(std::string text, size_t width) {
  text = text.substr(0, width);
  text.resize(width, ' ');
  return text;
}

// One text field of the dialog; false when left with Esc.
bool EditTextField(kit::Kit& kit, int row, int maxLength, std::string& value, bool isFirstMenu) {
  // The editor works on a copy, so Esc leaves this setting as it was.
  std::string text = value;
  kit::FieldOptions options;
  options.firstKeyReplaces = true;
  options.cursorAtStart = true;
  options.visibleWidth = VisibleWidth;
  if (!kit::EditString(kit, row, TextValueColumn, "", maxLength, text,
                       kit::FieldColours{FieldAttr, FieldAttr, FieldAttr}, options))
    return false;
  // The first menu is a DOS file name; an editor command runs on the host,
  // where case matters ("vim -n" is not "VIM -N"), so it stays as typed.
  if (isFirstMenu) text = dos::AsciiUpper(text.substr(0, text.find('.')));
  value = text;
  // The first menu may have just lost its extension: "MAIN.MNU" is now "MAIN", and the blanks wipe
  // the old ".MNU".
  kit.screen.FastWrite(TextValueColumn, row, Padded(value, isFirstMenu ? 9 : VisibleWidth), ValueAttr);
  return true;
}

}  // namespace

// Y and N only change the letter shown; Enter or a left click accepts it, Esc or a right click
// brings back the current one. A current value that is neither Y nor N is also returned as it is
// on Enter.
YesNoResult EditYesNo(kit::Kit& kit, int row, char current) {
  // A click still waiting from before would otherwise end this field at once.
  kit::DrainClicks(kit);
  char letter = current;
  auto show = [&](uint8_t attr) {
    kit.screen.Put(YesNoColumn, row, kit::Cell{static_cast<uint8_t>(letter), attr});
  };
  show(FieldAttr);
  kit.screen.SetCursorPosition(YesNoColumn, row);
  kit.screen.SetCursorShape(kit::CursorShape::Normal);
  uint8_t last = 0;
  while (last != kit::ch::Enter && last != kit::ch::Esc) {
    kit::WaitForInput(kit);
    if (kit::KeyPressed(kit)) {
      kit::Key key = kit::ReadKey(kit);
      // An extended key has no character to compare, so it is passed over.
      if (key.Extended()) continue;
      last = key.ch;
      last = static_cast<uint8_t>(dos::AsciiUpper(static_cast<char>(last)));
    } else if (kit.mouse.present) {
      if (kit.mouse.TakePresses(kit::MouseButton::Left) > 0) last = kit::ch::Enter;
      else if (kit.mouse.TakePresses(kit::MouseButton::Right) > 0) last = kit::ch::Esc;
    }
    if (last == 'Y' || last == 'N') {
      letter = static_cast<char>(last);
      show(FieldAttr);
    }
  }
  bool escaped = last == kit::ch::Esc;
  // The letter may have been changed before Esc, so it is put back before the last drawing.
  if (escaped) letter = current;
  show(ValueAttr);
  return YesNoResult{letter, escaped};
}

bool EditSettings(kit::Kit& kit, ProgramSettings& s) {
  kit::ModalScope dialog(kit, kit::FramedWindow(kit::Rect{11, 8, 70, 19}, 0x0E, 0x0B, 0x0B, " SetUp "),
                         {.text = kit::TextArea::WholeScreen});

  struct Label {
    int row;
    const char* text;
  };
  // These rows are repeated in the value writes and the edit calls below, so moving a line means
  // changing all three.
  constexpr std::array<Label, 6> labels = {{{10, "ASCII Editor  :  "},
                                            {11, "ANSI Editor   :  "},
                                            {12, "First Menu    :  "},
                                            {13, "Turn on MANUAL flag on startup  ? "},
                                            {14, "Turn on BACKUP flag on startup  ? "},
                                            {15, "Use Flags Edit Mode as default ?  "}}};
  for (const Label& label : labels) kit.screen.FastWrite(LabelColumn, label.row, label.text, LabelAttr);
  kit.screen.FastWrite(TextValueColumn, 10, s.asciiEditor.substr(0, VisibleWidth), ValueAttr);
  kit.screen.FastWrite(TextValueColumn, 11, s.ansiEditor.substr(0, VisibleWidth), ValueAttr);
  kit.screen.FastWrite(TextValueColumn, 12, s.firstMenu, ValueAttr);
  kit.screen.Put(YesNoColumn, 13, kit::Cell{s.manualFlag, ValueAttr});
  kit.screen.Put(YesNoColumn, 14, kit::Cell{s.backupFlag, ValueAttr});
  kit.screen.Put(YesNoColumn, 15, kit::Cell{s.flagsEditFlag, ValueAttr});

  // The && runs the fields from top to bottom and stops at the first Esc. The lengths 66 and 8 are
  // what the text fields of the settings record can hold.
  bool completed = EditTextField(kit, 10, 66, s.asciiEditor, false) &&
                   EditTextField(kit, 11, 66, s.ansiEditor, false) &&
                   EditTextField(kit, 12, 8, s.firstMenu, true);
  auto yesNo = [&](int row, uint8_t& flag) {
    YesNoResult r = EditYesNo(kit, row, static_cast<char>(flag));
    // Stored after Esc too, which is harmless because the letter is then the old one.
    flag = static_cast<uint8_t>(r.letter);
    return !r.escaped;
  };
  completed = completed && yesNo(13, s.manualFlag) && yesNo(14, s.backupFlag) && yesNo(15, s.flagsEditFlag);

  // Done on both outcomes, since a Y/N field leaves the cursor visible.
  kit.screen.SetCursorShape(kit::CursorShape::Hidden);
  return completed;
}

}  // namespace kestrel
