/*
 * Builds a key's help label by rule where scan codes run in sequence (Alt letters, F1-F10, Alt-F1
 * to Alt-F10) and from two tables elsewhere. An extended key in neither gets its number, so the
 * label is never empty.
 */
#include "kit/KeyNames.h"

namespace kit {

namespace {

struct KeyName {
  uint8_t code;
  const char* label;
};

// Code page 437 arrows: 0x18 up, 0x19 down, 0x1A right, 0x1B left.
constexpr KeyName ExtendedLabels[] = {
    {scan::ShiftTab, "Shift-Tab"},  {scan::Home, "Home"},          {scan::End, "End"},
    {scan::PgUp, "PgUp"},           {scan::PgDn, "PgDn"},          {scan::Ins, "Ins"},
    {scan::Del, "Del"},             {scan::Up, "\x18"},            {scan::Down, "\x19"},
    {scan::Left, "\x1b"},           {scan::Right, "\x1a"},         {scan::CtrlHome, "Ctrl-Home"},
    {scan::CtrlEnd, "Ctrl-End"},    {scan::CtrlPgUp, "Ctrl-PgUp"}, {scan::CtrlPgDn, "Ctrl-PgDn"},
    {scan::CtrlLeft, "Ctrl-\x1b"},  {scan::CtrlRight, "Ctrl-\x1a"}, {scan::F11, "F11"},
    {scan::F12, "F12"},
};

constexpr KeyName CharacterLabels[] = {
    {ch::Backspace, "Backspace"}, {ch::Tab, "Tab"}, {ch::Enter, "Enter"}, {ch::Esc, "Esc"}, {' ', "Space"},
};

}  // namespace

std::string KeyLabel(Key key) {
  if (key.Extended()) {
    if (char letter = LetterOfAltScan(key.scan)) return std::string("Alt-") + letter;
    // Scan 68 gives 68 - 59 + 1, F10. F11 and F12 lie outside this run and come from the table.
    if (key.scan >= scan::F1 && key.scan <= scan::F10) return "F" + std::to_string(key.scan - scan::F1 + 1);
    if (key.scan >= scan::AltF1 && key.scan <= scan::AltF10)
      return "Alt-F" + std::to_string(key.scan - scan::AltF1 + 1);
    for (const KeyName& name : ExtendedLabels)
      if (name.code == key.scan) return name.label;
    return "scan " + std::to_string(key.scan);
  }
  for (const KeyName& name : CharacterLabels)
    if (name.code == key.ch) return name.label;
  // The table goes first, so 13 is Enter, not Ctrl-M; 17 gives 'A' + 16, Ctrl-Q.
  if (key.ch < 27) return std::string("Ctrl-") + static_cast<char>('A' + key.ch - 1);
  return std::string(1, static_cast<char>(key.ch));
}

}  // namespace kit
