/*
 * Runs the file selector from scripted keys and mouse events over a temporary directory tree
 * mapped as DOS drives. A test fills the tree, then calls Run, which queues the script and blocks
 * until the selector returns a choice or nothing. Each <CHECK> in a script calls the test's
 * callback at that point, while the list or a window over it is still on the screen; results,
 * restored cells and files on disk are examined afterwards. The page helpers rely on a fixed
 * layout of nine rows of four cells, 15 columns each, starting at column 11, row 11.
 */
#include "ui/FileSelector.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "dos/Drives.h"
#include "dos/File.h"
#include "dos/TempTree.h"
#include "kit/Cp437.h"
#include "kit/Kit.h"
#include "menu/MenuRecord.h"
#include "support/KeyScript.h"
#include "support/ScreenChecks.h"
#include "support/ScriptedConsole.h"

using namespace kestrel;
using testing_support::ScriptedConsole;
using testing_support::ScriptKeys;
using testing_support::TempTree;
namespace fs = std::filesystem;

namespace {

// Highlighted() finds the current name by this attribute alone, so it has to match the colour the
// selector uses.
constexpr uint8_t HighlightAttr = 0x78;

// A selector over a temporary drive C: whose MENUS directory is current.
struct Rig {
  TempTree tree;
  // Declared before kit, which is built on it, so that it is destroyed after it.
  ScriptedConsole console;
  dos::Drives drives;
  std::unique_ptr<kit::Kit> kit;

  explicit Rig(bool mouse = false) {
    // Set before the Kit is constructed, so the Kit meets a console that already has its mouse or
    // lacks it.
    console.mouse = mouse;
    kit = std::make_unique<kit::Kit>(console);
    tree.Dir("MENUS");
    drives.Map('C', tree.Root());
    EXPECT_EQ(drives.ChangeDirectory("C:\\MENUS"), dos::Ok);
  }
  fs::path Menus(std::string_view name = "") const { return tree / "MENUS" / name; }
  // The directory is relative to the root of the tree, not to the current DOS directory. The
  // content is a dummy; the selector tests that use it look at names.
  void Files(const std::vector<std::string>& names, std::string_view dir = "MENUS") const {
    for (const std::string& name : names) tree.File(std::string(dir) + "/" + name, "x");
  }
  // At a drive's root nothing but the files is listed, not even ..\ .
  void FilesOnDriveD(const std::vector<std::string>& names) {
    Files(names, "D");
    drives.Map('D', tree / "D");
  }

  // The defaults list menus in C:\MENUS. With an empty record the selector has nothing to write,
  // so an unknown typed name is not created.
  std::optional<FileSelection> Run(std::string_view keys, std::function<void()> check = {},
                                   std::string_view request = "*.MNU", bool menuMode = true,
                                   std::span<const uint8_t> record = {}) {
    ScriptKeys(console, keys, check);
    return FileSelector(*kit, drives, request, menuMode, record);
  }

  // The length counts screen cells. The UTF-8 result can have more bytes than that, since a frame
  // character takes three.
  std::string Text(int col, int row, int length) const {
    return kit::Cp437ToUtf8(kit->screen.Text(col, row, length));
  }
  // The 36 cells of the page, left to right and top to bottom, without
  // their padding.
  std::vector<std::string> Cells() const {
    std::vector<std::string> cells;
    // Rows 11 to 19 and columns 11, 26, 41 and 56 give the 36 cells in list order.
    for (int row = 11; row <= 19; ++row)
      for (int col = 11; col < 71; col += 15) {
        std::string text = Text(col, row, 15);
        // For a blank cell find_last_not_of gives npos, and npos + 1 wraps to 0, so the cell
        // becomes an empty string.
        cells.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
      }
    return cells;
  }
  // What the highlighted cells show.
  std::vector<std::string> Highlighted() const {
    std::vector<std::string> shown;
    std::vector<std::string> cells = Cells();
    // The first column of a cell stands for the whole cell: i = 5 looks at column 26, row 12. A
    // result with one entry therefore also shows that no second cell is highlighted.
    for (int i = 0; i < 36; ++i)
      if (kit->screen.Get(11 + 15 * (i % 4), 11 + i / 4).attr == HighlightAttr) shown.push_back(cells[i]);
    return shown;
  }
  bool Shows(const std::string& text) const { return testing_support::ScreenHas(kit->screen, text); }
};

// A01 A02 A03 A04 B05 ... J40: sorted in this order, four to a letter.
std::vector<std::string> LetteredMenus(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    // Integer division puts four numbers on a letter: 4 gives 3 / 4 = 0, an A, and 5 gives 1, a B.
    // The leading zero below keeps numbers under 10 two digits wide.
    std::string letter(1, static_cast<char>('A' + (i - 1) / 4));
    names.push_back(letter + (i < 10 ? "0" : "") + std::to_string(i) + ".MNU");
  }
  return names;
}
// The cell text of name i, without its extension: Lettered(5) is B05. i must be at least 1,
// because back() needs a list that is not empty.
std::string Lettered(int i) { return LetteredMenus(i).back().substr(0, 3); }

// A menu header in its encoded form, as the selector is given it for a new menu. The tests compare
// the created file with these bytes or check its size, 167.
std::vector<uint8_t> HeaderRecord() {
  MenuHeader header;
  header.prompt = "Select : ";
  header.promptForeground = 14;
  auto record = EncodeHeader(header);
  return {record.begin(), record.end()};
}

}  // namespace

TEST(FileSelector, WindowCellsAndColours) {
  Rig t;
  // Two names more than the 36 of a page, so the last cell shows I36 and the J names stay below.
  t.Files(LetteredMenus(38));
  // Row 15 runs through the window, so the dots outside and under it must come back for the final
  // comparison to hold.
  t.kit->screen.FastWrite(1, 15, std::string(80, '.'), 0x07);
  kit::Screen before = t.kit->screen;
  auto result = t.Run("<CHECK><ESC>", [&] {
    const kit::Screen& s = t.kit->screen;
    EXPECT_EQ(t.Text(10, 10, 1), "┌");
    EXPECT_EQ(t.Text(72, 10, 1), "┐");
    EXPECT_EQ(t.Text(10, 20, 1), "└");
    EXPECT_EQ(t.Text(72, 20, 1), "┘");
    EXPECT_EQ(t.Text(10, 15, 1), "│");
    EXPECT_NE(t.Text(11, 10, 61).find(" C:\\MENUS\\*.MNU "), std::string::npos);
    EXPECT_EQ(s.Get(10, 10).attr, 0x7E);
    EXPECT_EQ(s.Get(72, 15).attr, 0x7E);
    // Menu mode drops the extension, and the cell is padded to its 15 columns.
    EXPECT_EQ(t.Text(11, 11, 15), "A01            ");
    EXPECT_EQ(t.Text(26, 11, 3), "A02");
    EXPECT_EQ(t.Text(11, 12, 3), "B05");
    EXPECT_EQ(t.Text(56, 19, 3), "I36");
    // name 1 highlighted over 14 columns, the 15th keeps the list colour
    EXPECT_EQ(s.Get(11, 11).attr, HighlightAttr);
    EXPECT_EQ(s.Get(24, 11).attr, HighlightAttr);
    EXPECT_EQ(s.Get(25, 11).attr, 0x5E);
    EXPECT_EQ(s.Get(26, 11).attr, 0x5E);
    // Four cells of 15 end at column 70. Column 71 is the one left before the frame at 72 and has
    // the list colour.
    EXPECT_EQ(s.Get(71, 19).attr, 0x5E);
    EXPECT_EQ(s.GetCursorShape(), kit::CursorShape::Hidden);
  });
  EXPECT_FALSE(result);
  EXPECT_EQ(t.kit->screen.Cells(), before.Cells());
  EXPECT_EQ(t.kit->screen.GetCursorShape(), kit::CursorShape::Normal);
}

TEST(FileSelector, KeysMoveTheHighlightAndThePage) {
  struct Case {
    int names;
    std::string keys;
    int current;
    int top;  // the name in the top-left cell
  };
  // Eight steps down lead from the first row of a page to its ninth and last, from name 1 to 33,
  // so one more step has to scroll. Up9 does the reverse from the last row: 38 - 9 * 4 = 2.
  const std::string Down8 = "<D><D><D><D><D><D><D><D>";
  const std::string Up9 = "<U><U><U><U><U><U><U><U><U>";
  // Page Down adds 36 to the current name and to the top one. From 4 among 38 names that would be
  // 40, so both go back a row, to 36 with 33 on top. Alt with a letter takes the next name with
  // that initial after the current one and starts again from the front: from J40, five times Alt-J
  // gives 37, 38, 39, 40 and 37. A letter without names leaves the highlight where it is.
  const Case cases[] = {
      {38, "", 1, 1},
      {38, "<R>", 2, 1},
      {38, "<L>", 1, 1},
      {38, "<D>", 5, 1},
      {38, "<U>", 1, 1},
      {38, "<E>", 38, 5},
      {38, "<E><H>", 1, 1},
      {38, "<R>" + Down8 + "<D>", 38, 5},       // 34 < 38 - 3: down and scroll
      {38, "<R><R>" + Down8 + "<D>", 35, 1},    // 35: nothing below
      {38, Down8 + "<R><R><R><R>", 37, 5},      // Right off the page scrolls a row
      {38, "<E>" + Up9, 2, 1},                  // Up off the page scrolls back
      {38, "<PGDN>", 37, 37},
      {38, "<R><R><R><PGDN>", 36, 33},                     // a short last page is pulled back
      {38, "<PGDN><PGUP>", 1, 1},
      {38, "<R><R><D><PGUP>", 3, 1},                       // at the top: first row of the column
      {38, "<ALT-B>", 5, 1},
      {38, "<ALT-A>", 2, 1},
      {38, "<R><R><R><ALT-A>", 1, 1},                      // wraps round to the start
      {38, "<ALT-J>", 37, 5},
      {38, "<ALT-Z>", 1, 1},
      {40, "<E>", 40, 5},
      {40, "<PGDN>", 37, 37},
      {40, "<R><R><R><PGDN>", 40, 37},
      {40, "<PGDN><PGDN>", 37, 37},
      {40, "<PGDN><PGUP><PGUP>", 1, 1},
      {40, "<E><ALT-A>", 1, 1},
      {40, "<E><ALT-J>", 37, 5},
      {40, "<E><ALT-J><ALT-J><ALT-J><ALT-J><ALT-J>", 37, 5},
      {36, Down8 + "<D>", 33, 1},
      {36, "<E><R>", 36, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.names) + " names, keys " + c.keys);
    Rig t;
    t.FilesOnDriveD(LetteredMenus(c.names));
    t.Run(c.keys + "<CHECK><ESC>", [&] {
      EXPECT_EQ(t.Highlighted(), std::vector<std::string>{Lettered(c.current)});
      // every cell of the page shows its name, the rest is blank
      std::vector<std::string> cells = t.Cells();
      // With 38 names and 37 on top, two cells show J37 and J38 and the other 34 must be blank.
      for (int i = 0; i < 36; ++i)
        EXPECT_EQ(cells[i], c.top + i <= c.names ? Lettered(c.top + i) : "") << "cell " << i + 1;
    }, "D:*.MNU");
  }
}

TEST(FileSelector, ThePointerSelectsAndItsFrameRowsScroll) {
  struct Case {
    const char* moves;
    int current;
    int top;
  };
  // A position maps to a cell by (column - 11) / 15 and row - 11: 26, 12 is the second cell of the
  // second row, name 6. On the frame row below, column 40 also lies in the second column, so the
  // highlight goes from 34 to 38 as the page scrolls.
  const Case cases[] = {
      {"", 1, 1},                                 // the pointer starts above the cells
      {"<MOVE 26 12>", 6, 1},
      {"<MOVE 70 19>", 36, 1},
      {"<MOVE 75 19>", 36, 1},                    // kept inside the list
      {"<MOVE 40 20>", 38, 5},                    // the frame row below scrolls one row
      {"<MOVE 11 20><MOVE 11 10>", 1, 1},         // and the one above back
      {"<MOVE 11 20><MOVE 12 20>", 37, 5},        // one row per move, not beyond the end
      {"<MOVE 30 15><D><MOVE 30 15>", 22, 1},     // a pointer that stays put does not count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves);
    Rig t(true);
    t.FilesOnDriveD(LetteredMenus(38));
    t.Run(std::string(c.moves) + "<CHECK><ESC>", [&] {
      EXPECT_EQ(t.Highlighted(), std::vector<std::string>{Lettered(c.current)});
      EXPECT_EQ(t.Cells()[0], Lettered(c.top));
    }, "D:*.MNU");
    // The selector keeps the pointer inside the list while it runs and must give the whole screen
    // back when it ends.
    EXPECT_EQ(t.kit->mouse.Confinement(), kit::WholeScreen);
  }
}

TEST(FileSelector, ButtonsChooseAndCancel) {
  Rig t(true);
  t.Files({"TOP.MNU", "FILES.MNU"});
  t.tree.Dir("MENUS/SUB");
  t.Files({"DEEP.MNU"}, "MENUS/SUB");
  auto chosen = t.Run("<CLICK 26 11>");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "TOP");
  // A choice from the current directory comes without a path. After a subdirectory is entered, the
  // name and path are given in full.
  EXPECT_EQ(chosen->path, "TOP.MNU");

  // SUB\ follows FILES, TOP and ..\; in it DEEP comes first.
  chosen = t.Run("<CLICK 56 11><CLICK 11 11>");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "C:\\MENUS\\SUB\\DEEP");

  EXPECT_FALSE(t.Run("<RCLICK 26 11>"));
  // The selector ended on the press; its release goes to whatever reads next.
  t.console.DropTrailingReleases();
}

TEST(FileSelector, SubDirectoriesFollowTheFilesAndCanBeEnteredAndLeft) {
  Rig t;
  // NOTES.TXT does not fit the mask. The names with a leading dot, here and in .git below, are
  // left out although .HIDDEN.MNU does fit it.
  t.Files({"TOP.MNU", "FILES.MNU", "NOTES.TXT", ".HIDDEN.MNU"}, "MENUS/SUB");
  t.tree.Dir("MENUS/SUB/MSG");
  t.tree.Dir("MENUS/SUB/.git");
  t.Files({"M.MNU"}, "MENUS/SUB/MSG");
  std::vector<std::vector<std::string>> pages;
  std::vector<std::string> titles;
  auto look = [&] {
    std::vector<std::string> cells = t.Cells();
    // One cell more than the four names, to show that the list ends there.
    pages.emplace_back(cells.begin(), cells.begin() + 5);
    titles.push_back(t.Text(11, 10, 61));
  };
  // Into MSG\, back through ..\, then TOP.
  auto chosen = t.Run("<CHECK><R><R><R><CR><CHECK><R><CR><CHECK><R><CR>", look, "SUB\\*.MNU");
  ASSERT_EQ(pages.size(), 3u);
  const std::vector<std::string> sub{"FILES", "TOP", "..\\", "MSG\\", ""};
  EXPECT_EQ(pages[0], sub);
  EXPECT_EQ(pages[1], (std::vector<std::string>{"M", "..\\", "", "", ""}));
  EXPECT_EQ(pages[2], sub);
  EXPECT_NE(titles[0].find(" C:\\MENUS\\SUB\\*.MNU "), std::string::npos);
  EXPECT_NE(titles[1].find(" C:\\MENUS\\SUB\\MSG\\*.MNU "), std::string::npos);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "C:\\MENUS\\SUB\\TOP");
  EXPECT_EQ(chosen->path, "C:\\MENUS\\SUB\\TOP.MNU");
  // Browsing works on the selector's own path; the current directory of the drive stays as it was.
  EXPECT_EQ(t.drives.CurrentDirectory(), "C:\\MENUS");
}

TEST(FileSelector, ADriveRootHasNoParentAndItsNamesCarryTheRoot) {
  Rig t;
  t.tree.File("TOP.MNU", "x");
  ASSERT_EQ(t.drives.ChangeDirectory("C:\\"), dos::Ok);
  std::vector<std::string> cells;
  auto chosen = t.Run("<CHECK><CR>", [&] { cells = t.Cells(); });
  EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 3),
            (std::vector<std::string>{"TOP", "MENUS\\", ""}));
  ASSERT_TRUE(chosen);
  // In a root the choice is given in full even though the request named no directory, unlike
  // TOP.MNU chosen in C:\MENUS.
  EXPECT_EQ(chosen->name, "C:\\TOP");
  EXPECT_EQ(chosen->path, "C:\\TOP.MNU");

  // A drive letter alone names that drive's root.
  ASSERT_EQ(t.drives.ChangeDirectory("C:\\MENUS"), dos::Ok);
  chosen = t.Run("<CR>", {}, "C:*.MNU");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "C:\\TOP");
}

TEST(FileSelector, HostNamesAreListedInCapitalsAndGivenBackAsTheyAre) {
  struct Case {
    std::vector<std::string> files;
    bool menuMode;
    std::string mask;
    // Each of the three lists has one entry per file, and the same index means the same file.
    std::vector<std::string> cells;  // in the order listed
    std::vector<std::string> names, paths;
  };
  // A cell has room for 14 characters: EXACTLY14CHARS just fits, and a longer name keeps 13 and a
  // ~. Names that differ only in case are shown as the host spells them, with the extension where
  // the stem is not enough, and only the path tells them apart in the result. The returned name
  // raises ASCII letters alone, so über.asc is shown as ÜBER.ASC but returned as üBER.ASC.
  const Case cases[] = {
      {{"cherry.MNU", "Banana.mnu", "apple.mnu"}, true, "*.MNU",
       {"APPLE", "BANANA", "CHERRY"}, {"APPLE", "BANANA", "CHERRY"},
       {"apple.mnu", "Banana.mnu", "cherry.MNU"}},
      {{"VeryLongMenuName.mnu", "Exactly14Chars.mnu"}, true, "*.MNU",
       {"EXACTLY14CHARS", "VERYLONGMENUN~"}, {"EXACTLY14CHARS", "VERYLONGMENUNAME"},
       {"Exactly14Chars.mnu", "VeryLongMenuName.mnu"}},
      {{"top.old.mnu", "top.mnu"}, true, "*.MNU", {"TOP", "TOP.OLD"}, {"TOP", "TOP.OLD"},
       {"top.mnu", "top.old.mnu"}},
      {{"Top.mnu", "TOP.mnu", "TOP.MNU", "Other.mnu"}, true, "*.MNU",
       {"OTHER", "TOP.MNU", "TOP.mnu", "Top"}, {"OTHER", "TOP", "TOP", "TOP"},
       {"Other.mnu", "TOP.MNU", "TOP.mnu", "Top.mnu"}},
      {{"ReadMe.asc", "readme.ASC", "LongerTextName.ans"}, false, "*.A??",
       {"LONGERTEXTNAM~", "ReadMe.asc", "readme.ASC"}, {"LONGERTEXTNAME.ANS", "README.ASC", "README.ASC"},
       {"LongerTextName.ans", "ReadMe.asc", "readme.ASC"}},
      // Host names are UTF-8: shown as their code page 437 glyphs, '?'
      // where there is none (and for a byte that is not UTF-8).
      {{"über.asc", "日本.ans", "bad\xFF.asc"}, false, "*.A??",
       {"BAD?.ASC", "ÜBER.ASC", "??.ANS"}, {"BAD\xFF.ASC", "üBER.ASC", "日本.ANS"},
       {"bad\xFF.asc", "über.asc", "日本.ans"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells.front());
    // Chooses each file in turn, with a new tree and i steps right, so that the path is checked
    // for every entry.
    for (size_t i = 0; i < c.names.size(); ++i) {
      Rig t;
      t.Files(c.files);
      std::vector<std::string> cells;
      std::string keys = "<CHECK>";
      for (size_t step = 0; step < i; ++step) keys += "<R>";
      auto chosen = t.Run(keys + "<CR>", [&] { cells = t.Cells(); }, c.mask, c.menuMode);
      EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + c.cells.size()), c.cells);
      ASSERT_TRUE(chosen);
      EXPECT_EQ(chosen->name, c.names[i]);
      EXPECT_EQ(chosen->path, c.paths[i]);
      EXPECT_TRUE(dos::FileExists(t.drives, chosen->path)) << chosen->path;  // what was chosen opens
    }
  }
}

TEST(FileSelector, ALongDirectoryNameKeepsItsBackslash) {
  Rig t;
  t.tree.Dir("MENUS/AVeryLongDirectoryName");
  t.Files({"IN.MNU"}, "MENUS/AVeryLongDirectoryName");
  std::vector<std::string> cells;
  auto chosen = t.Run("<CHECK><R><CR><CR>", [&] { cells = t.Cells(); });
  EXPECT_EQ(cells[1], "AVERYLONGDIR~\\");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "C:\\MENUS\\AVERYLONGDIRECTORYNAME\\IN");
  // The path keeps the host's spelling of the directory too, while the name has it in capitals.
  EXPECT_EQ(chosen->path, "C:\\MENUS\\AVeryLongDirectoryName\\IN.MNU");
}

TEST(FileSelector, ATitleTooLongForTheFrameKeepsItsEnd) {
  Rig t;
  std::string deep = "MENUS/AREA-NUMBER-ONE/AREA-NUMBER-TWO/AREA-NUMBER-THREE/LAST";
  t.tree.Dir(deep);
  std::string top;
  // The full title has 69 characters and the frame has 61 columns between its corners. The request
  // mixes slashes and backslashes; the title must show backslashes.
  t.Run("<CHECK><ESC>", [&] { top = t.Text(10, 10, 63); }, "C:\\" + deep + "\\*.MNU");
  // rfind with position 0 tests whether the row starts with this text.
  EXPECT_EQ(top.rfind("┌ ...", 0), 0u) << top;
  EXPECT_NE(top.find("\\AREA-NUMBER-THREE\\LAST\\*.MNU ┐"), std::string::npos) << top;
}

TEST(FileSelector, TypedNames) {
  struct Case {
    std::vector<std::string> files;
    bool menuMode;
    const char* keys;
    std::optional<std::string> name, path;
  };
  // The fourth case types characters that the list ignores, so the single Esc still reaches the
  // list and ends it. Where a name window was opened, one Esc or an emptied name closes that
  // window, and a second Esc is needed to leave the list.
  const Case cases[] = {
      {{"TOP.MNU"}, true, "top<CR>", "TOP", "TOP.MNU"},
      {{"Top.mnu"}, true, "top<CR>", "TOP", "Top.mnu"},
      {{"TOP.MNU"}, true, "TOP.OLD<CR>", "TOP", "TOP.MNU"},     // the extension is replaced
      {{"TOP.MNU"}, true, "<BS><TAB>.\\:\"/[]|<>+=;,<ESC>", {}, {}},  // none of these starts a name
      {{"TOP.MNU"}, true, "t<ESC><ESC>", {}, {}},               // Esc in the name goes back to the list
      {{"TOP.MNU"}, true, "t<BS><CR><ESC>", {}, {}},            // so does an emptied name
      {{"TOP.MNU"}, true, "NEW<CR><ESC>", {}, {}},              // without a record nothing is created
      {{"ReadMe.asc"}, false, "readme.asc<CR>", "README.ASC", "ReadMe.asc"},
      {{"ReadMe.asc"}, false, "other.asc<CR><ESC>", {}, {}},    // text mode: back to the list
      {{"ReadMe.asc"}, false, "sub\\x.asc<CR><ESC>", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig t;
    t.Files(c.files);
    auto chosen = t.Run(c.keys, {}, c.menuMode ? "*.MNU" : "*.A??", c.menuMode);
    // The whole script must have been read. Without this, a selector that ended too early would
    // pass the cases that expect no choice.
    EXPECT_TRUE(t.console.Done());
    ASSERT_EQ(chosen.has_value(), c.name.has_value());
    if (!chosen) continue;
    EXPECT_EQ(chosen->name, *c.name);
    EXPECT_EQ(chosen->path, *c.path);
  }
}

TEST(FileSelector, TheNameWindowStartsWithTheTypedCharacter) {
  Rig t;
  t.Files({"TOP.MNU"});
  // The t opens the window and is also its first character, so the check already finds T in the
  // field, and the keys after it complete TOP.
  auto chosen = t.Run("t<CHECK>op<CR>", [&] {
    EXPECT_EQ(t.Text(30, 14, 1), "╔");
    EXPECT_EQ(t.Text(50, 16, 1), "╝");
    EXPECT_EQ(t.Text(32, 15, 2), "T ");
    EXPECT_EQ(t.kit->screen.Get(40, 15).attr, 0x70);
  });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "TOP");
}

TEST(FileSelector, AWildcardOrALeadingSeparatorIsRefused) {
  // The list does not accept a dot as the first character. The third case gets round that by
  // typing N, then Home and the dot, which makes .N.
  for (const char* keys : {"*<CR>", "?X<CR>", "N<H>.<CR>"}) {
    SCOPED_TRACE(keys);
    Rig t;
    // With a record the selector could create a file, so the empty directory at the end shows that
    // the name itself was refused.
    std::vector<uint8_t> record = HeaderRecord();
    bool told = false;
    // The check runs twice: first over the message, then, after the space has dismissed it, over
    // the name window. The two Esc close that window and the list.
    auto chosen = t.Run(std::string(keys) + "<CHECK> <CHECK><ESC><ESC>", [&] {
      if (!told) {
        told = t.Shows("A file name cannot");
        EXPECT_TRUE(told);
      } else {
        EXPECT_EQ(t.Text(30, 14, 1), "╔");  // the name is still open to correct
      }
    }, "*.MNU", true, record);
    EXPECT_FALSE(chosen);
    EXPECT_EQ(std::distance(fs::directory_iterator(t.Menus()), fs::directory_iterator()), 0);
  }
}

TEST(FileSelector, TheCreateQuestionWritesOneHeaderRecord) {
  struct Case {
    const char* answer;
    bool created;
  };
  // A refused question leads back to the list, hence the extra Esc in the last two answers.
  for (const Case& c : {Case{"y", true}, Case{"Y", true}, Case{"n<ESC>", false}, Case{"<ESC><ESC>", false}}) {
    SCOPED_TRACE(c.answer);
    Rig t;
    t.Files({"TOP.MNU"});
    std::vector<uint8_t> record = HeaderRecord();
    bool asked = false;
    auto chosen = t.Run(std::string("abcdefghijklmno<CR><CHECK>") + c.answer,
                        [&] { asked = t.Shows(" Menu does not exist. Create new (Y/N) ? "); }, "*.MNU", true,
                        record);
    EXPECT_TRUE(asked);
    // The fifteen characters keep all of them once ".MNU" is added.
    fs::path file = t.Menus("ABCDEFGHIJKLMNO.MNU");
    ASSERT_EQ(fs::exists(file), c.created);
    EXPECT_EQ(chosen.has_value(), c.created);
    if (!c.created) continue;
    std::string bytes = TempTree::Read(file);
    // The new file holds the record and nothing else.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), record);
    EXPECT_EQ(chosen->name, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(chosen->path, "ABCDEFGHIJKLMNO.MNU");
  }
}

TEST(FileSelector, ANameTypedInAnotherDirectoryIsTakenFromThere) {
  Rig t;
  t.tree.Dir("MENUS/SUB");
  t.Files({"Deep.mnu"}, "MENUS/SUB");
  std::vector<uint8_t> record = HeaderRecord();
  // Deep.mnu exists in SUB, so no question comes and the script needs no y. The path has the
  // spelling found on disk, not the typed one.
  auto chosen = t.Run("<R><CR>deep<CR>", {}, "*.MNU", true, record);  // ..\ and SUB\ are listed
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "C:\\MENUS\\SUB\\DEEP");
  EXPECT_EQ(chosen->path, "C:\\MENUS\\SUB\\Deep.mnu");

  // The earlier call left C:\MENUS current, so the same keys lead into SUB again. A file that is
  // created gets the typed name in capitals.
  chosen = t.Run("<R><CR>fresh<CR>y", {}, "*.MNU", true, record);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->path, "C:\\MENUS\\SUB\\FRESH.MNU");
  EXPECT_TRUE(fs::exists(t.Menus("SUB/FRESH.MNU")));
  EXPECT_FALSE(fs::exists(t.Menus("FRESH.MNU")));
  EXPECT_EQ(t.drives.CurrentDirectory(), "C:\\MENUS");
}

TEST(FileSelector, AFailedCreateIsShownAndTheListGoesOn) {
  Rig t;
  t.Files({"TOP.MNU"});
  std::vector<uint8_t> record = HeaderRecord();
  // A file size limit fails the write as a full disk would.
  struct rlimit old;
  ::getrlimit(RLIMIT_FSIZE, &old);
  // The record's 167 bytes do not fit in 100. Only the soft limit is lowered; the hard one stays,
  // so that the process may raise the limit again.
  struct rlimit small{100, old.rlim_max};
  // Going over the limit also sends SIGXFSZ, which by default ends the process. Ignored, it leaves
  // the write to fail with an error the selector can report.
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &small);
  bool shown = false, listed = false;
  // The first check sees the error, the space dismisses it, and the second check finds the list
  // again, which the Esc ends.
  auto chosen = t.Run("NEW<CR>y<CHECK> <CHECK><ESC>", [&] {
    if (!shown) {
      shown = t.Shows("NEW.MNU: Error Code : 101 (disk write error)");
    } else {
      listed = t.Cells()[0] == "TOP";
    }
  }, "*.MNU", true, record);
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  // The limit and the handler belong to the whole process, so both are put back before anything is
  // judged.
  EXPECT_TRUE(shown);
  EXPECT_TRUE(listed);
  EXPECT_FALSE(chosen);
  // The partly written file must be gone too; TOP.MNU is the one entry left.
  EXPECT_FALSE(fs::exists(t.Menus("NEW.MNU")));
  EXPECT_EQ(std::distance(fs::directory_iterator(t.Menus()), fs::directory_iterator()), 1);
}

TEST(FileSelector, AFailedListingIsShownAndEndsTheSelector) {
  {
    Rig t;
    bool shown = false;
    kit::Screen before = t.kit->screen;
    // The script has no Esc: once the space dismisses the message, the selector must end by
    // itself.
    auto chosen = t.Run("<CHECK> ", [&] { shown = t.Shows("C:\\NOSUCH\\*.MNU: Error Code : 3 (path not found)"); },
                        "C:\\NOSUCH\\*.MNU");
    EXPECT_TRUE(shown);
    EXPECT_FALSE(chosen);
    EXPECT_EQ(t.kit->screen.Cells(), before.Cells());
  }
  {
    // A directory that goes away before it is entered.
    Rig t;
    t.tree.Dir("MENUS/GONE");
    bool shown = false;
    // The first check removes the directory after it was listed. The keys then enter it, and the
    // second check, which finds it gone, looks for the message.
    auto chosen = t.Run("<CHECK><R><CR><CHECK> ", [&] {
      if (fs::exists(t.Menus("GONE")))
        fs::remove(t.Menus("GONE"));
      else
        shown = t.Shows("C:\\MENUS\\GONE\\*.MNU: Error Code : 3 (path not found)");
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(chosen);
    EXPECT_EQ(t.drives.CurrentDirectory(), "C:\\MENUS");
  }
}

TEST(FileSelector, AListOverItsLimitIsRefusedWithAMessage) {
  struct Case {
    int files, directories;
    const char* message;  // nullptr: listed
  };
  const Case cases[] = {
      {285, 0, nullptr},
      {286, 0, "More than 285 files to list"},
      {285, 14, nullptr},  // with ..\ 300 names
      {285, 15, "More than 300 names to list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.files) + " files, " + std::to_string(c.directories) + " directories");
    Rig t;
    for (int i = 1; i <= c.files; ++i) t.tree.File("MENUS/M" + std::to_string(i) + ".MNU", "");
    for (int i = 1; i <= c.directories; ++i) t.tree.Dir("MENUS/D" + std::to_string(i));
    bool told = false, listed = false;
    // The same script serves both outcomes: Esc dismisses the message or leaves the list. The
    // corner at 10, 10 tells whether the list was drawn.
    t.Run("<CHECK><ESC>", [&] {
      told = c.message && t.Shows(c.message);
      listed = t.Text(10, 10, 1) == "┌";
    });
    EXPECT_EQ(told, c.message != nullptr);
    EXPECT_EQ(listed, c.message == nullptr);
  }
}

TEST(FileSelector, AnEmptyListChoosesNothingButTakesATypedName) {
  Rig t;
  t.drives.Map('A', t.tree.Dir("EMPTY"));
  // With nothing to highlight, the movement keys and Enter must do nothing and leave the list open
  // for the check; only Esc ends it.
  auto chosen = t.Run("<CR><D><E><PGDN><PGUP><H><ALT-A><CR><CHECK><ESC>",
                      [&] { EXPECT_TRUE(t.Highlighted().empty()); }, "A:*.MNU");
  EXPECT_FALSE(chosen);
  EXPECT_TRUE(t.console.Done());

  std::vector<uint8_t> record = HeaderRecord();
  chosen = t.Run("new<CR>y", {}, "A:*.MNU", true, record);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "A:\\NEW");
  EXPECT_EQ(chosen->path, "A:\\NEW.MNU");
  // 167 bytes is the size of one encoded header record.
  EXPECT_EQ(TempTree::Read(t.tree / "EMPTY" / "NEW.MNU").size(), 167u);
}
