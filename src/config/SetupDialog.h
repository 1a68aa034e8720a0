// The Setup dialog: the six settings shown and visited once, top to bottom.
#pragma once

#include "config/Settings.h"

namespace kit {
class Kit;
}

namespace kestrel {

// Shows the settings in a window and lets the sysop change each field in
// turn; Esc in any field ends the visit at once. True when the visit ran
// to its end. The settings keep what was typed either way; the window is
// closed again.
bool EditSettings(kit::Kit& kit, ProgramSettings& settings);

struct YesNoResult {
  char letter;
  bool escaped;
};
// The Y/N field at column 48 of a row.
YesNoResult EditYesNo(kit::Kit& kit, int row, char current);

}  // namespace kestrel
