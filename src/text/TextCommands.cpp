#include "text/TextCommands.h"

namespace kestrel {

// Not built yet: each command returns to the menu bar without a change.
void RunRelatedAnsiEditor(App&) {}
void RunRelatedAsciiEditor(App&) {}
void RunAsciiEditor(App&) {}

}  // namespace kestrel
