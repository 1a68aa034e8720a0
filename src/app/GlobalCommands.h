// The Global menu's commands as the program runs them: the save question
// before a run, and the menu and grid brought up to date after it.
#pragma once

#include "app/CommandCode.h"

namespace kestrel {

struct App;

void InitGlobalOperations(App& app);
void RunGlobalCommand(App& app, CommandCode code);

}  // namespace kestrel
