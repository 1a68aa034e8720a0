/*
 * Runs the editors of a menu entry's type, hot key, security, flags and data on scripted keys,
 * then checks the return value, the entry and, in places, the screen and the bell. Keys and Then
 * callbacks are queued before the editor is called, because the call returns only when the edit
 * has ended; a callback is how a test sees the screen while a field is open. Table tests build new
 * Editors for each case, so no keys or bells carry over. The entry is edited in place: true means
 * accepted, and where the value is checked after false it is the old one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "editor/FieldEditors.h"
#include "kit/Kit.h"
#include "kit/PullDownMenu.h"
#include "menu/FlagsText.h"
#include "menu/TypePicker.h"
#include "support/BareApp.h"
#include "support/KeyScript.h"
#include "support/ScreenChecks.h"
#include "support/TempBbs.h"

using namespace kestrel;
using testing_support::ScriptKeys;

namespace {

// BareApp, as the base, is constructed before the members, so app exists when picker is bound to
// it. The constructor body then fills the picker before a test passes it to PickType.
struct Editors : testing_support::BareApp {
  kit::PullDownMenu& picker = app->typePicker;

  explicit Editors(bool mouse = false) : BareApp(mouse) { BuildTypePicker(picker); }
  // Column comes before row. The byte is a PC text attribute, background in the high half and
  // foreground in the low: 0x1E is yellow on blue.
  uint8_t Attr(int col, int row) { return Screen().Get(col, row).attr; }
  bool Shows(const std::string& text) { return testing_support::ScreenHas(Screen(), text); }
};

// The default hot key is a blank, which EditHotKey does not accept on Enter, so its tests pass a
// key of their own.
MenuEntry OfType(uint8_t type, std::string data = "", uint8_t key = ' ') {
  MenuEntry entry;
  entry.type = type;
  entry.data = std::move(data);
  entry.hotKey = key;
  return entry;
}

// Row 5 in the flags layout. The layout decides the columns: the hot key stands at 29 instead of
// 67, security at 35 instead of 73, the data at 10 instead of 29.
constexpr FieldLine FlagsLine{5, true};

}  // namespace

TEST(PickType, ItemsDigitsOtherAndCancels) {
  struct Case {
    const char* name;
    int startType;
    const char* keys;
    bool accepted;
    int type;
  };
  // A digit typed in the menu opens the number window and is already its first digit, so 7, 3,
  // Enter gives 73. 999 is refused but stays in the window: Backspace leaves 99, which the second
  // Enter accepts. Cancelled cases expect the start type, since entry.type must not change.
  const Case cases[] = {
      {"Text line gives type 0", 254, "T", true, 0},
      {"type 0 opens on Text line", 0, "<CR>", true, 0},
      {"a Goto opens on its item", 1, "<CR>", true, 1},
      {"a submenu item", 254, "GS", true, 2},
      {"a digit and more digits", 254, "73<CR>", true, 73},
      {"a number above 254 is refused", 254, "999<CR><BS><CR>", true, 99},
      {"0 in the number window cancels", 254, "0<CR>", false, 254},
      {"Esc in the number window goes back to the menu", 254, "7<ESC>T", true, 0},
      {"Esc there and in the menu", 254, "7<ESC><ESC>", false, 254},
      {"Other on a blank entry starts at 0, a digit replaces it", 254, "O5<CR>", true, 5},
      {"Other keeps the typed-in type", 120, "<CR><CR>", true, 120},
      {"type 255 opens on Other", 255, "<CR>12<CR>", true, 12},
      {"Esc closes the submenu of the type, then the menu", 7, "<ESC><ESC>", false, 7},
  };
  for (const Case& c : cases) {
    Editors e;
    MenuEntry entry = OfType(static_cast<uint8_t>(c.startType));
    ScriptKeys(e.console, c.keys);
    EXPECT_EQ(PickType(*e.kit, e.picker, entry), c.accepted) << c.name;
    EXPECT_EQ(entry.type, c.type) << c.name;
    // Keys left over would mean the picker closed earlier than the case says, which the result
    // alone may not show.
    EXPECT_TRUE(e.console.Done()) << c.name;
  }
}

TEST(PickType, TheNumberWindowShowsWhatItStartsFrom) {
  Editors e;
  MenuEntry entry = OfType(120);
  e.console.Enter().Then([&] {  // "Other" is preselected for type 120
    EXPECT_EQ(e.Text(35, 14, 11), "╔═════════╗");
    EXPECT_EQ(e.Attr(35, 14), 0x70);
    EXPECT_EQ(e.Text(37, 15, 3), "120");
  });
  // Esc closes the window but not the picker; 7 then opens it again with that digit alone, not
  // behind the old 120.
  e.console.Esc().Type("7").Then([&] { EXPECT_EQ(e.Text(37, 15, 3), "7  "); });
  e.console.Enter();
  EXPECT_TRUE(PickType(*e.kit, e.picker, entry));
  EXPECT_EQ(entry.type, 7);
}

TEST(EditHotKey, KeysTheirFormsAndTheBlank) {
  struct Case {
    const char* name;
    uint8_t start;
    const char* keys;
    bool accepted;
    uint8_t key;
    int bells = 0;  // each refused key rings
  };
  // 0x82 and 0x90 are é and É in code page 437, so capitals go beyond A to Z. With a blank as the
  // start, Enter rings and the field stays open; q then becomes Q and the next Enter accepts it.
  // F1 and Down ring once each and leave G standing.
  const Case cases[] = {
      {"Enter keeps the key", 'G', "<CR>", true, 'G'},
      {"a letter in capitals", 'G', "a<CR>", true, 'A'},
      {"the last key typed counts", 'G', "ab<CR>", true, 'B'},
      {"an accented letter in capitals", 'G', "\x82<CR>", true, 0x90},
      {"Ctrl-B is code 2", 'G', "\x02<CR>", true, 2},
      {"a blank is no key", ' ', "<CR>q<CR>", true, 'Q', 1},
      {"extended keys are not taken", 'G', "<F1><D><CR>", true, 'G', 2},
      {"Esc cancels", 'G', "x<ESC>", false, 'G'},
  };
  for (const Case& c : cases) {
    Editors e;
    MenuEntry entry = OfType(1, "", c.start);
    ScriptKeys(e.console, c.keys);
    EXPECT_EQ(EditHotKey(*e.kit, FlagsLine, entry), c.accepted) << c.name;
    EXPECT_EQ(entry.hotKey, c.key) << c.name;
    // Cases that give no count expect silence, so a bell on an accepted key fails them too.
    EXPECT_EQ(e.console.bells, c.bells) << c.name;
  }
}

TEST(EditHotKey, OldKeyInCyanNewOneInWhiteInBothLayouts) {
  for (FieldLine line : {FieldLine{5, true}, FieldLine{7, false}}) {
    Editors e;
    int col = line.flagsLayout ? 29 : 67;
    MenuEntry entry = OfType(1, "", 'G');
    // A plain key stands in the middle of three cells, hence the colour is read at col + 1. A
    // control key needs a caret and a letter and starts at col.
    e.console.Then([&] {
      EXPECT_EQ(e.Text(col, line.row, 3), " G ");
      EXPECT_EQ(e.Attr(col + 1, line.row), 0x0B);
      EXPECT_EQ(e.kit->screen.GetCursorShape(), kit::CursorShape::Normal);
    });
    e.console.Type("\x02").Then([&] {
      EXPECT_EQ(e.Text(col, line.row, 3), "^B ");
      EXPECT_EQ(e.Attr(col, line.row), 0x0F);
    });
    e.console.Enter();
    EXPECT_TRUE(EditHotKey(*e.kit, line, entry));
    EXPECT_EQ(e.kit->screen.GetCursorShape(), kit::CursorShape::Hidden);
  }
}

TEST(EditHotKey, TheMouseButtonsAreEnterAndEsc) {
  Editors e(true);
  MenuEntry entry = OfType(1, "", 'G');
  // The click is on the field's row but far from its column 29, and still counts as Enter.
  ScriptKeys(e.console, "k<CLICK 5 5>");
  EXPECT_TRUE(EditHotKey(*e.kit, FlagsLine, entry));
  EXPECT_EQ(entry.hotKey, 'K');
  // Releases left from the click are dropped so that they do not mix with the second script. The
  // entry goes on with K, which the right button must then keep in spite of the j.
  e.console.DropTrailingReleases();
  ScriptKeys(e.console, "j<RCLICK 5 5>");
  EXPECT_FALSE(EditHotKey(*e.kit, FlagsLine, entry));
  EXPECT_EQ(entry.hotKey, 'K');
  e.console.DropTrailingReleases();
}

TEST(EditSecurity, EmptyDecimalHexAndLimits) {
  struct Case {
    const char* name;
    uint16_t start;
    const char* keys;
    bool accepted;
    uint16_t security;
    int bells = 0;  // each refused value rings
  };
  // Ctrl-Y empties the field, and an empty field stores 0. $FA00 is the limit of 64000 again. A
  // refused value rings once and does not stay in front of the next: 64001, then 5, gives 5.
  const Case cases[] = {
      {"empty is 0", 25, "<^Y><CR>", true, 0},
      {"the upper limit", 0, "64000<CR>", true, 64000},
      {"above it the field opens again", 0, "64001<CR>5<CR>", true, 5, 1},
      {"letters after a number are refused", 0, "12ab<CR>7<CR>", true, 7, 1},
      {"hexadecimal after $", 0, "$FA00<CR>", true, 64000},
      {"Enter keeps the value", 100, "<CR>", true, 100},
      {"Esc cancels", 100, "9<ESC>", false, 100},
  };
  for (const Case& c : cases) {
    Editors e;
    MenuEntry entry = OfType(1);
    entry.security = c.start;
    // Keys typed before the field opens are dropped; these come after.
    e.console.Then([&] {
      // Zero is shown as an empty field. Other values stand at the left of five cells: 25 gets
      // five blanks added, and the cut to five characters leaves three of them.
      EXPECT_EQ(e.Text(35, 5, 5), c.start ? (std::to_string(c.start) + "     ").substr(0, 5) : "     ");
      EXPECT_EQ(e.Attr(35, 5), 0x0B);
    });
    ScriptKeys(e.console, c.keys);
    EXPECT_EQ(EditSecurity(*e.kit, FlagsLine, entry), c.accepted) << c.name;
    EXPECT_EQ(entry.security, c.security) << c.name;
    EXPECT_EQ(e.console.bells, c.bells) << c.name;
  }
}

TEST(EditSecurity, KeysTypedBeforeTheFieldAreDropped) {
  Editors e;
  MenuEntry entry = OfType(1);
  e.console.Type("99");
  // The empty callback only marks a point in the script: the 99 before it is dropped as the field
  // opens, the keys after it are read. The result is 3, not 993.
  e.console.Then([] {}).Type("3\r");
  EXPECT_TRUE(EditSecurity(*e.kit, FieldLine{5, false}, entry));
  EXPECT_EQ(entry.security, 3);
  EXPECT_EQ(e.Text(73, 5, 5), "3    ");
}

TEST(EditFlags, KeysMoveOverThe35PositionsSkippingTheGaps) {
  struct Case {
    const char* name;
    const char* keys;
    const char* flags;  // as shown after
    int cursor;         // where the cursor stands at the end (Enter does not move it)
    int bells = 0;      // each key not taken rings
  };
  // Four groups of eight flags leave gaps at positions 9, 18 and 27. Setting or clearing a flag
  // advances the cursor, over a gap if need be. In the toggle case two blanks set 1 and 2 and end
  // at 3, two Lefts go back to 1, and - clears it and moves to 2. Tab from the last group, which
  // starts at 28, goes round to 1.
  const Case cases[] = {
      {"x writes X and advances", "x<CR>", "X------- -------- -------- --------", 2},
      {"X at 8 moves to 10", "<R><R><R><R><R><R><R>X<CR>", "-------X -------- -------- --------", 10},
      {"Left at 1 goes to 35", "<L><CR>", "-------- -------- -------- --------", 35},
      {"Left over a gap", "<TAB><L>x<CR>", "-------X -------- -------- --------", 10},
      {"Tab to each group and round", "<TAB>x<TAB>x<TAB>x<TAB>x<CR>", "X------- X------- X------- X-------", 2},
      {"Space toggles, - clears", "  <L><L>-<CR>", "-X------ -------- -------- --------", 2},
      {"Right wraps from 35 to 1", "<L><R>x<CR>", "X------- -------- -------- --------", 2},
      {"other keys do nothing but ring", "a1<F1><U><CR>", "-------- -------- -------- --------", 1, 4},
  };
  for (const Case& c : cases) {
    Editors e;
    MenuEntry entry = OfType(1);
    ScriptKeys(e.console, c.keys);
    EXPECT_TRUE(EditFlags(*e.kit, FlagsLine, entry)) << c.name;
    EXPECT_EQ(FlagsText(entry.flags), c.flags) << c.name;
    // Position 1 is column 43 in this layout, so position 35 is column 77.
    EXPECT_EQ(e.kit->screen.CursorColumn(), 42 + c.cursor) << c.name;
    EXPECT_EQ(e.console.bells, c.bells) << c.name;
  }
}

TEST(EditFlags, EscKeepsTheFlagsAndTheMouseTogglesOrAccepts) {
  Editors e(true);
  MenuEntry entry = OfType(1);
  // The group is counted from 0 and the flag from 1: this is the first X shown. Esc must keep it
  // and drop the ones typed at 2 and 3.
  entry.flags.Set(0, 1, true);
  ScriptKeys(e.console, "xxx<ESC>");
  EXPECT_FALSE(EditFlags(*e.kit, FlagsLine, entry));
  EXPECT_EQ(FlagsText(entry.flags), "X------- -------- -------- --------");

  // Column 54 is position 12 (group B, flag 3); column 51 is a gap.
  ScriptKeys(e.console, "<CLICK 54 5><CLICK 51 5><CLICK 43 5><CLICK 10 9>");
  // Column 43 is position 1, whose X the click takes away. The last click, on row 9 and so off the
  // field's row, accepts.
  EXPECT_TRUE(EditFlags(*e.kit, FlagsLine, entry));
  EXPECT_EQ(FlagsText(entry.flags), "-------- --X----- -------- --------");
}

TEST(EditData, ATypeWithoutDataClearsItSilently) {
  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  Editors e;
  BoardList boards;
  FileAreaList areas;
  std::string home = drives.CurrentDirectory();
  // Type 3 takes no data. No key is queued, so the edit must end by itself and still return true.
  MenuEntry entry = OfType(3, "OLD DATA");
  EXPECT_TRUE(EditData(*e.kit, FlagsLine, entry, DataSources{boards, areas, drives, home}));
  EXPECT_EQ(entry.data, "");
}

TEST(EditData, ThePromptWindowStandsByTheLineInBothLayouts) {
  struct Case {
    FieldLine line;
    int windowTop;
  };
  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  BoardList boards;
  FileAreaList areas;
  std::string home = drives.CurrentDirectory();
  // In the flags layout the window covers the line's own row, starting up to two rows above it. In
  // the other it starts two rows below rows 2 and 4, but three above rows 5 and 10. The first
  // element must name Case, because the list takes its element type from it.
  for (Case c : {Case{{2, true}, 2}, {{10, true}, 9}, {{24, true}, 22}, {{2, false}, 4}, {{4, false}, 6},
                 {{5, false}, 2}, {{10, false}, 7}}) {
    Editors e;
    MenuEntry entry = OfType(1, "OLD");
    int col = c.line.flagsLayout ? 10 : 29;
    e.console.Then([&] {
      EXPECT_EQ(e.Text(38, c.windowTop, 1), "╔") << c.line.row;
      EXPECT_EQ(e.Attr(38, c.windowTop), 0x1E);
      EXPECT_EQ(e.Text(40, c.windowTop + 1, 17), "Enter a Menu Name") << c.line.row;
      EXPECT_EQ(e.Text(col, c.line.row, 3), "OLD");
      EXPECT_EQ(e.Attr(col, c.line.row), 0x16);
    });
    ScriptKeys(e.console, "NEW<CR>");
    EXPECT_TRUE(EditData(*e.kit, c.line, entry, DataSources{boards, areas, drives, home}));
    EXPECT_EQ(entry.data, "NEW");  // the first key replaced the old text
    EXPECT_NE(e.Text(38, c.windowTop, 1), "╔");  // closed again
  }
}

TEST(EditData, EscRestoresTheText) {
  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  BoardList boards;
  FileAreaList areas;
  std::string home = drives.CurrentDirectory();
  Editors e;
  MenuEntry entry = OfType(7, "RUN.EXE");
  // The X replaces the whole old text, so Esc has to bring back all of RUN.EXE, not just undo one
  // letter.
  ScriptKeys(e.console, "X<ESC>");
  EXPECT_FALSE(EditData(*e.kit, FlagsLine, entry, DataSources{boards, areas, drives, home}));
  EXPECT_EQ(entry.data, "RUN.EXE");
}

TEST(EditData, BlanksAtEitherEndStayAsTheyAre) {
  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  BoardList boards;
  FileAreaList areas;
  std::string home = drives.CurrentDirectory();
  struct Case {
    uint8_t type;
    const char* data;
    const char* keys;
    const char* expected;
  };
  // Blanks at the ends are part of the data. Trimming them would change an entry that was only
  // opened and accepted with Enter.
  const Case cases[] = {
      {11, "Paging, please wait ", "<CR>", "Paging, please wait "},  // Enter alone changes nothing
      {47, "  indented", "<CR>", "  indented"},
      {11, "Old", "Wait: <CR>", "Wait: "},  // a blank typed last is kept
  };
  for (const Case& c : cases) {
    Editors e;
    MenuEntry entry = OfType(c.type, c.data);
    ScriptKeys(e.console, c.keys);
    EXPECT_TRUE(EditData(*e.kit, FlagsLine, entry, DataSources{boards, areas, drives, home})) << c.data;
    EXPECT_EQ(entry.data, c.expected) << c.data;
  }
}

TEST(EditData, TheBoardPickerComesFirstAndTheTextDecides) {
  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  BoardList boards;
  boards.count = 3;
  // The list is filled from index 1 up to count. The number beside the name is what goes into the
  // data: General stands third but has number 4.
  boards.entries[1] = {"Combined", 0};
  boards.entries[2] = {"/M (variable)", 254};
  boards.entries[3] = {"General", 4};
  FileAreaList areas;
  std::string home = drives.CurrentDirectory();
  {
    Editors e;
    MenuEntry entry = OfType(23, "1 /X");
    e.console.Then([&] { EXPECT_TRUE(e.Shows(" Choose Board ")); });
    // Two Downs go from the first board to General, and Enter puts its 4 in place of the 1 while "
    // /X" stays. The second Enter accepts the text field that follows.
    ScriptKeys(e.console, "<D><D><CR><CR>");
    EXPECT_TRUE(EditData(*e.kit, FlagsLine, entry, DataSources{boards, areas, drives, home}));
    EXPECT_EQ(entry.data, "4 /X");
  }
  {
    // Esc in the picker keeps the data and the text field still follows.
    Editors e;
    MenuEntry entry = OfType(23, "1 /X");
    ScriptKeys(e.console, "<ESC><CR>");
    EXPECT_TRUE(EditData(*e.kit, FlagsLine, entry, DataSources{boards, areas, drives, home}));
    EXPECT_EQ(entry.data, "1 /X");
  }
  {
    // A board chosen and then Esc in the text: the text field alone decides
    // (the grid editor puts the whole entry back).
    Editors e;
    MenuEntry entry = OfType(23, "1 /X");
    ScriptKeys(e.console, "<E><CR><ESC>");
    EXPECT_FALSE(EditData(*e.kit, FlagsLine, entry, DataSources{boards, areas, drives, home}));
  }
}

TEST(EditData, AFilePathThatCannotBeEnteredMayBeCreated) {
  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  BoardList boards;
  FileAreaList areas;
  areas.count = 3;
  areas.entries[1] = {"Other", 253};
  areas.entries[2] = {"/F (variable)", 254};
  areas.entries[3] = {"C:\\RA\\FILES\\GAMES", 2};  // not in the demo
  std::string home = drives.CurrentDirectory();
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    const char* data;
    const char* answer;    // "" when no question is expected
    const char* question;  // the path named
    fs::path made;         // created after Y
  };
  // Relative paths are made under home, and C: is the root of the test tree. The question shows
  // NEW\DIR in capitals, yet the directory made keeps the lower case typed. The 2 is looked up by
  // area number, not by place in the list: it finds entries[3], not entries[2].
  const Case cases[] = {
      {"a trailing backslash is dropped", "new\\dir\\", "y", "NEW\\DIR", bbs.home / "new" / "dir"},
      {"N makes nothing", "OTHER", "n", "OTHER", {}},
      {"an area number names its path", "2", "Y", "C:\\RA\\FILES\\GAMES", bbs.root / "RA" / "FILES" / "GAMES"},
      {"a number of no area asks nothing", "99", "", "", {}},
      {"a drive root asks nothing", "C:\\", "", "", {}},
      {"a directory that exists asks nothing", "C:\\RA", "", "", {}},
  };
  for (const Case& c : cases) {
    Editors e;
    MenuEntry entry = OfType(31, c.data);
    e.console.Enter();  // the path picker: "Other" keeps the data
    e.console.Enter();  // the text as it is
    // Without an answer nothing more is queued, so those cases must finish after the two Enters.
    if (*c.answer) {
      e.console.Then([&] {
        EXPECT_TRUE(e.Shows(std::string("Create Sub directory ") + c.question + " (Y/N) ?")) << c.name;
      });
      e.console.Esc();  // not an answer here
      e.console.Type(c.answer);
    }
    EXPECT_TRUE(EditData(*e.kit, FlagsLine, entry, DataSources{boards, areas, drives, home})) << c.name;
    // Making the directory does not rewrite the data: the trailing backslash and the area number
    // stay as typed.
    EXPECT_EQ(entry.data, c.data) << c.name;
    if (!c.made.empty()) {
      EXPECT_TRUE(fs::is_directory(c.made)) << c.name;
    }
  }
  // The cases share one directory tree, so what N left unmade can still be checked after the loop.
  EXPECT_FALSE(fs::exists(bbs.home / "OTHER"));
}

// A relative path is made from home only: with home gone it is shown, not
// made where the current directory happens to be.
TEST(EditData, AHomeThatCannotBeEnteredIsShownAndNothingIsMade) {
  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  BoardList boards;
  FileAreaList areas;
  areas.count = 1;
  areas.entries[1] = {"Other", 253};
  const std::string home = "C:\\RA\\GONE";
  Editors e;
  MenuEntry entry = OfType(31, "NEW\\DIR");
  e.console.Enter();  // the path picker keeps the data
  e.console.Enter();  // the text as it is
  e.console.Then([&] {
    EXPECT_TRUE(e.Shows("Error Code : 3"));
    EXPECT_FALSE(e.Shows("Create Sub directory"));
  });
  e.console.Enter();
  // The text is accepted all the same: the error concerns only the directory, not the data.
  EXPECT_TRUE(EditData(*e.kit, FlagsLine, entry, DataSources{boards, areas, drives, home}));
  EXPECT_TRUE(e.console.Done());
  EXPECT_FALSE(std::filesystem::exists(bbs.home / "NEW"));
}
