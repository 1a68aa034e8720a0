// Keys in the PC form: a character code 1-255 (code page 437), or 0 followed
// by a scan code for an extended key.
#pragma once

#include <cstdint>

namespace kit {

struct Key {
  uint8_t ch = 0;    // 0: extended key, see scan
  uint8_t scan = 0;  // scan code of an extended key
  constexpr bool Extended() const { return ch == 0; }
  bool operator==(const Key&) const = default;
};

constexpr Key Char(uint8_t ch) { return Key{ch, 0}; }
constexpr Key Ext(uint8_t scan) { return Key{0, scan}; }

namespace scan {
constexpr uint8_t ShiftTab = 15;
constexpr uint8_t AltQ = 16, AltW = 17, AltE = 18, AltR = 19, AltT = 20, AltY = 21, AltU = 22,
                  AltI = 23, AltO = 24, AltP = 25;
constexpr uint8_t AltA = 30, AltS = 31, AltD = 32, AltF = 33, AltG = 34, AltH = 35, AltJ = 36,
                  AltK = 37, AltL = 38;
constexpr uint8_t AltZ = 44, AltX = 45, AltC = 46, AltV = 47, AltB = 48, AltN = 49, AltM = 50;
constexpr uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66,
                  F9 = 67, F10 = 68, F11 = 133, F12 = 134;
constexpr uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
                  PgDn = 81, Ins = 82, Del = 83;
constexpr uint8_t AltF1 = 104, AltF2 = 105, AltF3 = 106, AltF4 = 107, AltF5 = 108, AltF6 = 109,
                  AltF7 = 110, AltF8 = 111, AltF9 = 112, AltF10 = 113;
constexpr uint8_t CtrlLeft = 115, CtrlRight = 116, CtrlEnd = 117, CtrlPgDn = 118, CtrlHome = 119,
                  CtrlPgUp = 132;
}  // namespace scan

namespace ch {
constexpr uint8_t Backspace = 8, Tab = 9, CtrlL = 12, Enter = 13, Esc = 27, CtrlQ = 17;
}

// The kit's own key: it repaints the whole terminal from the screen model
// wherever Kestrel is, and never reaches the program. Ctrl-L repaints too,
// but only where it has no other use: in pull-down menus, in fields and in
// one-key questions that do not take it. Both are handled in kit/Input.cpp.
constexpr Key RepaintKey = Ext(scan::F12);

// The scan code of Alt plus a letter ('A'..'Z', either case), 0 if none.
uint8_t AltLetterScan(char letter);
// The letter of an Alt+letter scan code, 0 if the code is not one.
char LetterOfAltScan(uint8_t scan);

}  // namespace kit
