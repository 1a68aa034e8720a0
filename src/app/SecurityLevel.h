#pragma once

#include "app/CommandCode.h"

namespace kestrel {

struct App;

// Asks the level for a simulation (codes 321 to 324); false on Esc.
bool AskSecurityLevel(App& app, CommandCode code);

}  // namespace kestrel
