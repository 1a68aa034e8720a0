// The keys of the text screen editor: what each does and how its help page
// (Alt-F10) lists it. The dispatch (text/TextEditorKeys.cpp) and the help
// picture generator both read this table. A character no row binds is
// typed; the mouse and F12 are not keys of the table.
#pragma once

#include "kit/KeyBindings.h"

namespace kestrel {

// Names what a key does, apart from which key does it: rows of the table below pair the two, and
// several keys may share a command. RunCommand carries out the cursor, text and colour commands
// itself; Undo, Redo, both choosers, Preview, Help and Leave it only hands back to the editor's
// loop as an EditorRequest. Its switch has no default, so a new command does nothing until it gets
// a case there, and TypesText counts it as ending a typed run until it is listed there.
enum class TextCommand {
  CursorUp,
  CursorDown,
  CursorLeft,
  CursorRight,
  LineStart,
  LineEnd,
  FirstLine,
  // Line lastLine + 1, which is 50 at the furthest because lastLine stops at 49.
  BelowLastLine,
  PageUp,
  PageDown,
  SwitchInsert,
  DeleteAtCursor,
  DeleteLeft,
  // Enter only moves the cursor; it neither splits the line nor inserts one.
  NextLine,
  InsertLine,
  DeleteLine,
  Undo,
  Redo,
  // Colours go round at both ends, foregrounds within 0 to 15 and backgrounds within 0 to 7.
  PreviousForeground,
  NextForeground,
  NextBackground,
  PreviousBackground,
  ChooseLineColour,
  ChooseHighlight,
  ChooseCharacterSet,  // Alt-F1 to Alt-F6: the set of that number
  TypeFromSet,         // F1 to F10: that character of the set
  Preview,
  Help,
  Leave,
};

namespace text_keys {
using kit::Char;
using kit::Ext;
namespace scan = kit::scan;
namespace ch = kit::ch;
using enum TextCommand;
using Row = kit::KeyBinding<TextCommand>;

// A character bound here can no longer be typed as a glyph, as with Esc and Ctrl+Q.
// ChooseCharacterSet and TypeFromSet work out their number from the key's scan code, so binding
// either to a key outside Alt-F1 to Alt-F6 or F1 to F10 has no effect.
inline constexpr Row Table[] = {
    {Ext(scan::Up), CursorUp, "Cursor", "move the cursor"},
    {Ext(scan::Down), CursorDown, "Cursor", "move the cursor"},
    {Ext(scan::Left), CursorLeft, "Cursor", "move the cursor"},
    {Ext(scan::Right), CursorRight, "Cursor", "move the cursor"},
    {Ext(scan::Home), LineStart, "Cursor", "start, end of a line"},
    {Ext(scan::End), LineEnd, "Cursor", "start, end of a line"},
    {Ext(scan::CtrlHome), FirstLine, "Cursor", "first line"},
    {Ext(scan::CtrlEnd), BelowLastLine, "Cursor", "below the last line"},
    {Ext(scan::PgUp), PageUp, "Cursor", "page up, page down"},
    {Ext(scan::PgDn), PageDown, "Cursor", "page up, page down"},

    {Ext(scan::Ins), SwitchInsert, "Typing", "insert or overwrite"},
    {Ext(scan::Del), DeleteAtCursor, "Typing", "delete at the cursor"},
    {Char(ch::Backspace), DeleteLeft, "Typing", "delete to the left"},
    {Char(ch::Enter), NextLine, "Typing", "go to the next line"},
    {Ext(scan::AltI), InsertLine, "Typing", "insert a line"},
    {Ext(scan::AltD), DeleteLine, "Typing", "delete a line"},
    {Ext(scan::AltU), Undo, "Typing", "undo, redo a change"},
    {Ext(scan::AltR), Redo, "Typing", "undo, redo a change"},

    {Ext(scan::CtrlLeft), PreviousForeground, "Colours", "line foreground"},
    {Ext(scan::CtrlRight), NextForeground, "Colours", "line foreground"},
    {Ext(scan::CtrlPgUp), NextBackground, "Colours", "line background"},
    {Ext(scan::CtrlPgDn), PreviousBackground, "Colours", "line background"},
    {Ext(scan::AltC), ChooseLineColour, "Colours", "colour chooser"},
    {Ext(scan::AltH), ChooseHighlight, "Colours", "highlight colours"},

    {Ext(scan::AltF1), ChooseCharacterSet, "Characters", "choose a set"},
    {Ext(scan::AltF2), ChooseCharacterSet, "Characters", "choose a set"},
    {Ext(scan::AltF3), ChooseCharacterSet, "Characters", "choose a set"},
    {Ext(scan::AltF4), ChooseCharacterSet, "Characters", "choose a set"},
    {Ext(scan::AltF5), ChooseCharacterSet, "Characters", "choose a set"},
    {Ext(scan::AltF6), ChooseCharacterSet, "Characters", "choose a set"},
    {Ext(scan::F1), TypeFromSet, "Characters", "type from the set"},
    {Ext(scan::F2), TypeFromSet, "Characters", "type from the set"},
    {Ext(scan::F3), TypeFromSet, "Characters", "type from the set"},
    {Ext(scan::F4), TypeFromSet, "Characters", "type from the set"},
    {Ext(scan::F5), TypeFromSet, "Characters", "type from the set"},
    {Ext(scan::F6), TypeFromSet, "Characters", "type from the set"},
    {Ext(scan::F7), TypeFromSet, "Characters", "type from the set"},
    {Ext(scan::F8), TypeFromSet, "Characters", "type from the set"},
    {Ext(scan::F9), TypeFromSet, "Characters", "type from the set"},
    {Ext(scan::F10), TypeFromSet, "Characters", "type from the set"},

    {Ext(scan::AltS), Preview, "Also", "preview for a level"},
    {Ext(scan::AltF10), Help, "Also", "this help"},
    {Char(ch::Esc), Leave, "Also", "leave the editor"},
    {Char(ch::CtrlQ), Leave, "Also", "leave the editor"},
};
}  // namespace text_keys

// The name for readers outside text_keys. The short names that namespace pulls in stay there, so
// that InsertLine or PageUp does not meet the function of the same name in TextEditorKeys.cpp. The
// span takes its length from the array, so a new row needs no count changed.
inline constexpr std::span<const kit::KeyBinding<TextCommand>> TextEditorBindings = text_keys::Table;

}  // namespace kestrel
