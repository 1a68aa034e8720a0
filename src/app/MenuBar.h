// The pull-down menu bar over the grid, and the command codes it gives.
#pragma once

#include "app/CommandCode.h"

namespace kestrel {

struct App;

void BuildMenuBar(App& app);
// Shows the bar and lets the user choose; Esc gives Edit (back to the
// grid), Alt-J the shell, Alt-X Quit.
CommandCode RunMenuBar(App& app);
// Labels the Global switch items after the switches they show.
void RelabelSwitchItems(App& app);

}  // namespace kestrel
