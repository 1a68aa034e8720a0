// The commands of the menu bar and its keys, by name. The numbers are the
// codes the bar's items carry.
#pragma once

#include <cstdint>

namespace kestrel {

enum class CommandCode : uint16_t {
  None = 0,  // an item that only opens a submenu
  // File
  Load = 1,
  ViewText = 2,
  New = 3,
  Save = 4,
  WriteTo = 5,
  Directory = 6,
  CopyMenuFile = 81,
  CopyTextFile = 82,
  RenameMenuFile = 91,
  RenameTextFile = 92,
  OsShell = 10,
  Quit = 62,
  // Commands
  Edit = 21,
  DataReplace = 22,
  FlagsReplace = 43,
  SecurityReplace = 44,
  SimulateBbsAnsi = 323,
  SimulateBbsAscii = 324,
  // Text
  TextEdit = 31,
  SimulateTextAnsi = 321,
  SimulateTextAscii = 322,
  ImportTextFile = 33,
  ImportColourFile = 34,
  ExportTextFile = 35,
  ExportColourFile = 36,
  ClearText = 37,
  EditRelatedAnsi = 28,
  EditRelatedAscii = 29,
  EditNoTextName = 39,
  // Prompt
  PromptLineEdit = 41,
  PromptColoursEdit = 42,
  // Global
  SearchReplaceMenu = 201,
  AddEntryMenu = 202,
  DeleteEntryMenu = 203,
  ReplaceSearchFor = 2011,
  ReplaceWith = 2012,
  ReplaceGo = 2013,
  ReplaceUseMenus = 2014,
  ReplaceClear = 2015,
  AddNewEntry = 2022,
  AddGo = 2023,
  AddClear = 2024,
  AddUseMenus = 20211,
  AddLocateBy = 20212,
  DeleteGo = 2033,
  DeleteClear = 2034,
  DeleteUseMenus = 20311,
  DeletePattern = 20312,
  SwitchBackup = 204,
  SwitchManual = 205,
  // Dump
  MenuDump = 51,
  TextDumpInner = 52,
  TextDumpRelated = 53,
  Setup = 60,
  // The command after start-up: the first turn goes straight to the grid.
  Start = 255,
};

constexpr int Code(CommandCode command) { return static_cast<int>(command); }

}  // namespace kestrel
