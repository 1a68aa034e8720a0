/*
 * Turns static tables of labels and command types into a two-level pull-down menu, and the outcome
 * of a run into a typed result. BuildTypePicker has to fill the menu before RunTypePicker uses it;
 * each run then preselects an item by the code from TypePickerCodeOf, shows the menu, erases it
 * and translates the end key and item code back. Item codes tie these steps together, so the
 * tables and both translations must keep to the same numbering.
 */
#include "menu/TypePicker.h"

#include <span>
#include <string_view>

#include "kit/Kit.h"
#include "menu/CommandTypes.h"

namespace kestrel {

namespace {

struct PickerItem {
  std::string_view label;
  int letter;  // position of the highlighted letter, from 1
  int code;
};

// Gives a table row its item code: T(45) is 1045, from which RunTypePicker gets 45 again by
// subtracting TypeCodeBase.
constexpr int T(int type) { return TypeCodeBase + type; }

constexpr PickerItem GosubItems[] = {
    {"Goto New Menu", 1, T(1)},
    {"GoSub New Menu", 3, T(2)},
    {"Return from Gosub", 1, T(3)},
    {"Clear Gosub Stack & Goto", 1, T(4)},
};

constexpr PickerItem DisplayItems[] = {
    {"Display .ANS/.ASC file", 1, T(5)},
    {"Display ANS/ASC + <CR>", 9, T(45)},
    {"Selection Menu", 1, T(6)},
    {"Text File display", 1, T(39)},
    {"Execute Questionnaire", 1, T(12)},
    {"Hot Keys Display", 1, T(40)},
};

constexpr PickerItem FilesItems[] = {
    {"Run Program,Shell", 1, T(7)},
    {"Exit to Dos", 1, T(15)},
    {"Move a File", 1, T(29)},
    {"MS-DOS Directory", 5, T(30)},
    {"List FILES.BBS", 1, T(31)},
    {"Download a File", 1, T(32)},
    {"Upload a File", 1, T(33)},
    {"Archive List", 1, T(34)},
    {"Keyword File Search", 1, T(35)},
    {"Name File Search", 1, T(36)},
    {"New Files on System", 5, T(37)},
    {"Specific File download", 1, T(48)},
    {"Create SYSTEM.LOG entry", 1, T(47)},
    {"View text file", 1, T(38)},
    {"Sysop:Download ANY file", 18, T(55)},
};

constexpr PickerItem InformationItems[] = {
    {"Version Information", 1, T(8)},
    {"Usage Graph", 1, T(10)},
    {"List/Search User File", 1, T(13)},
    {"Time Statistics", 1, T(14)},
    {"Todays Callers", 1, T(51)},
    {"Show users Online", 1, T(52)},
};

constexpr PickerItem SetupItems[] = {
    {"Change City & State", 8, T(16)},
    {"Change PassWord", 12, T(17)},
    {"Change Length of Screen", 8, T(18)},
    {"Toggle Screen Clearing", 8, T(19)},
    {"Toggle Page Pausing", 8, T(20)},
    {"Toggle Graphics Mode", 8, T(21)},
    {"Toggle Full Screen Editor", 8, T(41)},
    {"Toggle Hot-Keys", 8, T(42)},
    {"Toggle \"Do Not Disturb\"", 16, T(53)},
};

constexpr PickerItem MessageItems[] = {
    {"Check for Personal Mail", 1, T(22)},
    {"Read Messages", 1, T(23)},
    {"Scan Messages", 1, T(24)},
    {"Quick-Scan Messages", 1, T(25)},
    {"Delete Selected Messages", 1, T(26)},
    {"Post New Message", 1, T(27)},
    {"Combined Boards Selection", 10, T(28)},
    {"Clear Combined board marks", 22, T(44)},
    {"Send an On-Line message", 9, T(54)},
};

// These three types also stand in the Information, Setup and Message lists under the same codes,
// so a choice gives the same result from either place.
constexpr PickerItem MultiNodeItems[] = {
    {"Show users OnLine", 1, T(52)},
    {"Toggle \"Do not disturb\"", 1, T(53)},
    {"Send an On-Line message", 1, T(54)},
};

struct PickerCategory {
  std::string_view label;
  int col, row, width;  // width 0: as wide as the widest item
  // A view of one of the static arrays above, which live as long as the program.
  std::span<const PickerItem> items;
};

// The order here is the order in the top list. Each row is one greater than the last, so every
// list opens one line lower than the one before it.
const PickerCategory Categories[] = {
    {"Gosub & Goto", 35, 5, 0, GosubItems},
    {"Display & Questionnaire", 35, 6, 28, DisplayItems},
    {"Files & Dos", 35, 7, 28, FilesItems},
    {"Information about the System", 35, 8, 0, InformationItems},
    {"Setup", 35, 9, 0, SetupItems},
    {"Message Base", 35, 10, 0, MessageItems},
    {"Multi Node support", 40, 11, 0, MultiNodeItems},
};

constexpr PickerItem TopLeaves[] = {
    {"Log off", 1, T(9)},
    {"Page Sysop", 1, T(11)},
    {"Text line", 1, TextLineCode},
    {"Other", 1, OtherCode},
};

constexpr kit::MenuColours PickerColours{0x0C, 0x70, 0x03, 0x70, 0x0E, 0x0F, 0x07, 0x70};

kit::MenuLevel ListAt(int col, int row, int width) {
  kit::MenuLevel level;
  level.kind = kit::LevelKind::Vertical;
  level.col = col;
  level.row = row;
  level.width = width;
  level.helpRow = 0;
  level.frame = kit::DoubleFrame;
  level.shadow = true;
  return level;
}

// A submenu of -1 marks an item that is itself a choice; otherwise it is the index of the level
// the item opens.
kit::MenuItem ItemOf(const PickerItem& item, int submenu = -1) {
  kit::MenuItem m;
  m.label = std::string(item.label);
  m.highlightPos = item.letter;
  m.code = item.code;
  m.submenu = submenu;
  return m;
}

}  // namespace

void BuildTypePicker(kit::PullDownMenu& picker) {
  picker.colours = PickerColours;
  picker.endKeys.clear();
  // With the digits as end keys, typing a number ends the run at once, and RunTypePicker can hand
  // on its first digit.
  for (uint8_t digit = '0'; digit <= '9'; ++digit) picker.endKeys.push_back(kit::Char(digit));

  int top = picker.AddLevel(ListAt(25, 3, 0));
  for (const PickerCategory& category : Categories) {
    // The list is added before its heading in the top level, because the heading needs the index
    // AddLevel returns. The heading itself has code 0, as it stands for no type.
    int sub = picker.AddLevel(ListAt(category.col, category.row, category.width));
    for (const PickerItem& item : category.items) picker.AddItem(sub, ItemOf(item));
    picker.AddItem(top, ItemOf({category.label, 1, 0}, sub));
  }
  for (const PickerItem& item : TopLeaves) picker.AddItem(top, ItemOf(item));
}

int TypePickerCodeOf(int type) {
  if (type == 0) return TextLineCode;
  if (type < 0 || type > 253) return 0;
  // This bound comes before the name lookup below, so that CommandTypeName is asked just for types
  // inside the table.
  if (type >= CommandTypeCount) return OtherCode;
  // The types offered nowhere else have blank names.
  if (CommandTypeName(type).find_first_not_of(' ') == std::string_view::npos) return OtherCode;
  return T(type);
}

TypePickerResult RunTypePicker(kit::Kit& kit, kit::PullDownMenu& picker, int currentType) {
  // Code 0, for a type below 0 or above 253, skips the preselection.
  if (int code = TypePickerCodeOf(currentType); code != 0) picker.Preselect(code);
  kit::MenuResult result = picker.Run(kit);
  picker.Erase(kit);

  using Kind = TypePickerResult::Kind;
  const kit::Key key = result.endKey;
  // The end key is judged before the item code, since a digit counts whatever item was
  // highlighted; '7' gives the value 7.
  if (!key.Extended() && key.ch >= '0' && key.ch <= '9') return {Kind::Digit, key.ch - '0'};
  if (key != kit::Char(kit::ch::Enter)) return {Kind::Cancelled, 0};
  // The two special codes are compared before the subtraction: 1999 - 1000 would be 999, which the
  // range test below turns into Cancelled.
  if (result.code == TextLineCode) return {Kind::TextLine, TextLineCode};
  if (result.code == OtherCode) return {Kind::Other, OtherCode};
  int type = result.code - TypeCodeBase;
  // Code 1032 gives type 32, while a code of 0 gives -1000 and ends as Cancelled.
  if (type >= 1 && type < CommandTypeCount) return {Kind::Type, type};
  return {Kind::Cancelled, 0};
}

}  // namespace kestrel
