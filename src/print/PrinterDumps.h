// The Dump menu's listings of the menu being edited, sent to the printer.
// Each listing is complete (the file closed, or the command ended) when
// its operation returns. A printer that fails, and a related text file
// that cannot be read, are reported in a window; Kestrel goes on.
#pragma once

#include <string_view>

#include "menu/MenuRecord.h"
#include "menu/TextScreen.h"

namespace dos {
class Drives;
class Printer;
}  // namespace dos
namespace kit {
class Kit;
}

namespace kestrel {

// The table of the commands; nothing for a menu without entries.
void PrintMenuTable(kit::Kit& kit, dos::Printer& printer, const MenuDocument& menu);
// The text screen as a caller reads it.
void PrintTextScreen(kit::Kit& kit, dos::Printer& printer, const MenuDocument& menu, const TextScreen& textScreen);
// The ".ASC" file of every Hot Keys display entry, from the text directory,
// which stays current; a file that cannot be read is left out.
void PrintRelatedTexts(kit::Kit& kit, dos::Drives& drives, dos::Printer& printer, std::string_view textPath,
                       const MenuDocument& menu);

}  // namespace kestrel
