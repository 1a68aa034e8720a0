// The Dump menu's listings of the menu being edited, sent to the printer.
// Each listing is complete (the file closed, or the command ended) when
// its operation returns, or given up on: a listing that has not gone out
// after a moment shows that it is being printed, and Esc (or the right
// button) stops waiting, ends the command and says the listing is not
// finished. A printer that fails, and a related text file that cannot be
// read, are reported in a window; Kestrel goes on.
#pragma once

#include <chrono>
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

// How long a listing may take before Kestrel shows that it is printing.
struct PrintWait {
  std::chrono::milliseconds quietFor{1000};
};

// The table of the commands; nothing for a menu without entries.
void PrintMenuTable(kit::Kit& kit, dos::Printer& printer, const MenuDocument& menu, const PrintWait& wait = {});
// The text screen as a caller reads it.
void PrintTextScreen(kit::Kit& kit, dos::Printer& printer, const MenuDocument& menu, const TextScreen& textScreen,
                     const PrintWait& wait = {});
// The ".ASC" file of every Hot Keys display entry, from the text directory,
// which stays current; a file that cannot be read is left out.
void PrintRelatedTexts(kit::Kit& kit, dos::Drives& drives, dos::Printer& printer, std::string_view textPath,
                       const MenuDocument& menu, const PrintWait& wait = {});

}  // namespace kestrel
