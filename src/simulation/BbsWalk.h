// The walk through the BBS's menu tree as a caller of a given security
// level: each menu's screen, the caller's key, and the command it selects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/BbsConfig.h"
#include "dos/Errors.h"

namespace dos {
class Drives;
}
namespace kit {
class Kit;
}

namespace kestrel {

// Starts at the first menu (the settings' name with ".MNU") in the menu
// directory and shows each menu with the display files of the extension.
// Goto, Gosub, Return and Clear Gosub and Goto move between the menus
// (up to 50 Gosubs deep; a missing target changes nothing); every other
// command of type 0 to 50 is described until a key; Logoff and Esc end the
// walk. Automatic navigation runs without a key; Esc leaves such a chain,
// and it stops with a notice after 50 steps in a row. The menus are read
// into the walk's own document: the menu being edited is never touched.
// A first menu that does not exist shows nothing. In a whole-screen
// window, closed again at the end; the menu directory stays current.
// A menu that exists but could not be read ends the walk: its name and
// the DOS error number come back (0 and nothing otherwise).
struct [[nodiscard]] WalkFailure {
  dos::DosError error;
  std::string file;
};
WalkFailure SimulateBbs(kit::Kit& kit, dos::Drives& drives, const BbsSetup& bbs, std::string_view firstMenu,
                        uint16_t level, std::string_view extension);

}  // namespace kestrel
