// The open menu: its one door records the history, steps are undone and
// redone whole, and whether it is saved follows the revision it stands at.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <stdexcept>
#include <filesystem>

#include "dos/Drives.h"
#include "dos/TempTree.h"
#include "menu/MenuFile.h"
#include "menu/OpenMenu.h"
#include "support/MenuEdits.h"

namespace kestrel {
namespace {

struct History {
  OpenMenu menu;
  testing_support::TempTree tree;
  dos::Drives drives;

  History() {
    drives.Map('C', tree.Root());
    testing_support::LoadMenuAs(menu, [](MenuDocument& m, TextScreen& text) {
      m.entryCount = 2;
      m.Entry(1).type = 1;
      m.Entry(1).data = "MAIN";
      m.Entry(2).type = 9;
      text.Line(1).text = "Main";
      text.Line(2).text = "Bye";
    });
  }
  // One change through the door, which counts only what differs.
  void Change(const std::function<void(MenuDocument&, TextScreen&)>& change, int run = 0) {
    menu.Change(
        [&](MenuDocument& m, TextScreen& text) {
          change(m, text);
          return false;
        },
        run);
  }
  MenuState Now() const { return menu.State(); }
  const MenuHistory& Steps() const { return menu.History(); }
  void Save() { ASSERT_EQ(menu.Save(drives, "C:\\MENU.MNU"), 0); }
};

TEST(MenuHistory, StepsGoBackAndForthWholeAndSavedFollowsTheLastSave) {
  History h;
  const MenuState loaded = h.Now();
  h.Change([](MenuDocument& m, TextScreen&) { m.Entry(1).data = "FILES"; });
  h.Change([](MenuDocument& m, TextScreen& text) {
    m.header.prompt = "Choose : ";
    text.Line(2) = TextLine{"Goodbye", 12, 1};
  });
  const MenuState edited = h.Now();
  h.Change([](MenuDocument& m, TextScreen&) { m.Entry(2).hotKey = 'Q'; });
  EXPECT_FALSE(h.menu.Saved());
  ASSERT_EQ(h.Steps().undo.size(), 3u);

  ASSERT_TRUE(h.menu.Undo());
  EXPECT_EQ(h.Now(), edited);
  EXPECT_FALSE(h.menu.Saved());
  ASSERT_TRUE(h.menu.Undo());
  ASSERT_TRUE(h.menu.Undo());
  EXPECT_EQ(h.Now(), loaded);
  EXPECT_TRUE(h.menu.Saved());
  EXPECT_FALSE(h.menu.Undo());

  ASSERT_TRUE(h.menu.Redo());
  ASSERT_TRUE(h.menu.Redo());
  EXPECT_EQ(h.Now().lines, edited.lines);
  EXPECT_FALSE(h.menu.Saved());

  // Saved here: going away from it and back counts.
  h.Save();
  EXPECT_TRUE(h.menu.Saved());
  ASSERT_TRUE(h.menu.Redo());
  EXPECT_FALSE(h.menu.Saved());
  ASSERT_TRUE(h.menu.Undo());
  EXPECT_TRUE(h.menu.Saved());
  ASSERT_TRUE(h.menu.Undo());
  EXPECT_FALSE(h.menu.Saved());
}

TEST(MenuHistory, AChangeAfterAnUndoDropsWhatCouldBeRedoneAndIsUnsaved) {
  History h;
  h.Change([](MenuDocument& m, TextScreen&) { m.Entry(1).data = "FILES"; });
  ASSERT_TRUE(h.menu.Undo());
  ASSERT_TRUE(h.menu.Saved());
  h.Change([](MenuDocument& m, TextScreen&) { m.Entry(2).security = 10; });
  EXPECT_FALSE(h.menu.Saved());
  EXPECT_FALSE(h.menu.Redo());
  EXPECT_EQ(h.menu.Document().Entry(1).data, "MAIN");
  // Nothing changed, nothing kept.
  h.Change([](MenuDocument&, TextScreen&) {});
  EXPECT_EQ(h.Steps().undo.size(), 1u);
}

// Saving and leaving the text editor write the text screen into the
// entries' display texts: that changes nothing the menu would write, so it
// is no step and leaves the menu where it stood.
TEST(MenuHistory, SavedIsTheFileTheMenuWouldWriteNotTheCopiesInMemory) {
  History h;
  h.Change([](MenuDocument& m, TextScreen& text) {
    m.Entry(1).data = "FILES";
    text.Line(2).text = "stale copy";
  });
  h.menu.FoldText();
  EXPECT_EQ(h.menu.Document().Entry(2).display, "stale copy");
  EXPECT_EQ(h.Steps().undo.size(), 1u);
  ASSERT_TRUE(h.menu.Undo());
  h.menu.FoldText();
  ASSERT_TRUE(h.menu.Redo());
  ASSERT_TRUE(h.menu.Undo());
  EXPECT_TRUE(h.menu.Saved());
}

TEST(MenuHistory, KeysTypedOnOneLineAreOneStep) {
  History h;
  auto type = [&](int line, char ch) { h.Change([&](MenuDocument&, TextScreen& text) { text.Line(line).text += ch; }, line); };
  type(1, 'a');
  type(1, 'b');
  type(1, 'c');
  EXPECT_EQ(h.Steps().undo.size(), 1u);
  type(2, 'x');  // another line
  h.Change([](MenuDocument&, TextScreen&) {}, 0);  // a cursor key between
  type(2, 'y');
  EXPECT_EQ(h.Steps().undo.size(), 3u);
  h.menu.Undo();
  EXPECT_EQ(h.menu.Text().Line(2).text, "Byex");
  h.menu.Undo();
  h.menu.Undo();
  EXPECT_EQ(h.menu.Text().Line(1).text, "Main");
  EXPECT_TRUE(h.menu.Saved());
}

TEST(MenuHistory, ARunStartsOnlyWithAChange) {
  History h;
  h.Change([](MenuDocument& m, TextScreen&) { m.Entry(1).data = "FILES"; });
  h.Change([](MenuDocument&, TextScreen&) {}, 1);  // a Del at the end of line 1 deletes nothing
  h.Change([](MenuDocument&, TextScreen& text) { text.Line(1).text += 'a'; }, 1);
  ASSERT_EQ(h.Steps().undo.size(), 2u);
  h.menu.Undo();
  EXPECT_EQ(h.menu.Document().Entry(1).data, "FILES");  // not undone with the typing
}

TEST(MenuHistory, ARunTypedAndRubbedOutLeavesNoStep) {
  History h;
  h.Change([](MenuDocument&, TextScreen& text) { text.Line(1).text += 'a'; }, 1);
  h.Change([](MenuDocument&, TextScreen& text) { text.Line(1).text.pop_back(); }, 1);
  EXPECT_TRUE(h.Steps().undo.empty());
  EXPECT_FALSE(h.menu.Saved());  // a change was made; only an undo says saved
}

TEST(MenuHistory, TheOldestStepsGoBeyondTheDepth) {
  History h;
  for (size_t k = 0; k < HistoryDepth + 5; ++k) h.Change([](MenuDocument& m, TextScreen&) { ++m.Entry(1).security; });
  EXPECT_EQ(h.Steps().undo.size(), HistoryDepth);
  while (h.menu.Undo()) {
  }
  EXPECT_EQ(h.menu.Document().Entry(1).security, 5);
  EXPECT_FALSE(h.menu.Saved());
}

TEST(MenuHistory, AnotherMenuComingInForgetsEveryStep) {
  History h;
  h.Change([](MenuDocument& m, TextScreen&) { m.Entry(1).data = "FILES"; });
  h.menu.Undo();
  testing_support::LoadMenuAs(h.menu, [](MenuDocument& m, TextScreen&) { m.Entry(1).data = "OTHER"; });
  EXPECT_FALSE(h.menu.Undo());
  EXPECT_FALSE(h.menu.Redo());
  EXPECT_EQ(h.menu.Document().Entry(1).data, "OTHER");
  EXPECT_TRUE(h.menu.Saved());
}

TEST(MenuHistory, TheFirstChangedEntryAndLine) {
  History h;
  const MenuState before = h.Now();
  MenuState now = before;
  now.slots[2].display = "not shown in the grid";
  EXPECT_EQ(FirstChangedEntry(before, now), 0);
  now.entryCount = 3;  // a slot comes into use
  EXPECT_EQ(FirstChangedEntry(before, now), 3);
  now.slots[2].hotKey = 'Q';
  EXPECT_EQ(FirstChangedEntry(before, now), 2);
  EXPECT_EQ(FirstChangedLine(before, now), 0);
  now.lines[7].foreground = 3;
  EXPECT_EQ(FirstChangedLine(before, now), 7);
}

// What the door adds to the history: an accepted edit counts even when no
// byte differs; changes within a change are one step; and a change that
// ends by an exception (a hang-up in a dialog) is still recorded, so the
// menu is not taken for saved and its rescue is written.
TEST(OpenMenu, AcceptedEditsNestedChangesAndChangesCutShort) {
  History h;
  h.menu.Change([](MenuDocument&, TextScreen&) { return true; });
  EXPECT_FALSE(h.menu.Saved());
  EXPECT_TRUE(h.Steps().undo.empty());

  History nested;
  nested.menu.Change([&](MenuDocument& m, TextScreen&) {
    m.Entry(1).data = "ONE";
    nested.Change([](MenuDocument& inner, TextScreen&) { inner.Entry(2).data = "TWO"; });
    return false;
  });
  EXPECT_EQ(nested.Steps().undo.size(), 1u);
  nested.menu.Undo();
  EXPECT_EQ(nested.menu.Document().Entry(1).data, "MAIN");
  EXPECT_EQ(nested.menu.Document().Entry(2).data, "");
  EXPECT_TRUE(nested.menu.Saved());

  History cut;
  EXPECT_THROW(cut.menu.Change([](MenuDocument& m, TextScreen&) -> bool {
    m.Entry(1).data = "HALF";
    throw std::runtime_error("hang-up");
  }),
               std::runtime_error);
  EXPECT_FALSE(cut.menu.Saved());
  EXPECT_EQ(cut.Steps().undo.size(), 1u);
}

// Saving writes the folded menu, makes it saved and remembers the file as
// it was written; a failed save leaves it unsaved.
TEST(OpenMenu, SaveKeepsTheFileItWroteAndAFailureLeavesTheMenuUnsaved) {
  History h;
  h.Change([](MenuDocument& m, TextScreen&) { m.Entry(1).data = "FILES"; });
  EXPECT_NE(h.menu.Save(h.drives, "C:\\NO\\SUCH\\MENU.MNU"), 0);
  EXPECT_FALSE(h.menu.Saved());
  h.Save();
  EXPECT_TRUE(h.menu.Saved());
  EXPECT_EQ(h.menu.FilePath(), "C:\\MENU.MNU");
  EXPECT_EQ(h.menu.FileIdentity(), dos::IdentifyFile(h.drives, "C:\\MENU.MNU"));
  EXPECT_TRUE(h.menu.FileIdentity().exists);
  MenuDocument written;
  ASSERT_EQ(ReadMenuFile(h.drives, "C:\\MENU.MNU", written), 0);
  EXPECT_EQ(written.Entry(1).data, "FILES");
  EXPECT_EQ(written.Entry(2).display, "Bye");
  std::string bytes = testing_support::TempTree::Read(h.tree / "MENU.MNU");
  EXPECT_EQ(h.menu.FileImage(), std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// The menu's own file against what it was when the menu read or wrote it:
// changed in place or replaced asks, a file that is gone or another file
// does not.
TEST(OpenMenu, ChangedOnDiskSinceItWasReadOrWritten) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const fs::path& menu)> meanwhile;
    const char* path;  // the file about to be written
    bool changed;
  };
  const Case cases[] = {
      {"nothing", [](const fs::path&) {}, "C:\\MENU.MNU", false},
      {"nothing, another spelling", [](const fs::path&) {}, "C:\\menu.mnu", false},
      {"rewritten in place",
       [](const fs::path& menu) { std::ofstream(menu, std::ios::app) << "x"; },
       "C:\\MENU.MNU", true},
      {"replaced by another file",
       [](const fs::path& menu) {
         fs::copy_file(menu, menu.string() + ".new");
         fs::rename(menu.string() + ".new", menu);
       },
       "C:\\MENU.MNU", true},
      {"deleted", [](const fs::path& menu) { fs::remove(menu); }, "C:\\MENU.MNU", false},
      {"rewritten, but another file is written",
       [](const fs::path& menu) { std::ofstream(menu, std::ios::app) << "x"; }, "C:\\OTHER.MNU", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    History h;
    h.Save();
    c.meanwhile(h.tree / "MENU.MNU");
    EXPECT_EQ(h.menu.ChangedOnDisk(h.drives, c.path), c.changed);
    // Once written, the file is the menu's own as it is now.
    if (c.changed) {
      h.Save();
      EXPECT_FALSE(h.menu.ChangedOnDisk(h.drives, c.path));
    }
  }
  // A menu read from its file compares with the file as read.
  History read;
  read.Save();
  IncomingMenu incoming;
  ASSERT_EQ(ReadIncomingMenu(read.drives, "C:\\MENU.MNU", read.menu, incoming), 0);
  read.menu.Open(std::move(incoming));
  EXPECT_FALSE(read.menu.ChangedOnDisk(read.drives, "C:\\MENU.MNU"));
  std::ofstream(read.tree / "MENU.MNU", std::ios::app) << "x";
  EXPECT_TRUE(read.menu.ChangedOnDisk(read.drives, "C:\\MENU.MNU"));
  // A new menu has no file to compare with.
  read.menu.New();
  EXPECT_FALSE(read.menu.ChangedOnDisk(read.drives, "C:\\MENU.MNU"));
}

}  // namespace
}  // namespace kestrel
