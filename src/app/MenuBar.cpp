/*
 * Builds the pull-down menu bar from fixed tables and turns the user's choice into a CommandCode.
 * BuildMenuBar copies the tables into app.menuBar, translating their indices into the level
 * numbers the kit hands out, so that bar items lead to drop-downs and these to submenus.
 * RunMenuBar then runs that menu until it gives a code other than None. RelabelSwitchItems picks
 * its items by their codes, so it belongs after BuildMenuBar, and again after any rebuild, because
 * the tables always say OFF.
 */
#include "app/MenuBar.h"

#include <string>
#include <vector>

#include "app/App.h"

namespace kestrel {

namespace {

constexpr kit::FrameChars DropDownFrame{0xD1, 0xD4, 0xD1, 0xBE, 0xCD, 0xB3};  // joins the bar

// A row of a drop-down or submenu. Rows that open a submenu often carry CommandCode::None, which
// RunMenuBar does not pass on; some, such as Search & Replace, have a code of their own as well.
struct Item {
  const char* label;
  CommandCode code;
  const char* help;
  int submenu = -1;  // index into the submenu table below
};

struct Submenu {
  int col, row;
  // False for submenus whose items have empty help texts; BuildMenuBar then gives the level help
  // row 0 instead of 1.
  bool helpLine;
  std::vector<Item> items;
};

// Second-level submenus, referred to by index from the lists.
const std::vector<Submenu>& Submenus() {
  // The position in this list is the index that items refer to, so a new submenu goes at the end:
  // one put in the middle would shift the numbers used here and in DropDowns. Columns and rows are
  // written out, not computed, so moving a parent item does not move its submenu.
  static const std::vector<Submenu> table = {
      /* 0 */ {9, 13, false, {{"Menu file", CommandCode::CopyMenuFile, ""}, {"Text file", CommandCode::CopyTextFile, ""}}},
      /* 1 */ {9, 14, false, {{"Menu file", CommandCode::RenameMenuFile, ""}, {"Text file", CommandCode::RenameTextFile, ""}}},
      /* 2 */ {21, 10, false, {{"ANSI menus", CommandCode::SimulateBbsAnsi, ""}, {"ASCII menus", CommandCode::SimulateBbsAscii, ""}}},
      /* 3 */ {33, 7, false, {{"ANSI menus", CommandCode::SimulateTextAnsi, ""}, {"ASCII menus", CommandCode::SimulateTextAscii, ""}}},
      /* 4 */ {33, 8, false, {{"Text file", CommandCode::ImportTextFile, ""}, {"Color file", CommandCode::ImportColourFile, ""}}},
      /* 5 */ {33, 9, false, {{"Text file", CommandCode::ExportTextFile, ""}, {"Color file", CommandCode::ExportColourFile, ""}}},
      /* 6 */ {34, 11, false, {{"Edit related text", CommandCode::None, "", 7}, {"No text name", CommandCode::EditNoTextName, ""}}},
      /* 7 */ {44, 13, false, {{"ANSI file", CommandCode::EditRelatedAnsi, ""}, {"ASCII file", CommandCode::EditRelatedAscii, ""}}},
      /* 8 */ {52, 6, true,
               {{"Use Menus", CommandCode::ReplaceUseMenus, "Menus wildcards specifications"},
                {"Search For", CommandCode::ReplaceSearchFor, "Entry to look for"},
                {"Replace with", CommandCode::ReplaceWith, "Entry to replace with"},
                {"Clear Entries", CommandCode::ReplaceClear, "Clears the Search & Replace entries"},
                {"Go", CommandCode::ReplaceGo, "Start searching"}}},
      /* 9 */ {52, 7, true,
               {{"Use Menus", CommandCode::AddUseMenus, "Menus wildcards specifications"},
                {"Locate by Entry", CommandCode::AddLocateBy, "Add only to menus which have this entry"},
                {"New Entry", CommandCode::AddNewEntry, "Entry to add"},
                {"Clear Entries", CommandCode::AddClear, "Clears the Search & New entries"},
                {"Go", CommandCode::AddGo, "Start Adding"}}},
      /* 10 */ {52, 8, true,
                {{"Use Menus", CommandCode::DeleteUseMenus, "Menus wildcards specifications"},
                 {"Delete Entry", CommandCode::DeletePattern, "Entry to Delete"},
                 {"Clear Entry", CommandCode::DeleteClear, "Clears the Delete entry"},
                 {"Go", CommandCode::DeleteGo, "Start deletion"}}},
      /* 11 */ {61, 7, false, {{"Inner text", CommandCode::TextDumpInner, ""}, {"Related text", CommandCode::TextDumpRelated, ""}}},
  };
  return table;
}

// Has no helpLine as Submenu has: each drop-down shows its help on row 1.
struct DropDown {
  int col, row;
  std::vector<Item> items;
};

struct BarItem {
  const char* label;
  int column;
  CommandCode code;
  const char* help;
  int dropDown;  // index into the drop-down table, -1 for a leaf
};

// Found by position from BarItem::dropDown. The last number of an item counts in Submenus(), not
// in this table: Copy has 0, the submenu at column 9, row 13.
const std::vector<DropDown>& DropDowns() {
  static const std::vector<DropDown> table = {
      {3, 4,
       {{"Load", CommandCode::Load, "Load another menu"},
        {"View text", CommandCode::ViewText, "View an ANSI/ASCII file"},
        {"New", CommandCode::New, "Erase the current menu"},
        {"Save", CommandCode::Save, "Save the current menu"},
        {"Write to", CommandCode::WriteTo, "Write the menu under another name"},
        {"Directory", CommandCode::Directory, "List dos files"},
        {"Copy", CommandCode::None, "Copy a file into another", 0},
        {"Rename", CommandCode::None, "Rename a name of a menu", 1},
        {"Os shell", CommandCode::OsShell, "Shell to Dos."},
        {"Quit", CommandCode::Quit, "Quit Kestrel"}}},
      {12, 4,
       {{"Edit", CommandCode::Edit, "Edit the current menu"},
        {"Data replace", CommandCode::DataReplace, "Search & Replace in the current menu"},
        {"Flags replace", CommandCode::FlagsReplace, "Search & Replace flags in the current menu"},
        {"Security replace", CommandCode::SecurityReplace, "Search & Replace security level in the current menu"},
        {"BBS simulate", CommandCode::None, "Simulate the BBS menu operation", 2}}},
      {25, 4,
       {{"Text Edit", CommandCode::TextEdit, "Edit the internal text screen"},
        {"Simulate text", CommandCode::None, "See how the screen looks for diffrent security levels", 3},
        {"Import text", CommandCode::ImportTextFile, "replace the current inner text with a text file", 4},
        {"Export text", CommandCode::None, "Export the current text screen to a file", 5},
        {"Clear text", CommandCode::ClearText, "Clear the text screen"},
        {"Run editor", CommandCode::None, "Run ANSI/ASCII external editors", 6}}},
      {34, 4,
       {{"Line edit", CommandCode::PromptLineEdit, "Edit the prompt line"}, {"Colors edit", CommandCode::PromptColoursEdit, "Edit the prompt line's colors"}}},
      {46, 4,
       {{"Search & Replace", CommandCode::SearchReplaceMenu, "Replace global menu entries", 8},
        {"Add Entry", CommandCode::AddEntryMenu, "Add the same entry to some menus", 9},
        {"Delete Entry", CommandCode::DeleteEntryMenu, "Delete a global entry from some menus", 10},
        {"BackUp       OFF", CommandCode::SwitchBackup, "Switch backup of modified menus in global functions"},
        {"Manual       OFF", CommandCode::SwitchManual, "Switch manual confermation on each menu modification"}}},
      {55, 4,
       {{"Menu dump", CommandCode::MenuDump, "Send the menu's commands to the printer"},
        {"Text dump", CommandCode::None, "Send the text screen to the printer", 11}}},
  };
  return table;
}

// Each drop-down stands one column right of its label's column here: File 2 and 3, Global 45 and
// 46. A label that moves needs its drop-down, and the submenus under it, moved too. Setup opens
// nothing, so its own code is what choosing it gives.
const std::vector<BarItem>& BarItems() {
  static const std::vector<BarItem> table = {
      {"File", 2, CommandCode::Edit, "Menu files related functions", 0},
      {"Commands", 11, CommandCode::Edit, "Menu Editing, Menu functions", 1},
      {"Text", 24, CommandCode::Edit, "Internal/External text/Ansi editing", 2},
      {"Prompt", 33, CommandCode::Edit, "Change the prompt and it's color", 3},
      {"Global", 45, CommandCode::Edit, "Search,Replace,Add and Delete on several menus", 4},
      {"Dump", 54, CommandCode::Edit, "Print menu or text to printer", 5},
      {"Setup  ", 64, CommandCode::Setup, "Configurate Kestrel", -1},
  };
  return table;
}

// The submenu is passed in as a kit level number because item.submenu is only a table index; the
// caller translates it, and -1 stays -1 for an item that opens nothing.
kit::MenuItem MakeItem(const Item& item, int submenuLevel) {
  kit::MenuItem m;
  m.label = item.label;
  m.highlightPos = 1;
  m.code = Code(item.code);
  m.help = item.help;
  m.submenu = submenuLevel;
  return m;
}

}  // namespace

void BuildMenuBar(App& app) {
  kit::PullDownMenu& menu = app.menuBar;
  // Starting from an empty menu keeps a second call from adding the levels twice. It also drops
  // what was set on the old one, such as the switch labels.
  menu = kit::PullDownMenu{};
  menu.colours = kit::MenuColours{0x17, 0x1E, 0x1B, 0x5E, 0x1E, 0x0F, 0x1B, 0x00};
  // Alt-J and Alt-X work from every level; Esc closes one level and, at the
  // bar, goes back to the grid (the kit ends the menu there).
  menu.endKeys = {kit::Ext(kit::scan::AltJ), kit::Ext(kit::scan::AltX)};
  // StartUp sets this flag before the bar is built, and the fresh menu above has lost it, so it is
  // taken from the kit again.
  menu.mouse = app.kit.mouse.present;

  kit::MenuLevel bar;
  bar.kind = kit::LevelKind::Bar;
  bar.col = 2;
  bar.row = 2;
  bar.width = 74;
  bar.helpRow = 1;
  bar.frame = kit::DoubleFrame;
  int root = menu.AddLevel(bar);

  // Maps an index in Submenus() to the level number AddLevel gave. The two differ in general,
  // since the bar and the drop-downs are levels of the same menu.
  std::vector<int> submenuLevels;
  for (const Submenu& sub : Submenus()) {
    kit::MenuLevel level;
    level.col = sub.col;
    level.row = sub.row;
    level.helpRow = sub.helpLine ? 1 : 0;
    level.frame = kit::DoubleFrame;
    submenuLevels.push_back(menu.AddLevel(level));
  }
  // A second pass, once all submenu levels exist: submenu 6 has an item that opens submenu 7, and
  // in a single pass submenuLevels[7] would be read before it was there.
  for (size_t i = 0; i < Submenus().size(); ++i)
    for (const Item& item : Submenus()[i].items)
      menu.AddItem(submenuLevels[i], MakeItem(item, item.submenu >= 0 ? submenuLevels[item.submenu] : -1));

  for (const BarItem& barItem : BarItems()) {
    // Stays -1 for a bar item without a drop-down, as with Setup.
    int dropLevel = -1;
    if (barItem.dropDown >= 0) {
      const DropDown& drop = DropDowns()[barItem.dropDown];
      kit::MenuLevel level;
      level.col = drop.col;
      level.row = drop.row;
      level.helpRow = 1;
      level.frame = DropDownFrame;
      // The level is added before the bar item that opens it, because the item needs its number.
      dropLevel = menu.AddLevel(level);
      for (const Item& item : drop.items)
        menu.AddItem(dropLevel, MakeItem(item, item.submenu >= 0 ? submenuLevels[item.submenu] : -1));
    }
    // Filled by hand, not by MakeItem, because a bar item also needs its column on the bar.
    kit::MenuItem m;
    m.label = barItem.label;
    m.highlightPos = 1;
    m.code = Code(barItem.code);
    m.help = barItem.help;
    m.submenu = dropLevel;
    m.barColumn = barItem.column;
    menu.AddItem(root, m);
  }
}

// Gives a code other than None. The bar is left on the screen for all commands but Edit; those
// that need the grid clear erase it themselves, as NewCommand and LoadMenu do.
CommandCode RunMenuBar(App& app) {
  app.menuBar.mouse = app.kit.mouse.present;
  for (;;) {
    kit::MenuResult result = app.menuBar.Run(app.kit);
    // The end keys below override this code: Alt-X gives Quit whatever item was highlighted.
    CommandCode code = static_cast<CommandCode>(result.code);
    if (result.endKey == kit::Char(kit::ch::Esc)) code = CommandCode::Edit;
    else if (result.endKey == kit::Ext(kit::scan::AltJ)) code = CommandCode::OsShell;
    else if (result.endKey == kit::Ext(kit::scan::AltX)) code = CommandCode::Quit;
    // None belongs to items that only lead to a submenu, such as Copy; there is nothing to
    // dispatch, so the menu runs again.
    if (code == CommandCode::None) continue;
    if (code == CommandCode::Edit) app.menuBar.Erase(app.kit);
    return code;
  }
}

// Shows the current settings, so it has to be called after they are loaded or changed. The ON and
// OFF labels are padded to the same 16 characters, which keeps the right edge in place when a
// switch flips.
void RelabelSwitchItems(App& app) {
  app.menuBar.Relabel(Code(CommandCode::SwitchBackup), app.settings.backupMode ? "BackUp        ON" : "BackUp       OFF");
  app.menuBar.Relabel(Code(CommandCode::SwitchManual), app.settings.manualMode ? "Manual        ON" : "Manual       OFF");
}

}  // namespace kestrel
