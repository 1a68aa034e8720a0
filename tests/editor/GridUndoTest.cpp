// Undo and redo in the running program over the demo BBS: edits of every
// kind made in the grid and from the menu bar, undone back to the file as
// loaded and redone to the end, the written bytes compared each way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CurrentMenu.h"
#include "support/BbsApp.h"
#include "support/MenuBytes.h"
#include "menu/MenuText.h"

using namespace kestrel;

namespace {

struct UndoRun : testing_support::BbsApp {
  // The menu in memory written to a file of its own, as Save would write it.
  std::vector<uint8_t> Written(const std::string& name) {
    MenuDocument copy = app->openMenu.Document();
    EXPECT_EQ(WriteMenu(app->drives, MenuFilePath(*app, name), copy, app->openMenu.Text()), 0);
    return ReadBytes(menus / name);
  }
};

// Each edit is one step of the history; the keys start and end in the grid.
struct Edit {
  const char* what;
  const char* keys;
  bool pauseBefore = false;  // the security field drops keys typed ahead
};
const Edit Edits[] = {
    {"data", "<D><D><D><ALT-D>MAIL<CR>"},
    {"hot key", "<ALT-K>q<CR>"},
    {"security", "<ALT-S>"},
    {"", "55<CR>", true},
    {"flags", "<ALT-F>x<CR>"},
    {"erase", "<D><DEL>y"},
    {"insert", "<INS>y<ESC>"},
    {"cut", "<D><ALT-E>"},
    {"paste", "<H><ALT-V>"},
    {"paste a range", "<ALT-M><D><ALT-C><E><ALT-V>"},
    {"data replace", "<ESC>cdMAIL<CR>POST<CR>ny<ESC>"},
    {"prompt line", "<ESC>plGo on : <CR><ESC><ESC>"},
    {"text edit", "<ESC>ttHello<ESC><ESC><ESC>"},
    {"prompt colours", "<ESC>pc<R><CR><ESC><ESC>"},
};
constexpr size_t StepCount = std::size(Edits) - 1;  // security is two lines of keys

TEST(GridUndo, EveryEditUndoneGivesTheLoadedFileAndRedoneTheEditedOne) {
  UndoRun t;
  const std::vector<uint8_t> loaded = t.ReadBytes(t.menus / "TOP.MNU");
  for (const Edit& edit : Edits) {
    if (edit.pauseBefore) t.Check([] {});
    t.Keys(edit.keys);
  }
  std::vector<uint8_t> edited;
  t.Check([&] {
    EXPECT_EQ(t.app->openMenu.History().undo.size(), StepCount);
    EXPECT_EQ(t.app->openMenu.Document().Entry(1).data, "INFO");  // cut from 6, pasted at 1
    EXPECT_EQ(t.app->openMenu.Document().Entry(5).data, "POST");
    EXPECT_EQ(t.app->openMenu.Document().header.prompt, "Go on : ");
    edited = t.Written("EDITED.MNU");
    EXPECT_NE(edited, loaded);
  });
  for (size_t k = 0; k < StepCount; ++k) t.Keys("<ALT-U>");
  t.Check([&] {
    EXPECT_TRUE(t.app->openMenu.Saved());
    EXPECT_EQ(t.Written("UNDONE.MNU"), loaded);
    EXPECT_EQ(t.app->openMenu.History().redo.size(), StepCount);
  });
  for (size_t k = 0; k < StepCount; ++k) t.Keys("<ALT-R>");
  t.Check([&] {
    EXPECT_FALSE(t.app->openMenu.Saved());
    EXPECT_EQ(t.Written("REDONE.MNU"), edited);
  });
  // Nothing unsaved is left without the question.
  t.Keys("<ALT-X>");
  t.Check([&] { EXPECT_TRUE(t.Shows("Save menu TOP.MNU (Y/N)")); });
  t.Keys("n");
  EXPECT_EQ(t.Run(), 0);
  EXPECT_EQ(t.ReadBytes(t.menus / "TOP.MNU"), loaded);
}

}  // namespace

namespace {

// Forty commands with data D1 ... D40; entry 1 a Goto to TOP, entry 30 the
// only one on hot key Z.
std::vector<MenuEntry> LongMenu() {
  std::vector<MenuEntry> entries;
  for (int k = 1; k <= 40; ++k)
    entries.push_back(testing_support::Command(7, "Line " + std::to_string(k), "D" + std::to_string(k), 'A'));
  entries[0] = testing_support::Command(1, "Top", "TOP", 'T');
  entries[29].hotKey = 'Z';
  return entries;
}

}  // namespace

TEST(GridUndo, TheGridTurnsToWhatChangedAndAnotherMenuStartsAfresh) {
  UndoRun t;
  t.WriteBytes(t.menus / "LONG.MNU", testing_support::MenuFileBytes(MenuHeader{}, LongMenu()));
  t.Keys("z<ALT-K>y<CR><H><ALT-U>");
  t.Check([&] {
    const GridView& view = t.app->grid;
    EXPECT_EQ(t.app->openMenu.Document().Entry(30).hotKey, 'Z');
    EXPECT_EQ(view.currentRow, 30);
    EXPECT_LE(view.topRow, 30);
    EXPECT_GE(view.topRow + 22, 30);
    EXPECT_EQ(t.Text(10, 30 - view.topRow + 2, 4), "D30 ");
    EXPECT_TRUE(t.app->openMenu.Saved());
  });
  t.Keys("<ALT-R><H><F1>");  // the change is back, and the Goto leaves the menu
  t.Check([&] { EXPECT_TRUE(t.Shows("Save menu LONG.MNU (Y/N)")); });
  t.Keys("n<ALT-U>");
  t.Check([&] {
    EXPECT_EQ(t.app->openMenu.Document().fileName, "TOP.MNU");
    EXPECT_TRUE(t.app->openMenu.History().undo.empty());
    EXPECT_TRUE(t.app->openMenu.Saved());
  });
  t.Keys("<F2><ALT-U>");  // back in LONG, read again: nothing to undo there either
  t.Check([&] {
    EXPECT_EQ(t.app->openMenu.Document().fileName, "LONG.MNU");
    EXPECT_EQ(t.app->openMenu.Document().Entry(30).hotKey, 'Z');
    EXPECT_TRUE(t.app->openMenu.Saved());
  });
  t.Keys("<ALT-X>");
  t.Run({"LONG"});
}
