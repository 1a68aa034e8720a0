// Pull-down menus: a tree of levels, each a horizontal bar or a vertical
// list at a column and row, with items that carry a label, a highlighted
// letter, a code and a help text, or open another level.
//
// Keys: Left and Right move along a bar; while a list under a bar is open
// they switch to the list of the neighbouring bar item (from deeper lists
// too). In a menu without a bar, Left closes a submenu and Right opens the
// current item's submenu. Up and Down move in a list (wrapping around);
// Down on a bar item opens its list. Home and End jump to the first and the
// last item. Enter opens the current item's submenu or chooses it. A
// highlighted letter (either case) chooses its item; when several items of
// the level share the letter, it moves to the next of them instead. Esc
// closes one level; at the root it ends the menu with code 0. The ending
// keys end the menu from any level with the code of the highlighted item;
// Ctrl+L, unless it is one of them, repaints the screen.
//
// Mouse (when `mouse` is set and a mouse is present): pressing the left
// button on an item highlights it and opens its submenu; releasing it on a
// leaf chooses the leaf. Moving with the button held moves the highlight
// (over a bar it switches lists). Clicks outside the open levels do
// nothing. The right button acts as Esc. Clicks made before Run started
// are dropped.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/Frame.h"
#include "kit/Keys.h"
#include "kit/Screen.h"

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
  int barColumn = 0;     // bar items: column of the label's first letter within the bar
                         // (1 = the bar's first inner column); 0: placed after the previous item
  bool disabled = false; // shown in the disabled colour; cannot be highlighted or chosen
};

// A list item is shown as " label " padded to the inner width; a bar item
// as " label ", the blanks one column before and after the label. The
// highlighted item is drawn wholly in the selected colour.
struct MenuLevel {
  LevelKind kind = LevelKind::Vertical;
  int col = 1, row = 1;  // top-left corner of the frame (of the items when not framed)
  int width = 0;         // bar: inner width; list: inner width (0: widest label + 2)
  int helpRow = 0;       // screen row of the help line, 0: none (the row keeps what a
                         // lower level wrote there)
  FrameChars frame = DoubleFrame;
  bool framed = true;
  bool shadow = false;
  std::string title;     // header, centred in the top frame line in the header colour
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
  // Puts the menu on the screen as the next Run would start it, without
  // reading any input.
  void Show(Kit& kit);
  // Removes every open level from the screen, restoring what was under it
  // (and any window still open above the menu's levels).
  void Erase(Kit& kit);
  bool Shown() const { return !open_.empty(); }
  // How many windows of the stack are the menu's own levels (their help
  // rows included); levels erased by someone else no longer count.
  size_t WindowsOnScreen(const Kit& kit) const;

  // Every item with this code gets the label; an open level shows it
  // after a redraw.
  void Relabel(int code, const std::string& label);
  void RedrawOpenLevel(Kit& kit);  // the top open level and the help line
  void Redraw(Kit& kit);           // every open level, root first
  // The next Run starts on the item of this code, with its levels open.
  void Preselect(int code);

 private:
  struct Open {
    int level;
    int current;            // index of the highlighted item
    Rect outer{};           // as opened
    size_t baseDepth = 0;   // window stack depth before this level opened
    bool savedHelp = false; // this level saved its help row
  };
  struct Hit {
    int open;  // index into open_
    int item;  // -1: inside the level but on no item
  };

  std::vector<MenuLevel> levels_;
  std::vector<Open> open_;       // levels on the screen, root first
  std::vector<int> lastChoice_;  // per level: the item used last
  std::vector<Open> preselect_;
  bool barDropped_ = false;      // moving along the bar opens the lists
  bool dragging_ = false;        // the left button went down inside this Run
  struct Press {
    int col = 0, row = 0;
    int opened = -1;  // open index of the level the press opened, -1: none
  } press_;

  // Geometry.
  Rect OuterRect(int level) const;
  Rect Inner(const Open& open) const;
  int BarLabelColumn(int level, int item) const;  // column within the bar
  bool ItemSpan(const Open& open, int item, int& col, int& row, int& length) const;
  std::optional<Hit> HitTest(int col, int row) const;

  // Drawing.
  void OpenLevel(Kit& kit, int level, int current);
  void CloseTopLevel(Kit& kit);
  void CloseAbove(Kit& kit, size_t keep);
  void DrawLevel(Kit& kit, const Open& open);
  void DrawItem(Kit& kit, const Open& open, int item);
  void DrawHelp(Kit& kit);
  void SetCurrent(Kit& kit, size_t openIndex, int item);

  static size_t OwnWindows(const Open& open);

  // Running.
  void Start(Kit& kit);
  bool Selectable(int level, int item) const;
  int FirstSelectable(int level) const;
  int Step(int level, int from, int delta) const;
  int SubmenuOf(int level, int item) const;  // -1: a leaf
  int BarBelowTop() const;                   // open index of the nearest bar under the top, -1
  std::optional<MenuResult> Choose(Kit& kit);
  std::optional<MenuResult> HandleKey(Kit& kit, Key key);
  std::optional<MenuResult> HandleMouse(Kit& kit);
  void MoveOnBar(Kit& kit, size_t barIndex, int item);
  int PointAt(Kit& kit, int col, int row, bool press);
  bool FindPath(int level, int code, std::vector<Open>& path, std::vector<bool>& seen) const;
  friend struct PullDownMenuTestAccess;
};

}  // namespace kit
