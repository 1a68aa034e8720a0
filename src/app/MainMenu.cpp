/*
 * Builds the editor's pull-down menu from fixed tables and runs it until the user picks something,
 * giving the choice back as a number. The tables refer to one another by index: bar headings name
 * drop-downs, drop-down items name submenus, and a submenu item may name a further submenu.
 * BuildMainMenu turns them into the levels and items of app.mainMenu, so it has to come before a
 * run or a relabelling. The command numbers tie the parts together, since a run returns them and
 * the switch items are found by them.
 */
#include "app/MainMenu.h"

#include <string>
#include <vector>

#include "app/App.h"

namespace kestrel {

namespace {

constexpr kit::FrameChars DropDownFrame{0xD1, 0xD4, 0xD1, 0xBE, 0xCD, 0xB3};  // joins the bar

struct Item {
  const char* label;
  int code;
  const char* help;
  int submenu = -1;  // index into the submenu table below
};

struct Submenu {
  int col, row;
  bool helpLine;
  std::vector<Item> items;
};

// Second-level submenus, referred to by index from the lists.
const std::vector<Submenu>& Submenus() {
  // The order is the index, so a new submenu goes at the end, or the numbers in the lists must
  // follow. Positions are set by hand too: Search & Replace, Add Entry and Delete Entry stand one
  // below the other under Global, and their submenus 8, 9 and 10 open at rows 6, 7 and 8.
  static const std::vector<Submenu> table = {
      /* 0 */ {9, 13, false, {{"Menu file", 81, ""}, {"Text file", 82, ""}}},
      /* 1 */ {9, 14, false, {{"Menu file", 91, ""}, {"Text file", 92, ""}}},
      /* 2 */ {21, 10, false, {{"ANSI menus", 323, ""}, {"ASCII menus", 324, ""}}},
      /* 3 */ {33, 7, false, {{"ANSI menus", 321, ""}, {"ASCII menus", 322, ""}}},
      /* 4 */ {33, 8, false, {{"Text file", 33, ""}, {"Color file", 34, ""}}},
      /* 5 */ {33, 9, false, {{"Text file", 35, ""}, {"Color file", 36, ""}}},
      /* 6 */ {34, 11, false, {{"Edit related text", 0, "", 7}, {"No text name", 39, ""}}},
      /* 7 */ {44, 13, false, {{"ANSI file", 28, ""}, {"ASCII file", 29, ""}}},
      /* 8 */ {52, 6, true,
               {{"Use Menus", 2014, "Menus wildcards specifications"},
                {"Search For", 2011, "Entry to look for"},
                {"Replace with", 2012, "Entry to replace with"},
                {"Clear Entries", 2015, "Clears the Search & Replace entries"},
                {"Go", 2013, "Start searching"}}},
      /* 9 */ {52, 7, true,
               {{"Use Menus", 20211, "Menus wildcards specifications"},
                {"Locate by Entry", 20212, "Add only to menus which have this entry"},
                {"New Entry", 2022, "Entry to add"},
                {"Clear Entries", 2024, "Clears the Search & New entries"},
                {"Go", 2023, "Start Adding"}}},
      /* 10 */ {52, 8, true,
                {{"Use Menus", 20311, "Menus wildcards specifications"},
                 {"Delete Entry", 20312, "Entry to Delete"},
                 {"Clear Entry", 2034, "Clears the Delete entry"},
                 {"Go", 2033, "Start deletion"}}},
      /* 11 */ {61, 7, false, {{"Inner text", 52, ""}, {"Related text", 53, ""}}},
  };
  return table;
}

struct DropDown {
  int col, row;
  std::vector<Item> items;
};

struct BarItem {
  const char* label;
  int column;
  int code;
  const char* help;
  int dropDown;  // index into the drop-down table, -1 for a leaf
};

const std::vector<DropDown>& DropDowns() {
  // Each column is one more than that of its heading in BarItems, such as 46 for Global at 45, so
  // the two have to move together. Items with code 0 are no commands; they open the submenu whose
  // index comes last.
  static const std::vector<DropDown> table = {
      {3, 4,
       {{"Load", 1, "Load another menu"},
        {"View text", 2, "View an ANSI/ASCII file"},
        {"New", 3, "Erase the current menu"},
        {"Save", 4, "Save the current menu"},
        {"Write to", 5, "Write the menu under another name"},
        {"Directory", 6, "List dos files"},
        {"Copy", 0, "Copy a file into another", 0},
        {"Rename", 0, "Rename a name of a menu", 1},
        {"Os shell", 10, "Shell to Dos."},
        {"Quit", 62, "Quit Kestrel"}}},
      {12, 4,
       {{"Edit", 21, "Edit the current menu"},
        {"Data replace", 22, "Search & Replace in the current menu"},
        {"Flags replace", 43, "Search & Replace flags in the current menu"},
        {"Security replace", 44, "Search & Replace security level in the current menu"},
        {"BBS simulate", 0, "Simulate the BBS menu operation", 2}}},
      {25, 4,
       {{"Text Edit", 31, "Edit the internal text screen"},
        {"Simulate text", 0, "See how the screen looks for diffrent security levels", 3},
        {"Import text", 33, "replace the current inner text with a text file", 4},
        {"Export text", 0, "Export the current text screen to a file", 5},
        {"Clear text", 37, "Clear the text screen"},
        {"Run editor", 0, "Run ANSI/ASCII external editors", 6}}},
      {34, 4,
       {{"Line edit", 41, "Edit the prompt line"}, {"Colors edit", 42, "Edit the prompt line's colors"}}},
      {46, 4,
       {{"Search & Replace", 201, "Replace global menu entries", 8},
        {"Add Entry", 202, "Add the same entry to some menus", 9},
        {"Delete Entry", 203, "Delete a global entry from some menus", 10},
        {"BackUp       OFF", 204, "Switch backup of modified menus in global functions"},
        {"Manual       OFF", 205, "Switch manual confermation on each menu modification"}}},
      {55, 4,
       {{"Menu dump", 51, "Send the menu's commands to the printer"},
        {"Text dump", 0, "Send the text screen to the printer", 11}}},
  };
  return table;
}

const std::vector<BarItem>& BarItems() {
  static const std::vector<BarItem> table = {
      {"File", 2, 21, "Menu files related functions", 0},
      {"Commands", 11, 21, "Menu Editing, Menu functions", 1},
      {"Text", 24, 21, "Internal/External text/Ansi editing", 2},
      {"Prompt", 33, 21, "Change the prompt and it's color", 3},
      {"Global", 45, 21, "Search,Replace,Add and Delete on several menus", 4},
      {"Dump", 54, 21, "Print menu or text to printer", 5},
      {"Setup  ", 64, 60, "Configurate Kestrel", -1},
  };
  return table;
}

// submenuLevel is a level number given by AddLevel, not the table index in item.submenu; callers
// translate it first and pass -1 for no submenu.
kit::MenuItem MakeItem(const Item& item, int submenuLevel) {
  kit::MenuItem m;
  m.label = item.label;
  m.highlightPos = 1;
  m.code = item.code;
  m.help = item.help;
  m.submenu = submenuLevel;
  return m;
}

}  // namespace

void BuildMainMenu(App& app) {
  kit::PullDownMenu& menu = app.mainMenu;
  // Starting from an empty menu keeps a second build from adding to the first. It also puts the
  // switch labels back to OFF, so RelabelSwitchItems has to follow.
  menu = kit::PullDownMenu{};
  menu.colours = kit::MenuColours{0x17, 0x1E, 0x1B, 0x5E, 0x1E, 0x0F, 0x1B, 0x00};
  // Esc from any level goes back to the grid; Alt-J and Alt-X work everywhere.
  menu.endKeys = {kit::Char(27), kit::Ext(kit::scan::AltJ), kit::Ext(kit::scan::AltX)};
  menu.mouse = app.kit.mouse.present;

  kit::MenuLevel bar;
  bar.kind = kit::LevelKind::Bar;
  bar.col = 2;
  bar.row = 2;
  bar.width = 74;
  bar.helpRow = 1;
  bar.frame = kit::DoubleFrame;
  int root = menu.AddLevel(bar);

  // Leads from a table index to its level. The bar has been added already, so an index cannot
  // simply be used as a level number.
  std::vector<int> submenuLevels;
  for (const Submenu& sub : Submenus()) {
    kit::MenuLevel level;
    level.col = sub.col;
    level.row = sub.row;
    level.helpRow = sub.helpLine ? 1 : 0;
    level.frame = kit::DoubleFrame;
    submenuLevels.push_back(menu.AddLevel(level));
  }
  // This needs a second pass because an item may name a later submenu: Edit related text in 6
  // names 7, whose level must exist by then.
  for (size_t i = 0; i < Submenus().size(); ++i)
    for (const Item& item : Submenus()[i].items)
      menu.AddItem(submenuLevels[i], MakeItem(item, item.submenu >= 0 ? submenuLevels[item.submenu] : -1));

  for (const BarItem& barItem : BarItems()) {
    int dropLevel = -1;
    if (barItem.dropDown >= 0) {
      const DropDown& drop = DropDowns()[barItem.dropDown];
      kit::MenuLevel level;
      level.col = drop.col;
      level.row = drop.row;
      level.helpRow = 1;
      level.frame = DropDownFrame;
      dropLevel = menu.AddLevel(level);
      for (const Item& item : drop.items)
        menu.AddItem(dropLevel, MakeItem(item, item.submenu >= 0 ? submenuLevels[item.submenu] : -1));
    }
    kit::MenuItem m;
    m.label = barItem.label;
    m.highlightPos = 1;
    m.code = barItem.code;
    m.help = barItem.help;
    m.submenu = dropLevel;
    m.barColumn = barItem.column;
    menu.AddItem(root, m);
  }
}

// Runs the menu until it gives a real command. An end key outranks the item: whatever code the
// result holds is replaced by 21, 10 or 62.
CommandCode RunMainMenu(App& app) {
  app.mainMenu.mouse = app.kit.mouse.present;
  for (;;) {
    kit::MenuResult result = app.mainMenu.Run(app.kit);
    CommandCode code = static_cast<CommandCode>(result.code);
    if (result.endKey == kit::Char(27)) code = 21;
    else if (result.endKey == kit::Ext(kit::scan::AltJ)) code = 10;
    else if (result.endKey == kit::Ext(kit::scan::AltX)) code = 62;
    // 0 belongs to items that only lead to a submenu, such as Copy, so the menu runs again.
    if (code == 0) continue;
    // Only the way back to the grid takes the bar off; with other codes it has not been erased
    // when the caller gets the command.
    if (code == 21) app.mainMenu.Erase(app.kit);
    return code;
  }
}

// The items are found by code, so they may move in the table, but 204 and 205 have to stay the
// same in both places.
void RelabelSwitchItems(App& app) {
  app.mainMenu.Relabel(204, app.settings.backupMode ? "BackUp        ON" : "BackUp       OFF");
  app.mainMenu.Relabel(205, app.settings.manualMode ? "Manual        ON" : "Manual       OFF");
}

}  // namespace kestrel
