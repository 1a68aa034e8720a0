// A menu as the editor holds it: the entries with their display texts in
// the text screen. The texts go into the screen when a menu is read and
// come back into the entries when it is written.
#pragma once

#include <string_view>

#include "menu/MenuRecord.h"
#include "text/TextScreen.h"

namespace dos {
class Drives;
}

namespace kestrel {

// Reads the file into menu and screen: the display texts into the lines,
// trailing free slots and text lines for every caller dropped from the
// count, the slots after the count made free (keeping their colours);
// saved becomes true.
// 0, or the DOS error number with both untouched.
int ReadMenu(const dos::Drives& drives, std::string_view path, MenuDocument& menu, TextScreen& screen);

// Folds the lines back into the entries and writes the file. 0 or the
// DOS error number.
int WriteMenu(const dos::Drives& drives, std::string_view path, MenuDocument& menu, const TextScreen& screen);

}  // namespace kestrel
