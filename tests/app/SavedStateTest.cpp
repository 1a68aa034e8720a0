// Whether the menu counts as saved, after every kind of change the sysop
// can make and after one undo of it, in the running program on the demo
// BBS. Saved is derived by the open menu alone; no command sets it.
#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "support/BbsApp.h"
#include "support/KeyScript.h"

using namespace kestrel;

namespace {

struct Row {
  const char* change;
  const char* keys;  // from the grid back to the grid; <CHECK> waits for the screen
  bool savedAfter;
  bool savedAfterUndo;
};

// Each row starts on TOP.MNU as loaded, with the first entry current.
const Row Rows[] = {
    {"type picker, the same type accepted", "<D><D><D><ALT-T><CR>", false, false},
    {"type picker accepted, the chain after it cancelled", "<D><D><D><CR>7<CHECK>3<CR><CHECK><ESC>", false, false},
    {"type picker cancelled", "<D><D><D><ALT-T><ESC><ESC>", true, true},
    {"data", "<D><D><D><ALT-D>MAIL<CR>", false, true},
    {"data, Esc", "<D><D><D><ALT-D>MAIL<ESC>", true, true},
    {"hot key", "<D><D><D><ALT-K>q<CR>", false, true},
    {"security", "<D><D><D><ALT-S><CHECK>55<CR>", false, true},
    {"flags", "<D><D><D><ALT-F>x<CR>", false, true},
    {"Ins", "<D><INS>y<ESC>", false, true},
    {"Ins, N", "<D><INS>n", true, true},
    {"Del", "<D><DEL>y", false, true},
    {"cut", "<D><ALT-E>", false, true},
    {"paste", "<D><ALT-C><ALT-V>", false, true},
    {"copy alone", "<D><ALT-C>", true, true},
    {"data replace", "<ESC>cd<CHECK>FILES<CR><CHECK>AREAS<CR><CHECK>n<CHECK>y<CHECK><ESC>", false, true},
    {"data replace, the offer refused", "<ESC>cd<CHECK>FILES<CR><CHECK>AREAS<CR><CHECK>n<CHECK>n<CHECK><ESC>", true, true},
    {"security replace", "<ESC>cs<CHECK>20<CR><CHECK>y<CHECK><ESC><CHECK><ESC>", false, true},
    {"flags replace", "<ESC>cf<CHECK>x<CR><CHECK>y<CHECK><ESC><CHECK><ESC>", false, true},
    {"prompt line", "<ESC>pl<CHECK>Go on : <CR><ESC><ESC>", false, true},
    {"prompt line, Esc", "<ESC>pl<CHECK><ESC><ESC><ESC>", false, false},
    {"prompt colours", "<ESC>pc<CHECK><R><CR><ESC><ESC>", false, true},
    {"prompt colours, Esc", "<ESC>pc<CHECK><R><ESC><ESC><ESC>", true, true},
    {"import text", "<ESC>tit<CHECK>RULES.ASC<CR><CHECK><ESC><ESC><ESC>", false, true},
    {"clear text", "<ESC>tc<CHECK>y<ESC><ESC>", false, true},
    {"clear text, N", "<ESC>tc<CHECK>n<ESC><ESC>", true, true},
    {"text edit", "<ESC>tt<CHECK>Hello<ESC><ESC><ESC>", false, true},
    {"text editor opened, nothing typed", "<ESC>tt<CHECK><ESC><ESC><ESC>", false, false},
    {"save", "<D><ALT-K>q<CR><ESC>fs<ESC><ESC>", true, false},
    {"Write to", "<D><ALT-K>q<CR><ESC>fw<CHECK><^Y>COPY<CR><CHECK><ESC><ESC>", true, false},
    {"load", "<D><ALT-K>q<CR><ESC>fl<CHECK>FILES<CR><CHECK>n<ESC>", true, true},
};

}  // namespace

TEST(SavedState, AfterEveryKindOfChangeAndAfterItsUndo) {
  for (const Row& row : Rows) {
    SCOPED_TRACE(row.change);
    testing_support::BbsApp t;
    testing_support::ScriptKeys(t.console, row.keys, [] {});
    t.Check([&] { EXPECT_EQ(t.app->openMenu.Saved(), row.savedAfter) << "after the change"; });
    t.Keys("<ALT-U>");
    t.Check([&] { EXPECT_EQ(t.app->openMenu.Saved(), row.savedAfterUndo) << "after one undo"; });
    t.Keys("<ALT-X>");
    if (!row.savedAfterUndo) t.Keys("n");
    EXPECT_EQ(t.Run(), 0);
    EXPECT_TRUE(t.console.Done()) << "keys left over";
  }
}
