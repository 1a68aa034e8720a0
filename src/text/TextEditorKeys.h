// The text screen editor's state and what each key does to it and to the
// lines, apart from the keys that open a window of their own.
#pragma once

#include "kit/Keys.h"
#include "text/ColourChooser.h"
#include "menu/TextScreen.h"

namespace kestrel {

constexpr int VisibleTextLines = 24;  // screen rows 2 to 25
// The editor's last line stays below 50, so that Down can reach one more.
constexpr int LastLineLimit = TextLineCount - 1;

struct TextEditor {
  int cursorLine = 1;    // 1-50
  int cursorColumn = 1;  // 1-75
  int topLine = 1;       // line on screen row 2, 1-27
  int lastLine = 1;      // 1-49: Down, PgDn and Ctrl+End stop at lastLine + 1
  bool insertMode = true;
  int charSet = 1;       // 1-6, the characters on F1 to F10
  ColourPair highlight;  // the menu's highlight colours while the editor runs
};

// What the editor's loop must do after a key.
enum class EditorRequest { None, Leave, ChooseLineColour, ChooseHighlight, Preview, Help, Undo, Redo };

// Applies one key; the cursor ends on a line shown on the screen.
EditorRequest ApplyEditorKey(TextEditor& editor, TextScreen& screen, kit::Key key);

// Keys that change the text of the cursor's line and nothing else: typed
// characters (F1 to F10 too), Backspace and Del. One after another on the
// same line they are one step of the history.
bool TypesText(kit::Key key);

// The page follows the cursor when it left it.
void KeepCursorInView(TextEditor& editor);

}  // namespace kestrel
