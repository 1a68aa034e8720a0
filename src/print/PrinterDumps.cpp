#include "print/PrinterDumps.h"

namespace kestrel {

// Not built yet.
void PrintMenuTable(App&) {}
void PrintTextScreen(App&) {}
void PrintRelatedTexts(App&) {}

}  // namespace kestrel
