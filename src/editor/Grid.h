// What the command grid is drawn from: the screen, the open menu and the
// grid's view state. Made where it is needed; it holds references only.
// A const Grid reads alone: only a function that takes a Grid& can move
// the view or change the menu, which it does through the menu's one door.
#pragma once

#include "editor/GridView.h"
#include "kit/Kit.h"
#include "menu/OpenMenu.h"

namespace kestrel {

class Grid {
 public:
  Grid(kit::Kit& kit, OpenMenu& menu, GridView& view) : kit_(&kit), menu_(&menu), view_(&view) {}

  // Drawing writes the screen, so even a const Grid draws.
  kit::Kit& Kit() const { return *kit_; }
  bool Monochrome() const { return kit_->monochrome; }
  const MenuDocument& Menu() const { return menu_->Document(); }
  const OpenMenu& Open() const { return *menu_; }
  OpenMenu& Open() { return *menu_; }
  const GridView& View() const { return *view_; }
  GridView& View() { return *view_; }

 private:
  kit::Kit* kit_;
  OpenMenu* menu_;
  GridView* view_;
};

}  // namespace kestrel
