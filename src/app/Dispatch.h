// Starts the command of a command code.
#pragma once

#include "app/CommandCode.h"

namespace kestrel {

struct App;

void DispatchCommand(App& app, CommandCode code);
// Whether a code starts a command; the others do nothing.
bool IsKnownCommand(CommandCode code);

// Handlers this part carries out itself.
void SwitchBackup(App& app);
void SwitchManual(App& app);
void SetupCommand(App& app);

}  // namespace kestrel
