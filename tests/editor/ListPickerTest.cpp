/*
 * Checks the scrolling list window by itself, then ChooseBoard and ChoosePath, which use it to
 * edit the data text of a menu entry. Keys, mouse events and screen checks are queued before the
 * call; the checks run while the list is open, so the key that closes it has to come last. A pick
 * gives the item's code and any text typed instead. The two choosers take their starting item from
 * the data and write the choice back into it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "editor/BoardPathPickers.h"
#include "editor/ListPicker.h"
#include "kit/Kit.h"
#include "support/BareApp.h"
#include "support/KeyScript.h"
#include "support/ScriptedConsole.h"

using namespace kestrel;
using testing_support::ScriptKeys;

namespace {

struct Picker : testing_support::BareApp {
  explicit Picker(bool mouse = false) : BareApp(mouse) {}
  uint8_t Attr(int col, int row) { return Screen().Get(col, row).attr; }
  // The item texts shown on the ten list lines, and which one is current.
  std::string Line(int line) { return Text(21, 7 + line, 8); }
  // The list lines are screen rows 8 to 17; 0 means that none of them is highlighted.
  int CurrentLine() {
    for (int line = 1; line <= 10; ++line)
      if (Attr(21, 7 + line) == 0x70) return line;
    return 0;
  }
};

// Items "Item 1" ... "Item n", each with its number as code.
PickList Numbered(int count) {
  // Items are counted from 1, so item i sits at index i.
  PickList list;
  list.count = count;
  for (int i = 1; i <= count; ++i) list.items[i] = {"Item " + std::to_string(i), static_cast<uint8_t>(i)};
  return list;
}

}  // namespace

TEST(ListPicker, WindowGeometryAndColours) {
  Picker p;
  PickList list = Numbered(3);
  p.console.Then([&] {
    EXPECT_EQ(p.Text(18, 7, 1), "┌");
    EXPECT_EQ(p.Text(62, 18, 1), "┘");
    EXPECT_EQ(p.Attr(18, 7), 0x70);
    EXPECT_NE(p.Text(18, 7, 45).find(" Choose Board "), std::string::npos);
    // The frame runs from column 18 to 62, 45 wide around 40 columns of text. "Item 1" has 6
    // characters, so 34 blanks fill the line.
    EXPECT_EQ(p.Text(21, 8, 40), "Item 1" + std::string(34, ' '));
    EXPECT_EQ(p.Attr(21, 8), 0x0F);
    EXPECT_EQ(p.Attr(60, 9), 0x70);  // the current item, padded to the width
    EXPECT_EQ(p.Attr(19, 12), 0x0F);  // the list area is cleared white on black
  });
  p.console.Enter();
  PickResult result = ListPicker(*p.kit, list, "Choose Board", 2, 40, 10);
  EXPECT_EQ(result.code, 2);
  EXPECT_EQ(result.typed, "");
  EXPECT_NE(p.Text(18, 7, 1), "┌");  // closed
}

TEST(ListPicker, KeysAndPageLimits) {
  struct Case {
    const char* name;
    int initial;
    const char* keys;  // the picker is left with Enter after them
    int code;
    int topShown;      // the item on the first list line at the end
  };
  const Case cases[] = {
      {"the initial item on the fourth line", 12, "", 12, 9},
      {"an initial item beyond the list is item 1", 30, "", 1, 1},
      {"Down on the last line scrolls one item", 1, "<D><D><D><D><D><D><D><D><D><D>", 11, 2},
      {"Up and Left, Down and Right", 5, "<U><L><R><R><R>", 6, 2},
      {"Up on item 1 stays", 1, "<U>", 1, 1},
      {"PgDn moves by a page", 1, "<PGDN>", 11, 11},
      {"PgDn stops at the last page", 1, "<PGDN><PGDN>", 16, 16},
      {"PgDn on the last page moves nothing", 1, "<PGDN><PGDN><PGDN>", 16, 16},
      {"PgUp moves back by a page", 25, "<PGUP>", 15, 12},
      {"PgUp stops at the top", 5, "<PGUP>", 4, 1},
      {"PgUp at the top moves nothing", 2, "<PGUP>", 2, 1},
      {"End", 1, "<E>", 25, 16},
      {"Home", 20, "<H>", 1, 1},
      {"Space and other keys are ignored", 3, " [<F1>", 3, 1},
  };
  for (const Case& c : cases) {
    Picker p;
    PickList list = Numbered(25);
    ScriptKeys(p.console, c.keys);
    // Queued before the Enter, since the list lines can be read only while the window is open.
    p.console.Then([&] {
      EXPECT_EQ(p.Line(1), ("Item " + std::to_string(c.topShown) + "  ").substr(0, 8)) << c.name;
    });
    p.console.Enter();
    EXPECT_EQ(ListPicker(*p.kit, list, "Choose Path", c.initial, 40, 10).code, c.code) << c.name;
  }
}

TEST(ListPicker, AltAndALetterFindsTheNextItemByItsFirstLetter) {
  struct Case {
    const char* keys;
    int code;
  };
  PickList list;
  const char* texts[] = {"Apple", "banana", "Avocado", "Cherry", "apricot"};
  list.count = 5;
  for (int i = 1; i <= 5; ++i) list.items[i] = {texts[i - 1], static_cast<uint8_t>(i)};
  // The search starts after the current item, wraps round and ignores case: from Apple, Alt-A
  // finds 3, then 5, then 1 again. A sole match stays current, and a letter without a match moves
  // nothing.
  for (Case c : {Case{"<ALT-A>", 3}, {"<ALT-A><ALT-A>", 5}, {"<ALT-A><ALT-A><ALT-A>", 1}, {"<ALT-B>", 2},
                 {"<ALT-B><ALT-B>", 2}, {"<ALT-Z>", 1}}) {
    Picker p;
    ScriptKeys(p.console, c.keys);
    p.console.Enter();
    EXPECT_EQ(ListPicker(*p.kit, list, "T", 1, 40, 10).code, c.code) << c.keys;
  }
  // Found below the page, the item comes up as the last line.
  Picker p;
  PickList many = Numbered(25);
  many.items[20].text = "Zebra";
  ScriptKeys(p.console, "<ALT-Z>");
  p.console.Then([&] {
    // Ten lines ending with item 20 begin at 20 - 9 = 11.
    EXPECT_EQ(p.Line(1), "Item 11 ");
    EXPECT_EQ(p.CurrentLine(), 10);
  });
  p.console.Enter();
  EXPECT_EQ(ListPicker(*p.kit, many, "T", 1, 40, 10).code, 20);
}

TEST(ListPicker, EscCancelsAndATypedTextEndsIt) {
  PickList list = Numbered(5);
  {
    Picker p;
    p.console.Esc();
    EXPECT_EQ(ListPicker(*p.kit, list, "T", 2, 40, 10).code, PickCancelled);
  }
  {
    Picker p;
    // A letter opens the box with itself as the first character, in upper case.
    p.console.Type("c").Then([&] {
      EXPECT_EQ(p.Text(17, 12, 1), "╔");
      EXPECT_EQ(p.Attr(20, 13), 0x70);
      EXPECT_EQ(p.Text(20, 13, 3), "C  ");
    });
    p.console.Type(":\\x\r");
    // Both parts come back: the text, and the code of the item that was current when typing began.
    // A text that is not empty marks a typed answer.
    PickResult result = ListPicker(*p.kit, list, "T", 2, 40, 10);
    EXPECT_EQ(result.code, 2);  // the item current at the time
    EXPECT_EQ(result.typed, "C:\\x");
  }
  {
    // Esc in the box and an emptied box go back to the list.
    Picker p;
    // Esc closes the first box. The second is emptied by the backspace, so its Enter does not end
    // the list; Down then moves from item 2 to 3 and the last Enter picks it.
    ScriptKeys(p.console, "a<ESC>b<BS><CR><D><CR>");
    PickResult result = ListPicker(*p.kit, list, "T", 2, 40, 10);
    EXPECT_EQ(result.code, 3);
    EXPECT_EQ(result.typed, "");
  }
}

TEST(ListPicker, TheMouseSelectsByPointingAndScrollsOnTheFrame) {
  Picker p(true);
  PickList list = Numbered(25);
  p.console.MouseMove(30, 10).Then([&] { EXPECT_EQ(p.CurrentLine(), 3); });
  // Onto the bottom frame line: one item down, the pointer back on the last line.
  p.console.MouseMove(30, 18).Then([&] {
    EXPECT_EQ(p.Line(1), "Item 2  ");
    // The pointer is put back inside the list, so it can be moved onto the frame again for the
    // next step.
    EXPECT_EQ(p.kit->mouse.Row(), 17);
    EXPECT_EQ(p.CurrentLine(), 10);
  });
  // Far up: the pointer stays confined and lands on the top frame line.
  p.console.MouseMove(1, 1).Then([&] {
    EXPECT_EQ(p.kit->mouse.Column(), 19);
    EXPECT_EQ(p.Line(1), "Item 1  ");
    EXPECT_EQ(p.kit->mouse.Row(), 8);
    EXPECT_EQ(p.CurrentLine(), 1);
  });
  p.console.Click(40, 12);
  EXPECT_EQ(ListPicker(*p.kit, list, "T", 1, 40, 10).code, 5);
  // The pointer is confined to the window only while the list is open; afterwards it has the whole
  // screen again.
  EXPECT_EQ(p.kit->mouse.Confinement(), kit::WholeScreen);

  // The right button cancels wherever it is clicked, here on the same line that the left one
  // picked.
  p.console.Click(40, 12, kit::MouseButton::Right);
  EXPECT_EQ(ListPicker(*p.kit, list, "T", 1, 40, 10).code, PickCancelled);
}

namespace {

// The board numbers have gaps and differ from the positions in the list, so a mix-up of position
// and number would show in the results.
BoardList DemoBoards() {
  BoardList boards;
  const Board items[] = {{"Combined", 0}, {"/M (variable)", 254}, {"General Chat", 1}, {"Programming", 5},
                         {"Hardware Help", 7}, {"Trading Post", 12}};
  boards.count = 6;
  for (int i = 1; i <= 6; ++i) boards.entries[i] = items[i - 1];
  return boards;
}

// The first two entries are fixed choices and not areas. Counting up while adding keeps the list
// without a hole when area 1 is left out.
FileAreaList DemoAreas(bool withArea1 = true) {
  FileAreaList areas;
  areas.entries[1] = {"Other", 253};
  areas.entries[2] = {"/F (variable)", 254};
  areas.count = 2;
  if (withArea1) areas.entries[++areas.count] = {"C:\\RA\\FILES\\UPLOADS", 1};
  areas.entries[++areas.count] = {"C:\\RA\\FILES\\UTILS", 2};
  areas.entries[++areas.count] = {"C:\\RA\\FILES\\QWK", 9};
  return areas;
}

}  // namespace

TEST(ChooseBoard, DesignationsAndTheirSuffixes) {
  struct Case {
    const char* data;
    const char* keys;  // Enter on the preselected item, or moves first
    const char* result;
  };
  // Only the designation at the front is exchanged, while what follows it stays. "/m" is
  // recognised in lower case and written back as "/M". From board 12, Up reaches Hardware Help and
  // gives 7, and Home gives board 0. A typed text takes the place of the designation in the same
  // way.
  const Case cases[] = {
      {"/M", "<CR>", "/M"},
      {"/mabc", "<CR>", "/Mabc"},
      {"/Mabc", "<D><D><CR>", "5abc"},  // from /M down to Programming
      {"12 /X", "<CR>", "12 /X"},
      {"12 /X", "<U><CR>", "7 /X"},
      {"12 /X", "<H><CR>", "0 /X"},
      {"", "<CR>", "0"},
      {"7", "<CR>", "7"},
      {"99 A", "<CR>", "0 A"},  // no such board: item 1
      {"12 /X", "xyz<CR>", "Xyz /X"},
  };
  for (const Case& c : cases) {
    testing_support::ScriptedConsole console;
    kit::Kit kit(console);
    ScriptKeys(console, c.keys);
    std::string data = c.data;
    EXPECT_TRUE(ChooseBoard(kit, DemoBoards(), data)) << c.data << " " << c.keys;
    EXPECT_EQ(data, c.result) << c.data << " " << c.keys;
  }
  testing_support::ScriptedConsole console;
  kit::Kit kit(console);
  std::string data = "12 /X";
  console.Esc();
  // False tells the caller that the list was cancelled, and the data is left as it was.
  EXPECT_FALSE(ChooseBoard(kit, DemoBoards(), data));
  EXPECT_EQ(data, "12 /X");
}

TEST(ChooseBoard, TheResultIsCutAt80Characters) {
  testing_support::ScriptedConsole console;
  kit::Kit kit(console);
  std::string data = "7" + std::string(79, 'S');
  ScriptKeys(console, "<D><CR>");  // Trading Post: two digits
  EXPECT_TRUE(ChooseBoard(kit, DemoBoards(), data));
  // One digit becomes two, so 2 + 79 = 81 characters would result and the last S is dropped.
  EXPECT_EQ(data, "12" + std::string(78, 'S'));
}

TEST(ChoosePath, AreasVariableOtherAndTypedPaths) {
  struct Case {
    const char* data;
    bool withArea1;
    const char* keys;
    const char* result;
  };
  // A path is compared without case and becomes the number of its area. The data 0 and 201 both
  // start on area 1 if the list has it. Data that matches no area starts on "Other", which leaves
  // the text as it is, so Enter alone does no harm to a path like D:\ANY.
  const Case cases[] = {
      {"/F", true, "<CR>", "/F"},
      {"c:\\ra\\files\\utils", true, "<CR>", "2"},
      {"9", true, "<CR>", "9"},
      {"0", true, "<CR>", "1"},
      {"201", true, "<CR>", "1"},
      {"0", false, "<CR>", "0"},    // no area 1: item 1, "Other", keeps the data
      {"3", true, "<CR>", "3"},     // no area 3: likewise
      {"D:\\ANY", true, "<CR>", "D:\\ANY"},
      {"9", true, "<H><CR>", "9"},  // "Other" chosen: unchanged
      {"2", true, "d:\\x<CR>", "D:\\x"},
  };
  for (const Case& c : cases) {
    testing_support::ScriptedConsole console;
    kit::Kit kit(console);
    ScriptKeys(console, c.keys);
    std::string data = c.data;
    // True means that the list was not cancelled, even where "Other" leaves the data unchanged.
    EXPECT_TRUE(ChoosePath(kit, DemoAreas(c.withArea1), data)) << c.data << " " << c.keys;
    EXPECT_EQ(data, c.result) << c.data << " " << c.keys;
  }
}
