// The pull-down menu bar over the grid, and the command codes it gives.
#pragma once

#include <cstdint>

namespace kestrel {

struct App;

using CommandCode = uint16_t;

void BuildMainMenu(App& app);
// Shows the bar and lets the user choose; Esc gives 21, Alt-J 10, Alt-X 62.
CommandCode RunMainMenu(App& app);
// Labels the Global switch items after the switches they show.
void RelabelSwitchItems(App& app);

}  // namespace kestrel
