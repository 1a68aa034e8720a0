// The menus as a caller of a given security level sees them: one menu's
// screen, and the walk through the menu tree.
#pragma once

#include "simulation/BbsWalk.h"
#include "simulation/MenuScreen.h"
