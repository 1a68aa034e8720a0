// What each key of the text screen editor does to the cursor and the lines.
#include <gtest/gtest.h>

#include <string>

#include "help/HelpScreens.h"
#include "kit/Cp437.h"
#include "kit/KeyNames.h"
#include "support/HelpPageChecks.h"
#include "text/CharacterSets.h"
#include "text/TextEditorBindings.h"
#include "text/TextEditorKeys.h"

namespace kestrel {
namespace {

using kit::Char;
using kit::Ext;
namespace scan = kit::scan;

// The four editor positions a key can move, compared as one value. The tables fill it in this
// order: cursor line, cursor column, first line on the page, last line in use.
struct Cursor {
  int line, column, top, last;
  bool operator==(const Cursor&) const = default;
};

// Lets gtest print both cursors by name when a comparison fails, so a wrong top line can be told
// from a wrong last line.
std::ostream& operator<<(std::ostream& out, const Cursor& c) {
  return out << "line " << c.line << " column " << c.column << " top " << c.top << " last " << c.last;
}

// Fields not given here, such as the character set and the highlight, keep the defaults of
// TextEditor. The positions are set straight, with no check against the screen, so a case can
// start from a state that no text on the screen backs up.
TextEditor EditorAt(Cursor at, bool insert = true) {
  TextEditor editor;
  editor.cursorLine = at.line;
  editor.cursorColumn = at.column;
  editor.topLine = at.top;
  editor.lastLine = at.last;
  editor.insertMode = insert;
  return editor;
}

Cursor CursorOf(const TextEditor& editor) {
  return Cursor{editor.cursorLine, editor.cursorColumn, editor.topLine, editor.lastLine};
}

// A line at its full width of 75 characters. End has no column behind the text to go to and stays
// on 75, and a typed character is refused in insert mode but replaces one in overwrite mode.
const std::string Full(75, 'f');

// Each case runs one key on a fresh editor and screen, so no case depends on the one before it.
TEST(TextEditorKeys, EachKeyMovesTheCursorAndChangesTheLineAsItShould) {
  struct Case {
    const char* name;
    kit::Key key;
    Cursor before;
    std::string text;  // of the cursor's line before the key
    Cursor after;
    std::string textAfter;  // of that same line
    // Last in the struct so that a row may leave it out; only the overwrite rows give false.
    bool insert = true;
  };
  const Case cases[] = {
      // Moving.
      {"Up on line 1", Ext(scan::Up), {1, 4, 1, 1}, "", {1, 4, 1, 1}, ""},
      {"Up inside the page", Ext(scan::Up), {12, 5, 10, 30}, "", {11, 5, 10, 30}, ""},
      {"Up on row 2 scrolls", Ext(scan::Up), {10, 5, 10, 30}, "", {9, 5, 9, 30}, ""},
      {"Down stops under the last line", Ext(scan::Down), {2, 1, 1, 1}, "", {2, 1, 1, 1}, ""},
      {"Down on an empty screen", Ext(scan::Down), {1, 1, 1, 1}, "", {2, 1, 1, 1}, ""},
      {"Down on row 25 scrolls", Ext(scan::Down), {24, 3, 1, 40}, "", {25, 3, 2, 40}, ""},
      {"Left", Ext(scan::Left), {5, 5, 1, 10}, "", {5, 4, 1, 10}, ""},
      {"Left at column 1", Ext(scan::Left), {5, 1, 1, 10}, "", {4, 75, 1, 10}, ""},
      {"Left at column 1 of line 1", Ext(scan::Left), {1, 1, 1, 10}, "", {1, 75, 1, 10}, ""},
      {"Left at column 1 on top of a scrolled page", Ext(scan::Left), {10, 1, 10, 30}, "", {9, 75, 9, 30}, ""},
      {"Right", Ext(scan::Right), {5, 5, 1, 10}, "", {5, 6, 1, 10}, ""},
      {"Right at column 75", Ext(scan::Right), {5, 75, 1, 10}, "", {6, 1, 1, 10}, ""},
      {"Right at column 75 on row 25", Ext(scan::Right), {24, 75, 1, 40}, "", {25, 1, 2, 40}, ""},
      {"Right at column 75 of line 50", Ext(scan::Right), {50, 75, 27, 49}, "", {50, 1, 27, 49}, ""},
      {"Home", Ext(scan::Home), {3, 30, 1, 5}, "abc", {3, 1, 1, 5}, "abc"},
      {"End", Ext(scan::End), {3, 1, 1, 5}, "Hello", {3, 6, 1, 5}, "Hello"},
      {"End of a full line", Ext(scan::End), {3, 1, 1, 5}, Full, {3, 75, 1, 5}, Full},
      {"Ctrl+Home", Ext(scan::CtrlHome), {30, 10, 20, 40}, "", {1, 1, 1, 40}, ""},
      {"Ctrl+End far below", Ext(scan::CtrlEnd), {1, 9, 1, 40}, "", {41, 1, 18, 40}, ""},
      {"Ctrl+End on the page", Ext(scan::CtrlEnd), {1, 9, 1, 10}, "", {11, 1, 1, 10}, ""},
      {"Ctrl+End to row 26", Ext(scan::CtrlEnd), {1, 9, 1, 24}, "", {25, 1, 2, 24}, ""},
      {"PgUp", Ext(scan::PgUp), {30, 5, 20, 40}, "", {7, 5, 1, 40}, ""},
      {"PgUp on line 1", Ext(scan::PgUp), {1, 5, 1, 40}, "", {1, 5, 1, 40}, ""},
      {"PgDn", Ext(scan::PgDn), {1, 5, 1, 40}, "", {24, 5, 17, 40}, ""},
      {"PgDn to the end", Ext(scan::PgDn), {24, 5, 17, 40}, "", {41, 5, 18, 40}, ""},
      {"PgDn on a short screen", Ext(scan::PgDn), {1, 1, 1, 10}, "", {11, 1, 1, 10}, ""},
      {"PgDn on an empty screen", Ext(scan::PgDn), {1, 1, 1, 1}, "", {1, 1, 1, 1}, ""},
      // Typing.
      {"typing past the end pads with blanks", Char('X'), {2, 10, 1, 1}, "", {2, 11, 1, 2}, "         X"},
      {"typing at the end", Char('d'), {1, 4, 1, 1}, "abc", {1, 5, 1, 1}, "abcd"},
      {"insert", Char('X'), {1, 3, 1, 1}, "abcd", {1, 4, 1, 1}, "abXcd"},
      {"overwrite", Char('X'), {1, 3, 1, 1}, "abcd", {1, 4, 1, 1}, "abXd", false},
      {"insert into a full line", Char('X'), {1, 10, 1, 1}, Full, {1, 10, 1, 1}, Full},
      {"overwrite in a full line", Char('X'), {1, 10, 1, 1}, Full, {1, 11, 1, 1},
       Full.substr(0, 9) + "X" + Full.substr(10), false},
      {"typing at column 75", Char('X'), {5, 75, 1, 10}, "", {6, 1, 1, 10}, std::string(74, ' ') + "X"},
      {"typing at column 75 of line 50", Char('X'), {50, 75, 27, 49}, "", {50, 1, 27, 49}, std::string(74, ' ') + "X"},
      {"a control character is typed", Char(26), {1, 1, 1, 1}, "", {1, 2, 1, 1}, "\x1a"},
      {"Tab is typed", Char(kit::ch::Tab), {1, 2, 1, 1}, "a", {1, 3, 1, 1}, "a\t"},
      {"Backspace", Char(kit::ch::Backspace), {1, 3, 1, 1}, "abcd", {1, 2, 1, 1}, "acd"},
      {"Backspace behind the text", Char(kit::ch::Backspace), {1, 5, 1, 1}, "abcd", {1, 4, 1, 1}, "abc"},
      {"Backspace far behind the text", Char(kit::ch::Backspace), {1, 7, 1, 1}, "abcd", {1, 7, 1, 1}, "abcd"},
      {"Backspace at column 1", Char(kit::ch::Backspace), {2, 1, 1, 3}, "abcd", {2, 1, 1, 3}, "abcd"},
      {"Del", Ext(scan::Del), {1, 2, 1, 1}, "abcd", {1, 2, 1, 1}, "acd"},
      {"Del behind the text", Ext(scan::Del), {1, 5, 1, 1}, "abcd", {1, 5, 1, 1}, "abcd"},
      {"Enter", Char(kit::ch::Enter), {1, 5, 1, 5}, "abc", {2, 1, 1, 5}, "abc"},
      {"Enter under the last line", Char(kit::ch::Enter), {2, 10, 1, 1}, "", {3, 1, 1, 2}, ""},
      {"Enter on line 50", Char(kit::ch::Enter), {50, 5, 27, 49}, "", {50, 1, 27, 49}, ""},
      {"a key without a use", Ext(scan::AltX), {3, 3, 1, 5}, "abc", {3, 3, 1, 5}, "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextEditor editor = EditorAt(c.before, c.insert);
    TextScreen screen;
    // Only the cursor's line gets text; the last line comes from the table and is not worked out
    // from the screen.
    screen.Line(c.before.line).text = c.text;
    // None of these keys may ask the loop for a window or to leave, and that includes Alt+X, which
    // has no use here.
    EXPECT_EQ(ApplyEditorKey(editor, screen, c.key), EditorRequest::None);
    EXPECT_EQ(CursorOf(editor), c.after);
    EXPECT_EQ(screen.Line(c.before.line).text, c.textAfter);
  }
}

// These keys only hand a request back to the caller; opening the window or leaving is not done
// here, so cursor and text must stay as they were.
TEST(TextEditorKeys, InsAndTheKeysThatLeaveOrOpenAWindow) {
  struct Case {
    kit::Key key;
    EditorRequest request;
  };
  const Case cases[] = {
      {Char(kit::ch::Esc), EditorRequest::Leave},           {Char(kit::ch::CtrlQ), EditorRequest::Leave},
      {Ext(scan::AltC), EditorRequest::ChooseLineColour},   {Ext(scan::AltH), EditorRequest::ChooseHighlight},
      {Ext(scan::AltS), EditorRequest::Preview},            {Ext(scan::AltF10), EditorRequest::Help},
  };
  for (const auto& c : cases) {
    TextEditor editor = EditorAt({3, 3, 1, 5});
    TextScreen screen;
    // The casts print the key codes as numbers, since many of them are not printable characters.
    EXPECT_EQ(ApplyEditorKey(editor, screen, c.key), c.request) << int(c.key.ch) << " " << int(c.key.scan);
    // The parentheses keep the macro from taking the commas between the braces as the ends of its
    // arguments.
    EXPECT_EQ(CursorOf(editor), (Cursor{3, 3, 1, 5}));
    EXPECT_EQ(screen.Line(3).text, "");  // Esc and Ctrl+Q are not typed
  }
  TextEditor editor;
  TextScreen screen;
  // A new editor starts in insert mode, so the first Ins turns it off and the second turns it on
  // again.
  ApplyEditorKey(editor, screen, Ext(scan::Ins));
  EXPECT_FALSE(editor.insertMode);
  ApplyEditorKey(editor, screen, Ext(scan::Ins));
  EXPECT_TRUE(editor.insertMode);
}

// Foregrounds run from 0 to 15 and backgrounds from 0 to 7, each wrapping at both ends without
// touching the other. A foreground of 200 is brought back into range by the step down, to 15,
// while the background of 9 beside it stays, as that key does not change it.
TEST(TextEditorKeys, LineColoursChangeByKeyAndWrapAround) {
  struct Case {
    kit::Key key;
    TextLine before;
    uint8_t foreground, background;
  };
  const Case cases[] = {
      {Ext(scan::CtrlRight), {"", 5, 2}, 6, 2},  {Ext(scan::CtrlRight), {"", 15, 2}, 0, 2},
      {Ext(scan::CtrlLeft), {"", 5, 2}, 4, 2},   {Ext(scan::CtrlLeft), {"", 0, 2}, 15, 2},
      {Ext(scan::CtrlPgUp), {"", 5, 2}, 5, 3},   {Ext(scan::CtrlPgUp), {"", 5, 7}, 5, 0},
      {Ext(scan::CtrlPgDn), {"", 5, 2}, 5, 1},   {Ext(scan::CtrlPgDn), {"", 5, 0}, 5, 7},
      {Ext(scan::CtrlLeft), {"", 200, 9}, 15, 9},  // out of range from a file
  };
  for (const auto& c : cases) {
    TextEditor editor = EditorAt({2, 4, 1, 3});
    TextScreen screen;
    screen.Line(2) = c.before;
    ApplyEditorKey(editor, screen, c.key);
    EXPECT_EQ(screen.Line(2).foreground, c.foreground) << int(c.key.scan) << " from " << int(c.before.foreground);
    EXPECT_EQ(screen.Line(2).background, c.background) << int(c.key.scan) << " from " << int(c.before.background);
  }
}

// Alt with F1 to F6 chooses a set, and a plain function key types the character at its place in
// that set: F3 in set 6 gives the third one, 0xB2.
TEST(TextEditorKeys, FunctionKeysTypeTheCharactersOfTheChosenSet) {
  struct Case {
    std::vector<kit::Key> keys;
    int charSet;
    std::string typed;
  };
  const Case cases[] = {
      {{Ext(scan::F1)}, 1, "\xDA"},
      {{Ext(scan::AltF2), Ext(scan::F1)}, 2, "\xC9"},
      {{Ext(scan::AltF6), Ext(scan::F3)}, 6, "\xB2"},
      {{Ext(scan::AltF5), Ext(scan::F10), Ext(scan::F9)}, 5, "\xFA\xFE"},
      {{Ext(scan::AltF3), Ext(scan::AltF4), Ext(scan::F7)}, 4, "\xC7"},
  };
  for (const auto& c : cases) {
    // No key chooses a set in the first case, so it also shows that a new editor starts with set
    // 1.
    TextEditor editor;
    TextScreen screen;
    // All keys of a case go through the same editor, because a chosen set has to hold for the keys
    // after it. When two sets are chosen in a row, the later one counts.
    for (kit::Key key : c.keys) ApplyEditorKey(editor, screen, key);
    EXPECT_EQ(editor.charSet, c.charSet);
    EXPECT_EQ(screen.Line(1).text, c.typed);
  }
}

// The texts of lines 1 to n, one letter each where a line holds one.
std::string Letters(const TextScreen& screen, int n) {
  std::string letters;
  // An empty line becomes a dot, so a gap opened by an insert shows in its place: "a.bcde".
  for (int k = 1; k <= n; ++k) letters += screen.Line(k).text.empty() ? '.' : screen.Line(k).text[0];
  return letters;
}

TextScreen LinesOf(const std::string& letters) {
  TextScreen screen;
  for (size_t k = 0; k < letters.size(); ++k)
    if (letters[k] != '.')
      screen.Line(static_cast<int>(k) + 1) = TextLine{std::string(1, letters[k]), uint8_t(k + 1), 1};
  return screen;
}

TEST(TextEditorKeys, InsertingAndDeletingLinesMoveTextsAndColours) {
  struct Case {
    const char* name;
    kit::Key key;
    std::string before;
    Cursor at;
    std::string after;
    // The last line in use afterwards. It does not go below 1, even when a line is deleted from an
    // empty screen.
    int last;
  };
  const Case cases[] = {
      {"insert", Ext(scan::AltI), "abcde", {2, 4, 1, 5}, "a.bcde", 6},
      {"insert under the text", Ext(scan::AltI), "abcde", {6, 1, 1, 5}, "abcde.", 6},
      {"delete", Ext(scan::AltD), "abcde", {3, 4, 1, 5}, "abde..", 4},
      {"delete the last line", Ext(scan::AltD), "abcde", {5, 1, 1, 5}, "abcd..", 4},
      {"delete on an empty screen", Ext(scan::AltD), "", {1, 1, 1, 1}, "......", 1},
      // An empty line under the text goes without taking lastLine off the text.
      {"delete the empty line under the text", Ext(scan::AltD), "abcde", {6, 1, 1, 5}, "abcde.", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextEditor editor = EditorAt(c.at);
    TextScreen screen = LinesOf(c.before);
    ApplyEditorKey(editor, screen, c.key);
    EXPECT_EQ(Letters(screen, 6), c.after);
    EXPECT_EQ(editor.lastLine, c.last);
    // Both keys put the cursor in column 1, also from column 4.
    EXPECT_EQ(editor.cursorColumn, 1);
  }

  // Colours go with their texts; the emptied line keeps its own.
  TextEditor editor = EditorAt({2, 1, 1, 3});
  TextScreen screen = LinesOf("abc");
  ApplyEditorKey(editor, screen, Ext(scan::AltI));
  EXPECT_EQ(screen.Line(2), (TextLine{"", 2, 1}));
  EXPECT_EQ(screen.Line(3), (TextLine{"b", 2, 1}));
  EXPECT_EQ(screen.Line(4), (TextLine{"c", 3, 1}));
  ApplyEditorKey(editor, screen, Ext(scan::AltD));
  EXPECT_EQ(screen.Line(2), (TextLine{"b", 2, 1}));
  EXPECT_EQ(screen.Line(3), (TextLine{"c", 3, 1}));
  EXPECT_EQ(screen.Line(4), (TextLine{"", 7, 0}));  // line 5's, moved up
}

// An insert has to drop what is pushed off the end, and the last line stops at 49 so that the line
// under it, 50, still exists for the cursor.
TEST(TextEditorKeys, LinesNeverPassLine50) {
  TextScreen screen;
  // Every line is filled with its own number, so each check can name the line a text came from.
  for (int k = 1; k <= TextLineCount; ++k) screen.Line(k).text = "line " + std::to_string(k);
  TextEditor editor = EditorAt({3, 1, 1, LastLineLimit});
  ApplyEditorKey(editor, screen, Ext(scan::AltI));
  EXPECT_EQ(screen.Line(50).text, "line 49");  // the old line 50 is gone
  EXPECT_EQ(screen.Line(4).text, "line 3");
  EXPECT_EQ(editor.lastLine, 49);

  editor = EditorAt({50, 1, 27, LastLineLimit});
  ApplyEditorKey(editor, screen, Ext(scan::AltI));
  EXPECT_EQ(screen.Line(50).text, "");
  EXPECT_EQ(screen.Line(49).text, "line 48");
}

TEST(TextEditorKeys, NoLineIsLostByLinesMovedAfterTheLastLineWentDown) {
  // Alt+D on the empty line under the text, then Alt+I on the last text.
  TextEditor editor = EditorAt({6, 1, 1, 5});
  TextScreen screen = LinesOf("abcde");
  ApplyEditorKey(editor, screen, Ext(scan::AltD));
  ApplyEditorKey(editor, screen, Ext(scan::Up));
  ApplyEditorKey(editor, screen, Ext(scan::AltI));
  EXPECT_EQ(Letters(screen, 6), "abcd.e");

  // Text typed on a line the mouse reached below lastLine + 1 moves too.
  editor = EditorAt({9, 1, 1, 2});
  screen = LinesOf("ab");
  ApplyEditorKey(editor, screen, Char('z'));
  EXPECT_EQ(editor.lastLine, 9);
  editor.cursorColumn = 1;
  ApplyEditorKey(editor, screen, Ext(scan::AltI));
  EXPECT_EQ(screen.Line(10).text, "z");
}

}  // namespace
}  // namespace kestrel

namespace kestrel {
namespace {

// The editor and its lines, to tell whether a key did anything.
struct Snapshot {
  TextEditor editor;
  TextScreen screen;
  // Fields are compared one by one, so a field added to TextEditor must be added here too, or a
  // key that changes only that field will seem to do nothing.
  bool operator==(const Snapshot& other) const {
    const TextEditor &a = editor, &b = other.editor;
    return a.cursorLine == b.cursorLine && a.cursorColumn == b.cursorColumn && a.topLine == b.topLine &&
           a.lastLine == b.lastLine && a.insertMode == b.insertMode && a.charSet == b.charSet &&
           a.highlight == b.highlight && screen.lines == other.screen.lines;
  }
};

// Every row of the table reaches its own command (no earlier row takes its
// key) and does something: from one of two places it changes the editor
// or its lines, or asks the loop for a window or to leave.
TEST(TextEditorKeys, EveryRowOfTheKeyTableDispatches) {
  // One starting place is not enough, as some keys rightly do nothing there. With set 3 chosen,
  // Alt+F3 changes nothing here but does from the other start, which has set 1; Home does nothing
  // at column 1 but moves from column 10.
  Snapshot inside;
  inside.editor = EditorAt({10, 10, 5, 20});
  inside.editor.charSet = 3;
  for (int k = 1; k <= 20; ++k) inside.screen.Line(k) = TextLine{"0123456789abcdef", 5, 2};
  Snapshot atStart;
  atStart.screen.Line(1).text = "x";

  for (const kit::KeyBinding<TextCommand>& row : TextEditorBindings) {
    SCOPED_TRACE(kit::Cp437ToUtf8(kit::KeyLabel(row.key)));
    // Compares addresses, not contents: if an earlier row had the same key, the search would
    // return that row and this one could not be reached.
    EXPECT_EQ(kit::FindBinding(TextEditorBindings, row.key), &row);
    bool acted = false;
    for (const Snapshot& from : {inside, atStart}) {
      // A fresh copy for each row and start, since the key changes the editor and the screen in
      // place.
      Snapshot after = from;
      // A request counts as doing something by itself, because keys such as Esc leave both the
      // editor and the lines unchanged.
      acted |= ApplyEditorKey(after.editor, after.screen, row.key) != EditorRequest::None || !(after == from);
    }
    EXPECT_TRUE(acted);
  }
}

TEST(TextEditorKeys, TheHelpPageListsExactlyTheBoundKeys) {
  // The page is held against the same table the test above walks, so a key added to or taken from
  // the table needs the help text changed with it.
  testing_support::ExpectHelpPageListsExactly(TextHelpScreen, TextEditorBindings);
}

}  // namespace
}  // namespace kestrel
