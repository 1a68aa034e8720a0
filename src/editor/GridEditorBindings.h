// The keys of the grid editor: what each does and how its help page
// (Alt-F10) lists it. The dispatch (editor/GridEditor.cpp) and the help
// picture generator both read this table. A character no row binds jumps
// to the entry with that hot key; the mouse and F12 are not keys of the
// table.
#pragma once

#include "kit/KeyBindings.h"

namespace kestrel {

enum class GridCommand {
  LineUp,  // the moves, LineUp to PageDown, are editor/GridMoves.h
  LineDown,
  ColumnLeft,
  ColumnRight,
  FirstLine,
  EmptyLine,
  PageUp,
  PageDown,
  EditCell,
  EditType,
  EditData,
  EditKey,
  EditSecurity,
  EditFlags,  // in the flags layout only
  InsertCommand,
  EraseCommand,
  SwitchLayout,
  Undo,
  Redo,
  Mark,
  Copy,
  Cut,
  Paste,
  FollowLink,
  GoBack,
  GoThere,
  LoadMenu,
  CheckMenus,
  MakeDataPath,
  EditAsciiFile,
  EditAnsiFile,
  MenuBar,
  Shell,
  Quit,
  Help,
};

namespace grid_keys {
using kit::Char;
using kit::Ext;
namespace scan = kit::scan;
namespace ch = kit::ch;
using enum GridCommand;
using Row = kit::KeyBinding<GridCommand>;

inline constexpr Row Table[] = {
    {Ext(scan::Up), LineUp, "Moving", "previous, next line"},
    {Ext(scan::Down), LineDown, "Moving", "previous, next line"},
    {Ext(scan::Left), ColumnLeft, "Moving", "previous, next column"},
    {Ext(scan::Right), ColumnRight, "Moving", "previous, next column"},
    {Ext(scan::Home), FirstLine, "Moving", "first line, empty line"},
    {Ext(scan::End), EmptyLine, "Moving", "first line, empty line"},
    {Ext(scan::PgUp), PageUp, "Moving", "page up, page down"},
    {Ext(scan::PgDn), PageDown, "Moving", "page up, page down"},

    {Char(ch::Enter), EditCell, "Editing", "edit the current cell"},
    {Ext(scan::AltT), EditType, "Editing", "edit Type, Data,\nKey or Sec at once"},
    {Ext(scan::AltD), EditData, "Editing", "edit Type, Data,\nKey or Sec at once"},
    {Ext(scan::AltK), EditKey, "Editing", "edit Type, Data,\nKey or Sec at once"},
    {Ext(scan::AltS), EditSecurity, "Editing", "edit Type, Data,\nKey or Sec at once"},
    {Ext(scan::AltF), EditFlags, "Editing", "edit the Flags at once"},
    {Ext(scan::Ins), InsertCommand, "Editing", "insert a command"},
    {Ext(scan::Del), EraseCommand, "Editing", "erase a command"},
    {Char(ch::Tab), SwitchLayout, "Editing", "flags or names layout"},

    {Ext(scan::AltU), Undo, "Undo and clipboard", "undo, redo a change"},
    {Ext(scan::AltR), Redo, "Undo and clipboard", "undo, redo a change"},
    {Ext(scan::AltM), Mark, "Undo and clipboard", "mark one end of a range"},
    {Ext(scan::AltC), Copy, "Undo and clipboard", "copy, cut range or line"},
    {Ext(scan::AltE), Cut, "Undo and clipboard", "copy, cut range or line"},
    {Ext(scan::AltV), Paste, "Undo and clipboard", "paste before the line"},

    {Ext(scan::F1), FollowLink, "Following menus", "follow Goto or Gosub"},
    {Ext(scan::F2), GoBack, "Following menus", "back to the last menu"},
    {Ext(scan::F3), GoThere, "Following menus", "go there, no way back"},
    {Ext(scan::AltL), LoadMenu, "Following menus", "load another menu"},
    {Ext(scan::F7), CheckMenus, "Following menus", "check all the menus"},

    {Ext(scan::F4), MakeDataPath, "Files", "create the data's path"},
    {Ext(scan::F5), EditAsciiFile, "Files", "edit with ASCII editor"},
    {Ext(scan::F6), EditAnsiFile, "Files", "edit with ANSI editor"},

    {Char(ch::Esc), MenuBar, "Elsewhere", "the menu bar"},
    {Ext(scan::AltJ), Shell, "Elsewhere", "command shell"},
    {Ext(scan::AltX), Quit, "Elsewhere", "quit Kestrel"},
    {Ext(scan::AltF10), Help, "Elsewhere", "this help"},
};
}  // namespace grid_keys

inline constexpr std::span<const kit::KeyBinding<GridCommand>> GridEditorBindings = grid_keys::Table;

}  // namespace kestrel
