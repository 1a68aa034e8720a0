/*
 * Carries out one key of the text screen editor on its cursor, page and lines. ApplyEditorKey
 * looks the key up in the binding table: a bound key goes to RunCommand, an unbound character to
 * Type, and an unbound extended key changes nothing. What needs a window, the history or the end
 * of the editor is returned as a request. The helpers may leave the cursor off the page, because
 * KeepCursorInView runs after them. TypesText reads the same table to tell the undo history which
 * keys form one run.
 */
#include "text/TextEditorKeys.h"

#include <algorithm>

#include "text/CharacterSets.h"
#include "text/TextEditorBindings.h"

namespace kestrel {

namespace {

constexpr int PageStep = VisibleTextLines - 1;

int Length(const TextLine& line) { return static_cast<int>(line.text.size()); }

// Column 1 of the next line; line 50 has none and keeps the cursor.
void ToNextLine(TextEditor& editor) {
  editor.cursorColumn = 1;
  if (editor.cursorLine < TextLineCount) ++editor.cursorLine;
}

// Text typed below lastLine (a line reached with the mouse) moves lastLine
// down to it, so that inserting and deleting lines move it too.
void CoverCursorLine(TextEditor& editor) {
  if (editor.cursorLine > editor.lastLine) editor.lastLine = std::min(editor.cursorLine, LastLineLimit);
}

void Type(TextEditor& editor, TextScreen& screen, uint8_t ch) {
  TextLine& line = screen.Line(editor.cursorLine);
  const int column = editor.cursorColumn;
  // Beyond the text, blanks fill the gap in either mode: with "abc" and the cursor at column 6,
  // the line grows to 5 characters and the new one becomes the sixth.
  if (Length(line) < column) {
    line.text.resize(column - 1, ' ');
    line.text += static_cast<char>(ch);
  } else if (editor.insertMode) {
    // A full line refuses the character and the cursor stays; nothing is pushed off the end.
    if (Length(line) >= TextLineLength) return;
    line.text.insert(line.text.begin() + (column - 1), static_cast<char>(ch));
  } else {
    line.text[column - 1] = static_cast<char>(ch);
  }
  CoverCursorLine(editor);
  if (editor.cursorColumn < TextLineLength) ++editor.cursorColumn;
  else ToNextLine(editor);
}

// Lines from the cursor's down move one further (line 50 is lost when
// lastLine is 49); the cursor line is left empty in its colours.
void InsertLine(TextEditor& editor, TextScreen& screen) {
  // From the bottom up, so that each line is copied before it is overwritten: with the cursor on 3
  // and lastLine 5, 5 goes to 6, 4 to 5, 3 to 4. lastLine of at most 49 keeps k + 1 within the 50
  // lines.
  for (int k = editor.lastLine; k >= editor.cursorLine; --k) screen.Line(k + 1) = screen.Line(k);
  screen.Line(editor.cursorLine).text.clear();
  editor.cursorColumn = 1;
  if (editor.lastLine < LastLineLimit) ++editor.lastLine;
}

// Lines below the cursor's move up; line lastLine + 1 is left empty.
void DeleteLine(TextEditor& editor, TextScreen& screen) {
  // From the top down, the reverse of InsertLine, for the same reason.
  for (int k = editor.cursorLine + 1; k <= editor.lastLine + 1; ++k) screen.Line(k - 1) = screen.Line(k);
  screen.Line(editor.lastLine + 1).text.clear();
  editor.cursorColumn = 1;
  // Deleting an empty line under the text must not leave the last line of
  // text beyond lastLine, where the next inserted line would overwrite it.
  int lowered = editor.lastLine > 1 ? editor.lastLine - 1 : 1;
  editor.lastLine = std::max(lowered, std::min(LastUsedLine(screen), LastLineLimit));
}

// Both steps also bring a value above highest back into range: next gives 0, previous gives
// highest.
uint8_t NextColour(uint8_t colour, uint8_t highest) { return colour >= highest ? 0 : colour + 1; }
uint8_t PreviousColour(uint8_t colour, uint8_t highest) {
  return colour == 0 || colour > highest ? highest : colour - 1;
}

// Works up to one column past the text: in "abc" at column 4 it erases index 2, the "c", and moves
// to column 3. Further right it does nothing.
void Backspace(TextEditor& editor, TextLine& line) {
  // Lines are not joined at column 1.
  if (editor.cursorColumn > 1 && editor.cursorColumn <= Length(line) + 1) {
    line.text.erase(editor.cursorColumn - 2, 1);
    --editor.cursorColumn;
  }
}

void Enter(TextEditor& editor) {
  ToNextLine(editor);
  // Enter on the line below lastLine takes lastLine along: with lastLine 5, going from 6 to 7
  // makes it 6.
  if (editor.cursorLine > editor.lastLine + 1) editor.lastLine = std::min(editor.lastLine + 1, LastLineLimit);
}

void BelowLastLine(TextEditor& editor) {
  editor.cursorColumn = 1;
  editor.cursorLine = editor.lastLine + 1;
  // The page moves only when lastLine is off it, and then leaves room for the cursor's line below:
  // lastLine 40 gives topLine 18, showing 18 to 41.
  if (editor.lastLine < editor.topLine || editor.lastLine > editor.topLine + VisibleTextLines - 1)
    editor.topLine = std::max(1, editor.lastLine - (VisibleTextLines - 2));
}

void PageUp(TextEditor& editor) {
  if (editor.cursorLine <= 1) return;
  editor.topLine = std::max(1, editor.topLine - PageStep);
  editor.cursorLine = std::max(1, editor.cursorLine - PageStep);
}

void PageDown(TextEditor& editor) {
  if (editor.cursorLine >= editor.lastLine) return;
  // The page stops with lastLine on its last row: with lastLine 30, topLine 1 and the cursor on 5,
  // topLine becomes 7 and the cursor 28. A text shorter than a page gives a value below 1 here,
  // which the last step raises to 1.
  editor.topLine = std::min(editor.topLine + PageStep, editor.lastLine - PageStep);
  editor.cursorLine = std::min(editor.cursorLine + PageStep, editor.lastLine + 1);
  editor.topLine = std::max(editor.topLine, 1);
}

// Runs a command of the key table; the key tells a set or a character
// of the set apart.
EditorRequest RunCommand(TextEditor& editor, TextScreen& screen, TextCommand command, kit::Key key) {
  TextLine& line = screen.Line(editor.cursorLine);
  switch (command) {
    case TextCommand::CursorUp:
      if (editor.cursorLine > 1) --editor.cursorLine;
      break;
    case TextCommand::CursorDown:
      if (editor.cursorLine < editor.lastLine + 1) ++editor.cursorLine;
      break;
    case TextCommand::CursorLeft:
      if (editor.cursorColumn > 1) {
        --editor.cursorColumn;
      } else {
        editor.cursorColumn = TextLineLength;
        if (editor.cursorLine > 1) --editor.cursorLine;
      }
      break;
    case TextCommand::CursorRight:
      if (editor.cursorColumn < TextLineLength) ++editor.cursorColumn;
      else ToNextLine(editor);
      break;
    case TextCommand::LineStart:
      editor.cursorColumn = 1;
      break;
    case TextCommand::LineEnd:
      // One past the text, but a full line has no column 76.
      editor.cursorColumn = std::min(Length(line) + 1, TextLineLength);
      break;
    case TextCommand::FirstLine:
      editor.cursorLine = editor.cursorColumn = editor.topLine = 1;
      break;
    case TextCommand::BelowLastLine:
      BelowLastLine(editor);
      break;
    case TextCommand::PageUp:
      PageUp(editor);
      break;
    case TextCommand::PageDown:
      PageDown(editor);
      break;
    case TextCommand::SwitchInsert:
      editor.insertMode = !editor.insertMode;
      break;
    case TextCommand::DeleteAtCursor:
      if (editor.cursorColumn <= Length(line)) line.text.erase(editor.cursorColumn - 1, 1);
      break;
    case TextCommand::DeleteLeft:
      Backspace(editor, line);
      break;
    case TextCommand::NextLine:
      Enter(editor);
      break;
    case TextCommand::InsertLine:
      InsertLine(editor, screen);
      break;
    case TextCommand::DeleteLine:
      DeleteLine(editor, screen);
      break;
    case TextCommand::PreviousForeground:
      line.foreground = PreviousColour(line.foreground, 15);
      break;
    case TextCommand::NextForeground:
      line.foreground = NextColour(line.foreground, 15);
      break;
    case TextCommand::NextBackground:
      line.background = NextColour(line.background, 7);
      break;
    case TextCommand::PreviousBackground:
      line.background = PreviousColour(line.background, 7);
      break;
    case TextCommand::ChooseCharacterSet:
      // Alt-F1 gives set 1. The range check matters because charSet is used as an index into
      // CharacterSets here and in the status line.
      if (key.scan >= kit::scan::AltF1 && key.scan <= kit::scan::AltF6) editor.charSet = key.scan - kit::scan::AltF1 + 1;
      break;
    case TextCommand::TypeFromSet:
      if (key.scan >= kit::scan::F1 && key.scan <= kit::scan::F10)
        Type(editor, screen, CharacterSets[editor.charSet][key.scan - kit::scan::F1]);
      break;
    case TextCommand::Undo:
      return EditorRequest::Undo;
    case TextCommand::Redo:
      return EditorRequest::Redo;
    case TextCommand::ChooseLineColour:
      return EditorRequest::ChooseLineColour;
    case TextCommand::ChooseHighlight:
      return EditorRequest::ChooseHighlight;
    case TextCommand::Preview:
      return EditorRequest::Preview;
    case TextCommand::Help:
      return EditorRequest::Help;
    case TextCommand::Leave:
      return EditorRequest::Leave;
  }
  return EditorRequest::None;
}

}  // namespace

bool TypesText(kit::Key key) {
  const kit::KeyBinding<TextCommand>* bound = kit::FindBinding(TextEditorBindings, key);
  // Must agree with ApplyEditorKey, which types exactly these unbound keys.
  if (!bound) return !key.Extended();
  switch (bound->command) {
    case TextCommand::DeleteAtCursor:
    case TextCommand::DeleteLeft:
    case TextCommand::TypeFromSet:
      return true;
    default:
      return false;
  }
}

void KeepCursorInView(TextEditor& editor) {
  editor.cursorLine = std::clamp(editor.cursorLine, 1, TextLineCount);
  if (editor.cursorLine > editor.topLine + VisibleTextLines - 1)
    editor.topLine = editor.cursorLine - (VisibleTextLines - 1);
  // Left at column 1 of the page's first line takes the page along.
  if (editor.cursorLine < editor.topLine) editor.topLine = editor.cursorLine;
}

EditorRequest ApplyEditorKey(TextEditor& editor, TextScreen& screen, kit::Key key) {
  EditorRequest request = EditorRequest::None;
  if (const kit::KeyBinding<TextCommand>* bound = kit::FindBinding(TextEditorBindings, key))
    request = RunCommand(editor, screen, bound->command, key);
  else if (!key.Extended())
    Type(editor, screen, key.ch);  // control characters too: the BBS shows them as their glyphs
  KeepCursorInView(editor);
  return request;
}

}  // namespace kestrel
