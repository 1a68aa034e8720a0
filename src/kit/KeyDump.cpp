/*
 * Runs an interactive key test and turns keys into text for it. RunKeyDump lays out a title, a
 * hint, a framed log window and a status row, then loops: it waits for input, logs the queued keys
 * through DescribeKey, then logs mouse clicks and redraws the status row if the mouse changed. Key
 * state and mouse state both come from the Kit passed in. The loop ends only on two Ctrl+C keys in
 * a row, or when a wait throws.
 */
#include "kit/KeyDump.h"

#include <cstdio>

#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"

namespace kit {

namespace {

struct KeyName {
  uint8_t code;
  const char* name;
};

constexpr KeyName ExtendedNames[] = {
    {15, "Shift+Tab"}, {59, "F1"}, {60, "F2"}, {61, "F3"}, {62, "F4"}, {63, "F5"}, {64, "F6"},
    {65, "F7"}, {66, "F8"}, {67, "F9"}, {68, "F10"}, {71, "Home"}, {72, "Up"}, {73, "PgUp"},
    {75, "Left"}, {77, "Right"}, {79, "End"}, {80, "Down"}, {81, "PgDn"}, {82, "Ins"}, {83, "Del"},
    {84, "Shift+F1"}, {93, "Shift+F10"}, {94, "Ctrl+F1"}, {103, "Ctrl+F10"},
    {104, "Alt+F1"}, {105, "Alt+F2"}, {106, "Alt+F3"}, {107, "Alt+F4"}, {108, "Alt+F5"},
    {109, "Alt+F6"}, {110, "Alt+F7"}, {111, "Alt+F8"}, {112, "Alt+F9"}, {113, "Alt+F10"},
    {115, "Ctrl+Left"}, {116, "Ctrl+Right"}, {117, "Ctrl+End"}, {118, "Ctrl+PgDn"},
    {119, "Ctrl+Home"}, {132, "Ctrl+PgUp"}, {133, "F11"}, {134, "F12"}, {141, "Ctrl+Up"},
    {145, "Ctrl+Down"}, {151, "Alt+Home"}, {152, "Alt+Up"}, {153, "Alt+PgUp"}, {155, "Alt+Left"},
    {157, "Alt+Right"}, {159, "Alt+End"}, {160, "Alt+Down"}, {161, "Alt+PgDn"},
};

constexpr KeyName ControlNames[] = {
    {8, "Backspace"}, {9, "Tab"}, {13, "Enter"}, {27, "Esc"},
};

constexpr uint8_t TitleAttr = 0x1F;
constexpr uint8_t TextAttr = 0x07;
constexpr uint8_t FrameAttr = 0x0B;
constexpr uint8_t StatusAttr = 0x70;
constexpr uint8_t CtrlC = 3;

void DrawStatus(Kit& kit) {
  std::string status;
  if (!kit.mouse.present) {
    status = " No mouse";
  } else {
    const Mouse& m = kit.mouse;
    char buf[80];
    std::snprintf(buf, sizeof buf, " Mouse: col=%d row=%d buttons=%c%c%c", m.Column(), m.Row(),
                  m.ButtonDown(MouseButton::Left) ? 'L' : '-',
                  m.ButtonDown(MouseButton::Middle) ? 'M' : '-',
                  m.ButtonDown(MouseButton::Right) ? 'R' : '-');
    status = buf;
  }
  // Pads with blanks to the full width, so a shorter text leaves nothing of the previous one
  // behind.
  status.resize(ScreenColumns, ' ');
  kit.screen.FastWrite(1, ScreenRows, status, StatusAttr);
}

}  // namespace

// Extended keys try the Alt+letter rows first, then the name table; a scan code in neither, such
// as 85, shows its number alone.
std::string DescribeKey(Key key) {
  if (key.Extended()) {
    std::string text = "ch=0 scan=" + std::to_string(key.scan);
    if (char letter = LetterOfAltScan(key.scan)) return text + " Alt+" + letter;
    for (const KeyName& n : ExtendedNames)
      if (n.code == key.scan) return text + " " + n.name;
    return text;
  }
  std::string text = "ch=" + std::to_string(key.ch);
  for (const KeyName& n : ControlNames)
    if (n.code == key.ch) return text + " " + n.name;
  // Codes 8, 9, 13 and 27 have already returned by name, so 8 reads Backspace and not Ctrl+H. Code
  // 17 gives 'A' + 16, Ctrl+Q.
  if (key.ch < 32) return text + " Ctrl+" + static_cast<char>('A' + key.ch - 1);
  return text + " '" + static_cast<char>(key.ch) + "'";
}

int RunKeyDump(Kit& kit) {
  Screen& screen = kit.screen;
  std::string title = " Kestrel key test";
  title.resize(ScreenColumns, ' ');
  screen.FastWrite(1, 1, title, TitleAttr);
  screen.FastWrite(1, 2, " Each key shows its code. Press Ctrl+C twice in a row to end.", TextAttr);
  ModalScope window(kit,
                    FramedWindow(Rect{1, 3, ScreenColumns, ScreenRows - 1}, FrameAttr, FrameAttr, TextAttr, " Keys ",
                                 SingleFrame),
                    {.hidePointer = false});
  screen.SetCursorShape(CursorShape::Hidden);
  if (kit.mouse.present) kit.mouse.Show();

  int lineNumber = 0;
  auto log = [&](const std::string& text) {
    char number[16];
    std::snprintf(number, sizeof number, "%4d  ", ++lineNumber);
    // The break comes before each line but the first, so no empty line follows the newest entry.
    if (lineNumber > 1) screen.NewLine();
    screen.Write(number);
    // Unsigned, so that a code page 437 byte above 127 does not turn negative on the way.
    for (unsigned char c : text) screen.WriteChar(c);
  };

  bool lastWasCtrlC = false;
  int lastCol = kit.mouse.Column(), lastRow = kit.mouse.Row();
  uint8_t lastButtons = kit.mouse.Buttons();
  DrawStatus(kit);
  for (;;) {
    WaitForInput(kit);
    while (KeyPressed(kit)) {
      Key key = ReadKey(kit);
      log(DescribeKey(key));
      // Tested before the flag is updated, so one Ctrl+C cannot count as both. The key is logged
      // first, so the closing one shows too. Mouse input between the two does not reset the flag;
      // another key does.
      if (key == Char(CtrlC) && lastWasCtrlC) {
        kit.mouse.Hide();
        return 0;
      }
      lastWasCtrlC = key == Char(CtrlC);
    }
    Mouse& m = kit.mouse;
    if (!m.present) continue;
    constexpr std::pair<MouseButton, const char*> Buttons[] = {
        {MouseButton::Left, "Left"}, {MouseButton::Right, "Right"}, {MouseButton::Middle, "Middle"}};
    for (auto [button, name] : Buttons) {
      // The count is taken once, before the loop. A button's presses are logged ahead of its
      // releases, whatever order they came in.
      for (int n = m.TakePresses(button); n > 0; --n) log(std::string("mouse press ") + name);
      for (int n = m.TakeReleases(button); n > 0; --n) log(std::string("mouse release ") + name);
    }
    if (m.Column() != lastCol || m.Row() != lastRow || m.Buttons() != lastButtons) {
      lastCol = m.Column();
      lastRow = m.Row();
      lastButtons = m.Buttons();
      DrawStatus(kit);
    }
  }
}

}  // namespace kit
