// One menu's screen as the BBS shows it to a caller of a given security
// level: the text lines the caller may see, the display files of the
// automatic commands, and the prompt with the caller's answer.
#pragma once

#include <cstdint>
#include <string_view>

#include "menu/MenuRecord.h"
#include "menu/TextScreen.h"

namespace dos {
class Drives;
}
namespace kit {
class Kit;
}

namespace kestrel {

// Goto, Gosub, Return and Clear Gosub and Goto (types 1 to 4): the commands
// that move the caller to another menu.
constexpr bool IsNavigationType(uint8_t type) { return type >= 1 && type <= 4; }

struct MenuScreenResult {
  uint8_t key = 254;            // the caller's key; 254 when none was read
  int autoNavigationEntry = 0;  // the automatic Goto, Gosub, Return or Clear entry that ended the screen, 0 for none
  bool prompted = false;        // the prompt was written
};

// Writes into the current text window, in sequence as a terminal would:
// rows up to the greater of the last used line and the entry count; an
// automatic command the level may use shows its display file (types 5 and
// 40: data + extension from the text directory) or, for types 1 to 4, ends
// the screen; other lines are written when the level may use their entry,
// "^" switching to the header's highlight colours and a final ";" joining
// the next line. Then the prompt in its colours and a key: the left button
// is Enter and the right one Esc; keys typed ahead count from the last;
// extended keys are no answer. A key that stops a display file ends the
// screen at once.
// The same screen up to its prompt, without waiting for the caller: what
// the caller sees before answering. No key is read (a display file still
// stops at a key typed while it is drawn).
MenuScreenResult DrawMenuScreen(kit::Kit& kit, dos::Drives& drives, std::string_view textPath,
                                const MenuDocument& menu, const TextScreen& textScreen, uint16_t level,
                                std::string_view extension);

MenuScreenResult ShowMenuScreen(kit::Kit& kit, dos::Drives& drives, std::string_view textPath,
                                const MenuDocument& menu, const TextScreen& textScreen, uint16_t level,
                                std::string_view extension);

}  // namespace kestrel
