// What the command grid is drawn from: the screen, the menu and the grid's
// view state. Made where it is needed; it holds references only.
#pragma once

#include "editor/GridView.h"
#include "menu/MenuRecord.h"

namespace kit {
class Kit;
}

namespace kestrel {

struct Grid {
  kit::Kit& kit;
  const MenuDocument& menu;
  GridView& view;
  bool monochrome = false;
};

}  // namespace kestrel
