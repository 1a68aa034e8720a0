/*
 * Applies one key at a time to the cursor, the page and the lines of the text screen.
 * ApplyEditorKey sends extended keys to ExtendedKey and the others to CharacterKey; these change
 * the state directly or hand back a request for work that needs a window, the history or the end
 * of the loop. The handlers may leave the cursor outside the page, because KeepCursorInView runs
 * after each of them. Typing, inserting and deleting share lastLine, which bounds the lines that
 * are moved and how far the cursor keys go down.
 */
#include "text/TextEditorKeys.h"

#include <algorithm>

#include "text/CharacterSets.h"

namespace kestrel {

namespace {

// 23 lines, so that one line of the old page stays in sight on a full page step.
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

// Past the end of the text the gap is filled with blanks: with "ab" and the cursor in column 5,
// the text grows to 4 characters and the new one becomes the fifth. Inside the text the character
// is inserted or replaces the one there.
void Type(TextEditor& editor, TextScreen& screen, uint8_t ch) {
  TextLine& line = screen.Line(editor.cursorLine);
  const int column = editor.cursorColumn;
  if (Length(line) < column) {
    line.text.resize(column - 1, ' ');
    line.text += static_cast<char>(ch);
  } else if (editor.insertMode) {
    // A full line refuses an insertion before anything changes, so neither the cursor nor lastLine
    // moves and no character drops off the end.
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
  // Runs from the bottom up, so that each line is copied before it is overwritten. lastLine is at
  // most 49, which keeps k + 1 within the 50 lines.
  for (int k = editor.lastLine; k >= editor.cursorLine; --k) screen.Line(k + 1) = screen.Line(k);
  screen.Line(editor.cursorLine).text.clear();
  editor.cursorColumn = 1;
  if (editor.lastLine < LastLineLimit) ++editor.lastLine;
}

// Lines below the cursor's move up; line lastLine + 1 is left empty.
void DeleteLine(TextEditor& editor, TextScreen& screen) {
  for (int k = editor.cursorLine + 1; k <= editor.lastLine + 1; ++k) screen.Line(k - 1) = screen.Line(k);
  screen.Line(editor.lastLine + 1).text.clear();
  editor.cursorColumn = 1;
  // Deleting an empty line under the text must not leave the last line of
  // text beyond lastLine, where the next inserted line would overwrite it.
  int lowered = editor.lastLine > 1 ? editor.lastLine - 1 : 1;
  editor.lastLine = std::max(lowered, std::min(LastUsedLine(screen), LastLineLimit));
}

// Both directions wrap around, and a colour above the highest is brought back into range: with 7
// as the highest, 12 becomes 0 going up and 7 going down.
uint8_t NextColour(uint8_t colour, uint8_t highest) { return colour >= highest ? 0 : colour + 1; }
uint8_t PreviousColour(uint8_t colour, uint8_t highest) {
  return colour == 0 || colour > highest ? highest : colour - 1;
}

EditorRequest ExtendedKey(TextEditor& editor, TextScreen& screen, uint8_t code) {
  using namespace kit::scan;
  TextLine& line = screen.Line(editor.cursorLine);
  switch (code) {
    case Up:
      if (editor.cursorLine > 1) --editor.cursorLine;
      break;
    case Down:
      // The cursor may stop on the one free line after lastLine. If the mouse put it lower still,
      // Down leaves it there.
      if (editor.cursorLine < editor.lastLine + 1) ++editor.cursorLine;
      break;
    case Left:
      if (editor.cursorColumn > 1) {
        --editor.cursorColumn;
      } else {
        editor.cursorColumn = TextLineLength;
        if (editor.cursorLine > 1) --editor.cursorLine;
      }
      break;
    case Right:
      if (editor.cursorColumn < TextLineLength) ++editor.cursorColumn;
      else ToNextLine(editor);
      break;
    case Home:
      editor.cursorColumn = 1;
      break;
    case End:
      editor.cursorColumn = std::min(Length(line) + 1, TextLineLength);
      break;
    case CtrlHome:
      editor.cursorLine = editor.cursorColumn = editor.topLine = 1;
      break;
    case CtrlEnd:
      editor.cursorColumn = 1;
      editor.cursorLine = editor.lastLine + 1;
      // Puts the free line after the text on the bottom row: with lastLine 40 and topLine 1 the
      // page starts at 18 and ends at 41. If lastLine is already in view the page stays, and
      // KeepCursorInView moves it by a line if the cursor needs it.
      if (editor.lastLine < editor.topLine || editor.lastLine > editor.topLine + VisibleTextLines - 1)
        editor.topLine = std::max(1, editor.lastLine - (VisibleTextLines - 2));
      break;
    case PgUp:
      if (editor.cursorLine > 1) {
        editor.topLine = std::max(1, editor.topLine - PageStep);
        editor.cursorLine = std::max(1, editor.cursorLine - PageStep);
      }
      break;
    case PgDn:
      if (editor.cursorLine < editor.lastLine) {
        editor.topLine = std::min(editor.topLine + PageStep, editor.lastLine - PageStep);
        editor.cursorLine = std::min(editor.cursorLine + PageStep, editor.lastLine + 1);
        editor.topLine = std::max(editor.topLine, 1);
      }
      break;
    case Ins:
      editor.insertMode = !editor.insertMode;
      break;
    case Del:
      if (editor.cursorColumn <= Length(line)) line.text.erase(editor.cursorColumn - 1, 1);
      break;
    case CtrlRight:
      line.foreground = NextColour(line.foreground, 15);
      break;
    case CtrlLeft:
      line.foreground = PreviousColour(line.foreground, 15);
      break;
    case CtrlPgUp:
      line.background = NextColour(line.background, 7);
      break;
    case CtrlPgDn:
      line.background = PreviousColour(line.background, 7);
      break;
    case AltI:
      InsertLine(editor, screen);
      break;
    case AltD:
      DeleteLine(editor, screen);
      break;
    case AltC:
      return EditorRequest::ChooseLineColour;
    case AltH:
      return EditorRequest::ChooseHighlight;
    case AltS:
      return EditorRequest::Preview;
    case AltF10:
      return EditorRequest::Help;
    case AltU:
      return EditorRequest::Undo;
    case AltR:
      return EditorRequest::Redo;
    default:
      // Alt+F1 gives set 1, so charSet can index CharacterSets directly, as the status line does
      // too. A code that is neither in this range nor F1 to F10 changes nothing.
      if (code >= AltF1 && code <= AltF6) editor.charSet = code - AltF1 + 1;
      else if (code >= F1 && code <= F10) Type(editor, screen, CharacterSets[editor.charSet][code - F1]);
      break;
  }
  return EditorRequest::None;
}

EditorRequest CharacterKey(TextEditor& editor, TextScreen& screen, uint8_t ch) {
  TextLine& line = screen.Line(editor.cursorLine);
  switch (ch) {
    case kit::ch::Esc:
    case kit::ch::CtrlQ:
      return EditorRequest::Leave;
    case kit::ch::Backspace:
      // Lines are not joined at column 1.
      if (editor.cursorColumn > 1 && editor.cursorColumn <= Length(line) + 1) {
        line.text.erase(editor.cursorColumn - 2, 1);
        --editor.cursorColumn;
      }
      break;
    case kit::ch::Enter:
      ToNextLine(editor);
      // Enter on the free line below the text makes it part of the text: with lastLine 5 and the
      // cursor going from 6 to 7, lastLine becomes 6. The line itself is never split.
      if (editor.cursorLine > editor.lastLine + 1) editor.lastLine = std::min(editor.lastLine + 1, LastLineLimit);
      break;
    default:
      // Control characters too: the BBS shows them as their glyphs.
      Type(editor, screen, ch);
      break;
  }
  return EditorRequest::None;
}

}  // namespace

// Must agree with CharacterKey: whatever that does not treat as Esc, Ctrl+Q or Enter either types
// or is Backspace, so it counts as text here.
bool TypesText(kit::Key key) {
  if (key.Extended()) return key.scan == kit::scan::Del || (key.scan >= kit::scan::F1 && key.scan <= kit::scan::F10);
  return key.ch != kit::ch::Esc && key.ch != kit::ch::CtrlQ && key.ch != kit::ch::Enter;
}

void KeepCursorInView(TextEditor& editor) {
  editor.cursorLine = std::clamp(editor.cursorLine, 1, TextLineCount);
  if (editor.cursorLine > editor.topLine + VisibleTextLines - 1)
    editor.topLine = editor.cursorLine - (VisibleTextLines - 1);
  // Left at column 1 of the page's first line takes the page along.
  if (editor.cursorLine < editor.topLine) editor.topLine = editor.cursorLine;
}

EditorRequest ApplyEditorKey(TextEditor& editor, TextScreen& screen, kit::Key key) {
  EditorRequest request =
      key.Extended() ? ExtendedKey(editor, screen, key.scan) : CharacterKey(editor, screen, key.ch);
  KeepCursorInView(editor);
  return request;
}

}  // namespace kestrel
