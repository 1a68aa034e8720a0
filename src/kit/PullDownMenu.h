// Pull-down menus: a tree of levels, each a horizontal bar or a vertical
// list at a column and row, with items that carry a label, a highlighted
// letter, a code and a help text, or open another level.
#pragma once

#include <string>
#include <vector>

#include "kit/Frame.h"
#include "kit/Keys.h"

namespace kit {

class Kit;

// The eight attributes in the kit's order.
struct MenuColours {
  uint8_t frame, header, body, selected, highlight, help, disabled, shadow;
};

enum class LevelKind { Bar, Vertical };

struct MenuItem {
  std::string label;
  int highlightPos = 1;  // position (from 1) of the highlighted letter in the label; 0: none
  int code = 0;          // returned when chosen; 0 with no submenu returns 0
  std::string help;      // shown on the level's help row
  int submenu = -1;      // level opened by this item, -1: a leaf
  int barColumn = 0;     // bar items: column within the bar (1 = the bar's first inner column)
};

struct MenuLevel {
  LevelKind kind = LevelKind::Vertical;
  int col = 1, row = 1;  // top-left corner of the frame
  int width = 0;         // bar: inner width; list: inner width (0: widest label + 2)
  int helpRow = 0;       // screen row of the help line, 0: no help line
  FrameChars frame = DoubleFrame;
  bool shadow = false;
  std::vector<MenuItem> items;
};

struct MenuResult {
  int code = 0;
  Key endKey;  // Enter (13) for a chosen item, Esc (27), or one of the ending keys
};

class PullDownMenu {
 public:
  MenuColours colours{0x07, 0x07, 0x07, 0x70, 0x0F, 0x07, 0x08, 0x08};
  std::vector<Key> endKeys;  // extra keys that end the menu from any level
  bool mouse = true;

  // Level 0 is the root. Returns the new level's index.
  int AddLevel(const MenuLevel& level);
  void AddItem(int level, const MenuItem& item);
  MenuLevel& Level(int index) { return levels_[index]; }
  const MenuLevel& Level(int index) const { return levels_[index]; }
  int LevelCount() const { return static_cast<int>(levels_.size()); }

  // Shows the menu (if it is not on the screen) and runs it until an item
  // is chosen, Esc is pressed at the root, or an ending key. While the menu
  // stays on the screen, the next Run goes on in the level that was open;
  // after Erase it opens at the root on the item used last.
  MenuResult Run(Kit& kit);
  void Erase(Kit& kit);  // removes every open level from the screen
  bool Shown() const { return !open_.empty(); }

  void Relabel(int code, const std::string& label);
  void RedrawOpenLevel(Kit& kit);
  // The next Run starts on the item of this code, with its levels open.
  void Preselect(int code);

 private:
  std::vector<MenuLevel> levels_;
  struct Open {
    int level;
    int current;  // index of the highlighted item
  };
  std::vector<Open> open_;       // levels on the screen, root first
  std::vector<int> lastChoice_;  // per level: the item used last
  std::vector<Open> preselect_;
  void OpenLevel(Kit& kit, int level, int current);
  void CloseTopLevel(Kit& kit);
  void DrawLevel(Kit& kit, const Open& open);
  void DrawHelp(Kit& kit, const Open& open);
  friend struct PullDownMenuTestAccess;
};

}  // namespace kit
