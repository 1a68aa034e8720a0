#include <gtest/gtest.h>

#include "global/PatternEditor.h"
#include "menu/TypePicker.h"
#include "support/BareApp.h"
#include "support/KeyScript.h"

namespace kestrel {
namespace {

using testing_support::BareApp;
using testing_support::ScriptKeys;

constexpr int X = 15, Y = 10;
constexpr int ValueColumn = X + 10;

struct Editor {
  explicit Editor(bool mouse = false) : t(mouse) { BuildTypePicker(t.app->typePicker); }
  // Runs the editor over the keys, then Esc to leave the form.
  // A <CHECK> without a check of its own only holds the keys after it
  // back from a field that drops the keys typed ahead.
  EntryPattern Edit(EntryPattern pattern, std::string_view keys, std::function<void()> check = [] {},
                    bool leaveWithEsc = true) {
    ScriptKeys(t.console, keys, check);
    if (leaveWithEsc) ScriptKeys(t.console, "<ESC>");
    EditEntryPattern(*t.kit, t.app->typePicker, pattern, X, Y, " Search for ", 0x17);
    // A right click leaves the form on the press; its release stays unread.
    t.console.DropTrailingReleases();
    EXPECT_TRUE(t.console.Done()) << keys;
    return pattern;
  }
  uint8_t AttrAt(int col, int row) { return t.Screen().Get(col, row).attr; }
  BareApp t;
};

TEST(EditEntryPattern, LettersGoStraightIntoTheirFieldAndEscKeepsIt) {
  Editor e;
  EntryPattern start = ClearedPattern();
  kit::Screen before = e.t.Screen();
  EntryPattern edited = e.Edit(start, "<CHECK>DMAIN<CR>DX<ESC>", [&] {
    EXPECT_EQ(e.t.Text(X, Y, 47), "╔════════════════ Search for ═════════════════╗");
    EXPECT_EQ(e.t.Text(X + 2, Y + 3, 8), "Data  : ");
    EXPECT_EQ(e.AttrAt(ValueColumn, Y + 1), 0x70);  // Type is current
    EXPECT_EQ(e.AttrAt(ValueColumn, Y + 3), 0x17);
    EXPECT_EQ(e.AttrAt(X + 2, Y + 3), 0x1E);  // the letter in yellow
    EXPECT_EQ(e.AttrAt(X + 3, Y + 3), 0x1B);  // the label in light cyan
  });
  EXPECT_EQ(edited.data, "MAIN");
  EXPECT_EQ(e.t.Screen().Cells(), before.Cells());  // the form is gone
}

TEST(EditEntryPattern, TheDataKeepsItsBlanks) {
  Editor e;
  EXPECT_EQ(e.Edit(ClearedPattern(), "D /X <CR>").data, " /X ");
  EntryPattern pattern = ClearedPattern();
  pattern.data = "MAIN ";
  EXPECT_EQ(e.Edit(pattern, "D<CR>").data, "MAIN ");  // Enter alone changes nothing
}

TEST(EditEntryPattern, SecurityIsAskedAgainUntilItIsANumberUpTo64000) {
  struct Case {
    const char* keys;
    uint16_t expected;
  };
  const Case cases[] = {
      {"S<CHECK>64000<CR>", 64000},
      {"S<CHECK>64001<CR>12<CR>", 12},  // 64001 is asked again, the typed text replaces it
      {"S<CHECK>abc<CR>", 0},           // not a number: any
      {"S<CHECK>$10<CR>", 16},
      {"S<CHECK><^Y><CR>", 0},
      {"S<CHECK>99<ESC>", 300},         // Esc keeps the old value
      {"S<CHECK>-5<CR>7<CR>", 7},
      {"S1<CHECK><CR>", 300},           // keys typed ahead are dropped: Enter keeps the text
  };
  for (const Case& c : cases) {
    Editor e;
    EntryPattern pattern = ClearedPattern();
    pattern.security = 300;
    EXPECT_EQ(e.Edit(pattern, c.keys).security, c.expected) << c.keys;
  }
}

TEST(EditEntryPattern, TheFlagsFieldMovesOverTheGapsAndWraps) {
  struct Case {
    const char* keys;
    std::array<uint8_t, 4> expected;
  };
  const Case cases[] = {
      {"Fxxxxxxxxx<CR>", {0xFF, 0x01, 0, 0x10}},                // X on 8 moves on to 10
      {"F<TAB><TAB><TAB><R><R><TAB>X<CR>", {0x01, 0, 0, 0x10}},  // Tab from 30 goes to 1
      {"F<L>x<CR>", {0, 0, 0, 0x90}},                           // left of 1 is 35
      {"F x-<CR>", {0x03, 0, 0, 0x10}},
      {"F <L> <CR>", {0, 0, 0, 0x10}},  // Space toggles
      {"F<TAB><TAB><TAB><R><R><R><R> <CR>", {0, 0, 0, 0}},
      {"Fxxx<ESC>", {0, 0, 0, 0x10}},
      {"F<U>", {0, 0, 0, 0x10}},  // Up is no key of the flags field; Esc keeps
  };
  for (const Case& c : cases) {
    Editor e;
    EntryPattern pattern = ClearedPattern();
    pattern.flags.groups = {0, 0, 0, 0x10};
    std::string keys = c.keys;
    if (keys.find("<U>") != std::string::npos) keys += "<ESC>";
    EXPECT_EQ(e.Edit(pattern, keys).flags.groups, c.expected) << c.keys;
  }
}

TEST(EditEntryPattern, AClickOnAFlagMovesTheCursorThereAndAnotherRowAccepts) {
  // Column 36 is position 12 (B3), 33 a gap; the click itself sets nothing.
  Editor e(true);
  EntryPattern pattern = ClearedPattern();
  pattern.flags.groups = {0x01, 0, 0, 0};
  EntryPattern edited =
      e.Edit(pattern, "F<CLICK 36 15><CLICK 33 15>x<CLICK 30 12><RCLICK 1 1>", [] {}, false);
  EXPECT_EQ(edited.flags.groups, (std::array<uint8_t, 4>{0x01, 0x04, 0, 0}));
  Editor right(true);
  EXPECT_EQ(right.Edit(pattern, "F<R>x<RCLICK 36 15><RCLICK 1 1>", [] {}, false).flags, pattern.flags);
}

TEST(EditEntryPattern, TheTypeComesFromThePickerOrAsANumber) {
  struct Case {
    const char* keys;
    uint8_t start;
    uint8_t expected;
    const char* shown;
  };
  const Case cases[] = {
      {"T<ESC>T", 5, 254, "   "},         // "Text line": any type (Esc leaves the preselected list)
      {"TT", 254, 254, "   "},
      {"TGG", 254, 1, "  1"},             // Gosub & Goto, Goto New Menu
      {"T73<CR>", 254, 73, " 73"},        // a digit starts the number
      {"TO12<CR>", 73, 12, " 12"},        // "Other": the typed number replaces the type
      {"T0<CR>", 5, 5, "  5"},            // 0 cancels
      {"T7<ESC><ESC>", 254, 254, "   "},  // Esc in the number field goes back to the picker
      {"TO254<CR>", 5, 254, "   "},
  };
  for (const Case& c : cases) {
    Editor e;
    EntryPattern pattern = ClearedPattern();
    pattern.type = c.start;
    std::string shown;
    std::string keys = std::string(c.keys) + "<CHECK>";
    EntryPattern edited = e.Edit(pattern, keys, [&] { shown = e.t.Text(ValueColumn, Y + 1, 3); });
    EXPECT_EQ(edited.type, c.expected) << c.keys;
    EXPECT_EQ(shown, c.shown) << c.keys;
  }
}

TEST(EditEntryPattern, TheKeyTakesTheLastKeyTypedInCapitals) {
  struct Case {
    const char* keys;
    uint8_t expected;
  };
  const Case cases[] = {{"Kab<CR>", 'B'}, {"Kq<ESC>", 'M'}, {"K<CR>", 'M'}, {"K<F1>\x02<CR>", 2}};
  for (const Case& c : cases) {
    Editor e;
    EntryPattern pattern = ClearedPattern();
    pattern.hotKey = 'M';
    EXPECT_EQ(e.Edit(pattern, c.keys).hotKey, c.expected) << c.keys;
  }
}

TEST(EditEntryPattern, ArrowsMoveTheCurrentFieldAndWrap) {
  Editor e;
  EntryPattern edited = e.Edit(ClearedPattern(), "<U><CHECK><D><D><D><CR>7<CR>", [&] {
    EXPECT_EQ(e.AttrAt(ValueColumn, Y + 5), 0x70);  // from Type up to Flags
    EXPECT_EQ(e.AttrAt(ValueColumn, Y + 1), 0x17);
  });
  EXPECT_EQ(edited.data, "7");  // Flags, Type, Key, Data
}

TEST(EditEntryPattern, AClickChoosesAFieldAndASecondClickOnTheSameCellEditsIt) {
  Editor e(true);
  EntryPattern edited = e.Edit(ClearedPattern(), "<CLICK 20 13><CHECK><CLICK 20 13>Q<CR><CLICK 20 14><RCLICK 1 1>",
                               [&] { EXPECT_EQ(e.AttrAt(ValueColumn, Y + 3), 0x70); }, false);
  EXPECT_EQ(edited.data, "Q");
  EXPECT_EQ(edited.security, 0);
}

TEST(SecurityFromText, NumbersAndWhatIsNot) {
  EXPECT_EQ(SecurityFromText(""), 0);
  EXPECT_EQ(SecurityFromText(" 12 "), 12);
  EXPECT_EQ(SecurityFromText("$FF"), 255);
  EXPECT_EQ(SecurityFromText("-3"), -3);
  EXPECT_EQ(SecurityFromText("12a"), std::nullopt);
  EXPECT_EQ(SecurityFromText("$"), std::nullopt);
}

}  // namespace
}  // namespace kestrel
