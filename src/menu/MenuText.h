// A menu as the editor holds it: the entries with their display texts in
// the text screen. The texts go into the screen when a menu is read and
// come back into the entries when it is written.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dos/Errors.h"
#include "menu/MenuRecord.h"
#include "menu/TextScreen.h"

namespace dos {
class Drives;
}

namespace kestrel {

// Reads the file into menu and screen: the display texts into the lines,
// trailing free slots and text lines for every caller dropped from the
// count, the slots after the count made free (keeping their colours).
// 0, or the DOS error number with both untouched.
dos::DosError ReadMenu(const dos::Drives& drives, std::string_view path, MenuDocument& menu, TextScreen& screen);

// Folds the lines back into the entries and writes the file. 0 or the
// DOS error number.
dos::DosError WriteMenu(const dos::Drives& drives, std::string_view path, MenuDocument& menu,
                        const TextScreen& screen);

// The bytes a menu and its text screen are written as.
std::vector<uint8_t> MenuFileImage(const MenuDocument& menu, const TextScreen& screen);

}  // namespace kestrel
