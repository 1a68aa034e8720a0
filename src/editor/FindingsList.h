// The menu checker's findings in a window over the grid, one line each,
// for the sysop to pick the one to go to.
#pragma once

#include <optional>
#include <vector>

#include "check/Finding.h"

namespace kit {
class Kit;
}

namespace kestrel {

// Shows the findings (at least one) as the command line prints them, with
// the initial one current. Up, Down, PgUp, PgDn, Home and End move; Left
// and Right turn the lines sideways where one is wider than the window.
// Enter or a left click chooses (its index); Esc or a right click gives
// nothing.
std::optional<int> ChooseFinding(kit::Kit& kit, const std::vector<Finding>& findings, int initial);

}  // namespace kestrel
