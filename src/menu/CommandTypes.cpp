/*
 * Holds the command types and the parameter prompts as two tables, with lookups that check the
 * range before they index. A type leads to its data kind and the kind to its prompt: type 47 has
 * kind 11, which asks "Enter LOG entry". A row's position is its type number, so a row inserted or
 * removed in the middle would renumber the types after it; the blank rows 43, 46, 49 and 50 hold
 * their places for that reason.
 */
#include "menu/CommandTypes.h"

namespace kestrel {

// The names are kept padded here, as the grid and the listings show them.
const std::array<CommandType, CommandTypeCount> CommandTypeTable = {{
    {"Text Line              ", 0},   //  0
    {"Goto New Menu          ", 1},   //  1
    {"Gosub New Menu         ", 1},   //  2
    {"Return from Gosub      ", 0},   //  3
    {"Clear Gosub and Goto   ", 1},   //  4
    {"Display .ASC/.ANS File ", 5},   //  5
    {"Selection Menu         ", 8},   //  6
    {"Shell,Run Program      ", 4},   //  7
    {"Version Information    ", 0},   //  8
    {"Logoff the System      ", 0},   //  9
    {"Disply Usage Graph     ", 0},   // 10
    {"Page the Sysop for Chat", 6},   // 11
    {"Execute Questionnaire  ", 7},   // 12
    {"List/Search User File  ", 0},   // 13
    {"Time Statistics        ", 0},   // 14
    {"Exit to Dos            ", 9},   // 15
    {"Change City and State  ", 0},   // 16
    {"Change Password        ", 0},   // 17
    {"Change Length of Screen", 0},   // 18
    {"Toggle Screen Clearing ", 0},   // 19
    {"Toggle Page Pausing    ", 0},   // 20
    {"Toggle Graphics Mode   ", 0},   // 21
    {"Check for Personal Mail", 0},   // 22
    {"Read Messages          ", 3},   // 23
    {"Scan Messages          ", 3},   // 24
    {"Quick-Scan Messages    ", 3},   // 25
    {"Delete Selected Msges  ", 3},   // 26
    {"Post a New Message     ", 3},   // 27
    {"Select Combined Boards ", 0},   // 28
    {"Move a File            ", 2},   // 29
    {"MS-DOS Directory       ", 2},   // 30
    {"List FILES.BBS         ", 2},   // 31
    {"Download a File        ", 2},   // 32
    {"Upload a File          ", 2},   // 33
    {"List Archive           ", 2},   // 34
    {"Search File by Keyword ", 10},  // 35
    {"Search File by FileName", 10},  // 36
    {"List New Files on Sys. ", 10},  // 37
    {"View a text file       ", 2},   // 38
    {"Display a Text File    ", 5},   // 39
    {"Display .A?? , Hot Keys", 5},   // 40
    {"Toggle Full Screen Edit", 0},   // 41
    {"Toggle Hot-Keys        ", 0},   // 42
    {"                       ", 0},   // 43
    {"Clear Combined Board   ", 0},   // 44
    {"Display + \"Press <CR>\" ", 5}, // 45
    {"                       ", 0},   // 46
    {"Create SYSTEM.LOG entry", 11},  // 47
    {"Download specific file ", 12},  // 48
    {"                       ", 0},   // 49
    {"                       ", 0},   // 50
    {"Todays Callers         ", 0},   // 51
    {"Show Users Online      ", 0},   // 52
    {"Toggle \"Do not disturb\"", 0}, // 53
    {"Send an On-Line message", 0},   // 54
    {"Sysop:Download any file", 0},   // 55
}};

// Indexed by the dataKind of the rows above, so the order here must follow those numbers. Slot 0
// stands for types that take no parameter. Kinds 10 and 12 are 30 characters long, exactly
// MaxDataPromptLength, the first of them counting its trailing blank.
const std::array<std::string_view, DataKindCount> DataPromptTable = {{
    "",
    "Enter a Menu Name",
    "Enter a File Path",
    "Enter Message Area",
    "Enter File Path,Name & Param",
    "Enter ans/asc/text file name",
    "Enter Page-Sysop prompt",
    "Enter Questionairre file name",
    "Enter menu name",
    "Enter ErrorLevel",
    "Enter an Alternative Flsearch ",
    "Enter LOG entry",
    "Enter File path,Name for Downl",
}};

// The view points at a string literal and stays valid for the whole run. A blank row gives its
// blanks, not an empty view, so testing for empty finds only types outside the table.
std::string_view CommandTypeName(int type) {
  if (type < 0 || type >= CommandTypeCount) return {};
  return CommandTypeTable[type].name;
}

int DataKindOf(int type) {
  // The result 0 has two meanings: type 9 takes no parameter, and type 200 has no row. Where the
  // difference matters, CommandTypeName tells them apart.
  if (type < 0 || type >= CommandTypeCount) return 0;
  return CommandTypeTable[type].dataKind;
}

std::string_view DataPromptOf(int kind) {
  // Kind 0 is turned away with the unknown kinds, so an empty result means there is nothing to ask
  // for.
  if (kind < 1 || kind >= DataKindCount) return {};
  return DataPromptTable[kind];
}

}  // namespace kestrel
