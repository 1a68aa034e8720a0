#include "global/GlobalCommands.h"

namespace kestrel {

// Not built yet.
void InitGlobalOperations(App&) {}
void GlobalCommand(App&, GlobalKind, int) {}

}  // namespace kestrel
