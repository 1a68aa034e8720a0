/*
 * Runs the text and number field editors against scripted keys and clicks, and checks the outcome:
 * whether the entry was accepted, the caller's value, the cells and cursor on screen, and the
 * bells rung. Tests are mostly tables, and each row gets a fresh Fixture so no key, cell or bell
 * carries over. The script has to be queued before the editor is called, because the call returns
 * only when the field ends. A <CHECK> in the script takes its picture of the screen in the middle
 * of that call, and the test compares it afterwards.
 */
#include <gtest/gtest.h>

#include <optional>

#include "kit/FieldEditor.h"
#include "kit/Kit.h"
#include "support/KeyScript.h"

using testing_support::ScriptedConsole;
using testing_support::ScriptKeys;

namespace {

constexpr int Row = 5, Col = 10;
constexpr std::string_view Prompt = "Name: ";
// Prompt is six characters long, so the field's first cell is column 10 + 6 = 16. A longer or
// shorter prompt needs a new number here and new click columns in the mouse test.
constexpr int FieldCol = Col + 6;
// The three values differ from each other and from the 0x07 of the background, so ColoursAndCursor
// can tell which one a cell was drawn with.
constexpr kit::FieldColours Colours{0x1E, 0x1F, 0x4F};

// Lets a table row set an option in place. The parameter is a plain function pointer, so the
// lambdas passed in must not capture anything; without one the defaults come back unchanged.
kit::FieldOptions Options(void (*change)(kit::FieldOptions&) = nullptr) {
  kit::FieldOptions o;
  if (change) change(o);
  return o;
}

// What the user sees at a <CHECK>: twelve cells from the field's start
// (cells the field leaves alone show the '.' the screen is filled with)
// and the cursor's distance from the field's start.
struct Seen {
  std::string cells;
  int cursor;
};

// The console is declared before the kit built on it, so it is also destroyed after it. The kit is
// optional only to delay its construction until the console is set up. The scripted check keeps a
// pointer to this object, so a Fixture must stay where it is once Script has run.
struct Fixture {
  ScriptedConsole console;
  std::optional<kit::Kit> kit;
  std::optional<Seen> seen;

  explicit Fixture(bool mouse = false) {
    console.mouse = mouse;
    kit.emplace(console);
    // Dots make a blank drawn by the field differ from a cell it never touched: "abc" in a field
    // of six reads as "abc", three blanks, then dots.
    for (int row = 1; row <= kit::ScreenRows; ++row) kit->screen.Fill(1, row, 80, '.', 0x07);
  }
  // Only queues the keys. The lambda runs later, when the editor's reading reaches <CHECK>, and a
  // second <CHECK> would overwrite the first picture.
  void Script(std::string_view keys) {
    ScriptKeys(console, keys, [this] {
      seen = Seen{kit->screen.Text(FieldCol, Row, 12), kit->screen.CursorColumn() - FieldCol};
    });
  }
};

}  // namespace

TEST(FieldEditor, OptionsAndKeysGiveTheText) {
  struct Case {
    const char* name;
    kit::FieldOptions options;
    int maxLength;
    const char* initial;
    const char* keys;
    bool accepted;
    const char* result;
    // Left null, the row makes no claim about the screen, and the cursor value below is not looked
    // at either.
    const char* seen = nullptr;  // at <CHECK>
    int cursor = -1;
  };
  // The scrolling rows follow from the cursor's place. Ten letters with the cursor behind them, at
  // offset 10, in a view of five start at offset 6: "ghij", a blank, cursor at 4. Seven steps left
  // put the cursor at offset 3, so the view starts there with "defgh" and cursor 0. Six Backspaces
  // leave "abcd", which fits again from offset 0 with the cursor at 4.
  const Case cases[] = {
      {"typing goes behind the text", Options(), 10, "abc", "de<CR>", true, "abcde"},
      {"cursor at start", Options([](auto& o) { o.cursorAtStart = true; }), 10, "abc", "X<CR>", true,
       "Xabc"},
      {"first key replaces", Options([](auto& o) { o.firstKeyReplaces = true; }), 10, "abc", "X<CR>",
       true, "X"},
      {"first key a move keeps the text", Options([](auto& o) { o.firstKeyReplaces = true; }), 10,
       "abc", "<L>X<CR>", true, "abXc"},
      {"forced upper case, accented letters too", Options([](auto& o) { o.forceUpper = true; }), 10,
       "ab", "c\x82\x87<CR>", true, "abC\x90\x80"},
      {"maximum length", Options(), 5, "abc", "defgh<CR>", true, "abcde"},
      {"overwrite after Ins", Options(), 10, "abcd", "<H><INS>XY<CR>", true, "XYcd"},
      {"overwrite at the end appends", Options(), 10, "ab", "<INS>cd<CR>", true, "abcd"},
      {"overwrite stops at the maximum", Options(), 3, "ab", "<INS>cde<CR>", true, "abc"},
      {"Ins twice inserts again", Options(), 10, "ab", "<H><INS><INS>X<CR>", true, "Xab"},
      {"Backspace and Del", Options(), 10, "abcd", "<BS><H><DEL><CR>", true, "bc"},
      {"Backspace at the start does nothing", Options(), 10, "ab", "<H><BS><CR>", true, "ab"},
      {"Ctrl+Y clears", Options(), 10, "abcd", "<^Y>x<CR>", true, "x"},
      {"Home, End, Left, Right", Options(), 10, "abc", "<H><R>X<E>Y<L><L>Z<CR>", true, "aXbZcY"},
      {"word moves", Options(), 20, "one two three", "<^L><^L>X<^R>Y<CR>", true, "one Xtwo Ythree"},
      {"blanks trimmed", Options(), 10, " ab ", "<H> <CR>", true, "ab"},
      {"blanks kept without trimming", Options([](auto& o) { o.trim = false; }), 10, " ab ", "<CR>",
       true, " ab "},
      {"Esc keeps the old text", Options(), 10, "abc", "xyz<ESC>", false, "abc"},
      {"Esc after replacing keeps the old text", Options([](auto& o) { o.firstKeyReplaces = true; }),
       10, "abc", "x<ESC>", false, "abc"},
      {"a longer start text is cut", Options(), 3, "abcdef", "<CR>", true, "abc"},
      {"control keys are not typed", Options(), 10, "ab", "\x01\x09<F1>c<CR>", true, "abc"},
      {"field shows its text", Options(), 6, "abc", "<CHECK><CR>", true, "abc", "abc   ......", 3},
      {"visible width scrolls to the cursor at the end",
       Options([](auto& o) { o.visibleWidth = 5; }), 20, "abcdefghij", "<CHECK><CR>", true,
       "abcdefghij", "ghij .......", 4},
      {"visible width after Home shows the start", Options([](auto& o) { o.visibleWidth = 5; }), 20,
       "abcdefghij", "<H><R><R><CHECK><CR>", true, "abcdefghij", "abcde.......", 2},
      {"visible width scrolls back left", Options([](auto& o) { o.visibleWidth = 5; }), 20,
       "abcdefghij", "<L><L><L><L><L><L><L><CHECK><CR>", true, "abcdefghij", "defgh.......", 0},
      {"visible width with the cursor at start", Options([](auto& o) {
         // With the cursor at offset 0 the view has no reason to scroll, so the first four letters
         // show instead of the tail.
         o.visibleWidth = 4;
         o.cursorAtStart = true;
       }),
       20, "abcdefghij", "<CHECK><CR>", true, "abcdefghij", "abcd........", 0},
      {"visible width wider than the maximum", Options([](auto& o) { o.visibleWidth = 37; }), 4,
       "ab", "cd<CHECK><CR>", true, "abcd", "abcd........", 4},
      {"deleting at the end scrolls back", Options([](auto& o) { o.visibleWidth = 5; }), 20,
       "abcdefghij", "<BS><BS><BS><BS><BS><BS><CHECK><CR>", true, "abcd", "abcd .......", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.Script(c.keys);
    std::string text = c.initial;
    bool accepted = false;
    // An editor that wants more keys than the row supplies ends in this exception. Catching it
    // fails that row alone and lets the remaining rows run.
    try {
      accepted = kit::EditString(*f.kit, Row, Col, Prompt, c.maxLength, text, Colours, c.options);
    } catch (const testing_support::ScriptRanDry&) {
      ADD_FAILURE() << "the field waited for more keys";
      continue;
    }
    EXPECT_EQ(accepted, c.accepted);
    // Checked for cancelled rows too: after Esc the caller's string must still hold the initial
    // text, whatever was typed.
    EXPECT_EQ(text, c.result);
    EXPECT_TRUE(f.console.Done()) << "the field ended before all keys were read";
    if (c.seen) {
      // Stops the test if no <CHECK> was reached, since the next lines would read an empty
      // optional.
      ASSERT_TRUE(f.seen.has_value());
      EXPECT_EQ(f.seen->cells, c.seen);
      EXPECT_EQ(f.seen->cursor, c.cursor);
    }
  }
}

// A refused key or value rings the bell, as the DOS kit's editors beeped;
// keys that do something stay quiet.
TEST(FieldEditor, RefusalsRingTheBell) {
  struct Case {
    const char* name;
    bool number;  // a number field of 0 to 64000, width 5; else text of at most 4
    const char* keys;
    int bells;
  };
  // In a field of four, "abcdef" has two letters too many, hence two bells. In the first row Del
  // is pressed behind the last letter, where it removes nothing, and still must not ring. For
  // 64001 the refused Enter rings once and the Esc that leaves the field is quiet.
  const Case cases[] = {
      {"typing, moving and deleting", false, "ab<L><R><H><E><BS><DEL><INS>x<^Y><CR>", 0},
      {"a full field", false, "abcdef<CR>", 2},
      {"overwriting at the end of a full field", false, "abcd<INS>e<CR>", 1},
      {"a control key", false, "\x01<CR>", 1},
      {"a function key", false, "<F1><CR>", 1},
      {"a letter in a number", true, "1a<CR>", 1},
      {"a value above the maximum", true, "64001<CR><ESC>", 1},
      {"an empty number", true, "<^Y><CR><ESC>", 1},
      {"a number in range", true, "64000<CR>", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.Script(c.keys);
    if (c.number) {
      // The first key has to replace this 10. Typed behind it, 64001 would run into the width of
      // five before all its digits were in.
      long value = 10;
      kit::EditNumber(*f.kit, Row, Col, Prompt, 5, 0, 64000, value, Colours, kit::FieldOptions{.firstKeyReplaces = true});
    } else {
      std::string text;
      kit::EditString(*f.kit, Row, Col, Prompt, 4, text, Colours);
    }
    EXPECT_EQ(f.console.bells, c.bells);
    EXPECT_TRUE(f.console.Done());
  }
}

// Clicks are given in screen columns. Column 18 is offset 18 - 16 = 2, so X lands between b and c;
// column 24 is offset 8, past the six letters, so the cursor stops at the end of the text. Row 12
// lies outside the field, where the left button accepts and the right one cancels.
TEST(FieldEditor, MouseButtons) {
  struct Case {
    const char* name;
    bool mouseOption;
    const char* keys;
    bool accepted;
    const char* result;
  };
  // The field "abcdef" stands at columns 16 to 25 of row 5.
  const Case cases[] = {
      {"right button cancels", true, "x<RCLICK 30 12>", false, "abcdef"},
      {"left button outside accepts", true, "x<CLICK 30 12>", true, "abcdefx"},
      {"left button in the field moves the cursor", true, "<CLICK 18 5>X<CR>", true, "abXcdef"},
      {"left button behind the text goes to its end", true, "<H><CLICK 24 5>X<CR>", true,
       "abcdefX"},
      {"buttons ignored without the option", false, "<RCLICK 30 12><CLICK 30 12>x<CR>", true,
       "abcdefx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(true);
    kit::FieldOptions options;
    options.mouse = c.mouseOption;
    f.Script(c.keys);
    std::string text = "abcdef";
    EXPECT_EQ(kit::EditString(*f.kit, Row, Col, Prompt, 10, text, Colours, options), c.accepted);
    EXPECT_EQ(text, c.result);
    // A field ended by a press leaves the release to whatever reads next.
    f.console.DropTrailingReleases();
  }
}

TEST(FieldEditor, ColoursAndCursor) {
  Fixture f;
  // Hidden beforehand, so the test sees both the change to a normal cursor during editing and the
  // return to the caller's shape afterwards.
  f.kit->screen.SetCursorShape(kit::CursorShape::Hidden);
  kit::CursorShape during = kit::CursorShape::Hidden;
  // Runs while the editor is reading input, the only time its own cursor shape can be seen.
  f.console.Then([&] { during = f.kit->screen.GetCursorShape(); });
  f.console.Enter();
  // A control character cannot be typed into a field, but one in the start text is kept and drawn
  // in its own colour.
  std::string text = "a\x01";
  kit::EditString(*f.kit, Row, Col, Prompt, 4, text, Colours);
  EXPECT_EQ(during, kit::CursorShape::Normal);
  EXPECT_EQ(f.kit->screen.GetCursorShape(), kit::CursorShape::Hidden);
  EXPECT_EQ(f.kit->screen.Text(Col, Row, 12), "Name: a\x01  ..");
  EXPECT_EQ(f.kit->screen.Get(Col, Row).attr, Colours.prompt);
  EXPECT_EQ(f.kit->screen.Get(FieldCol, Row).attr, Colours.field);
  EXPECT_EQ(f.kit->screen.Get(FieldCol + 1, Row).attr, Colours.control);
  EXPECT_EQ(f.kit->screen.Get(FieldCol + 3, Row).attr, Colours.field);
  // The field is four cells wide, so this is the first cell behind it and must keep the
  // background's attribute.
  EXPECT_EQ(f.kit->screen.Get(FieldCol + 4, Row).attr, 0x07);
}

TEST(FieldEditor, NumberFieldKeepsItsLimits) {
  struct Case {
    const char* name;
    int width;
    // A minus is taken only if min is below zero. The initial value is also what a cancelled field
    // must leave behind.
    long min, max, initial;
    const char* keys;
    bool accepted;
    long value;
    const char* seen = nullptr;  // at <CHECK>
  };
  // The first key replaces the field, as the program sets it before commands.
  const Case cases[] = {
      {"above the maximum stays open until Esc", 5, 0, 64000, 10, "64001<CR><CHECK><CR><ESC>", false,
       10, "64001......."},
      {"above the maximum, then corrected", 5, 0, 64000, 10, "64001<CR><BS>0<CR>", true, 64000},
      {"the maximum itself", 5, 0, 64000, 10, "64000<CR>", true, 64000},
      {"an empty field is refused", 5, 0, 64000, 10, "<^Y><CR><ESC>", false, 10},
      {"below the minimum is refused", 3, 10, 20, 15, "5<CR><ESC>", false, 15},
      {"letters and blanks are not typed", 5, 0, 64000, 10, "1a 2<CHECK><CR>", true, 12,
       "12   ......."},
      {"no minus when the minimum is not negative", 5, 0, 99, 10, "-3<CR>", true, 3},
      {"a minus in front when negatives are allowed", 3, -50, 50, 10, "-3-<CR>", true, -3},
      {"a minus only in front", 4, -50, 50, 10, "3-<H>-<CR>", true, -3},
      {"no more than the width", 3, 0, 999999, 10, "12345<CR>", true, 123},
      {"a start value wider than the field starts empty", 3, 0, 99999, 12345, "<CHECK><CR>7<CR>",
       true, 7, "   ........."},
      {"Enter keeps the start value", 5, 0, 64000, 321, "<CR>", true, 321},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.Script(c.keys);
    // A refused Enter keeps the typed digits open for editing: 64001 loses its last digit to
    // Backspace, gains a 0 and passes as 64000. A start value with more digits than the width is
    // not cut, the field opens blank; Enter is then refused until a digit is typed.
    long value = c.initial;
    bool accepted = false;
    try {
      accepted = kit::EditNumber(*f.kit, Row, Col, Prompt, c.width, c.min, c.max, value, Colours,
                                 kit::FieldOptions{.firstKeyReplaces = true});
    } catch (const testing_support::ScriptRanDry&) {
      ADD_FAILURE() << "the field waited for more keys";
      continue;
    }
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(value, c.value);
    EXPECT_TRUE(f.console.Done()) << "the field ended before all keys were read";
    if (c.seen) {
      ASSERT_TRUE(f.seen.has_value());
      EXPECT_EQ(f.seen->cells, c.seen);
    }
  }
}

TEST(FieldEditor, NumberFieldWithCursorAtStartAppendsWithoutReplace) {
  struct Case {
    bool cursorAtStart, firstKeyReplaces;
    const char* keys;
    long value;
  };
  // The field starts with 5 and gets a 1. With the cursor in front that makes 15, behind it 51;
  // when the first key replaces, the 5 is gone and the cursor's place no longer matters.
  const Case cases[] = {
      {true, false, "1<CR>", 15},
      {false, false, "1<CR>", 51},
      {true, true, "1<CR>", 1},
  };
  for (const Case& c : cases) {
    Fixture f;
    kit::FieldOptions options;
    options.cursorAtStart = c.cursorAtStart;
    options.firstKeyReplaces = c.firstKeyReplaces;
    f.Script(c.keys);
    long value = 5;
    EXPECT_TRUE(kit::EditNumber(*f.kit, Row, Col, "", 5, 0, 64000, value, Colours, options));
    EXPECT_EQ(value, c.value) << c.keys << " start " << c.cursorAtStart << " replace " << c.firstKeyReplaces;
  }
}
