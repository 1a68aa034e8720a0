// The history of the menu being edited: steps undone and redone whole, the
// saved flag following the bytes the menu would write, typed runs joined.
#include <gtest/gtest.h>

#include "menu/MenuRecord.h"
#include "text/MenuHistory.h"
#include "text/TextScreen.h"

namespace kestrel {
namespace {

struct History {
  MenuDocument menu;
  TextScreen text;
  MenuHistory history;

  History() {
    menu.entryCount = 2;
    menu.Entry(1).type = 1;
    menu.Entry(1).data = "MAIN";
    menu.Entry(2).type = 9;
    text.Line(1).text = "Main";
    text.Line(2).text = "Bye";
    StartHistory(history, menu, text);
  }
  // One recorded step: the change made, then kept as a step.
  void Change(const std::function<void()>& change, int run = 0) {
    MenuState before = StateOf(menu, text);
    change();
    RecordStep(history, before, menu, text, run);
  }
  MenuState Now() const { return StateOf(menu, text); }
};

TEST(MenuHistory, StepsGoBackAndForthWholeAndSavedFollowsTheLastSave) {
  History h;
  const MenuState loaded = h.Now();
  h.Change([&] { h.menu.Entry(1).data = "FILES"; });
  h.Change([&] {
    h.menu.header.prompt = "Choose : ";
    h.text.Line(2) = TextLine{"Goodbye", 12, 1};
  });
  const MenuState edited = h.Now();
  h.Change([&] { h.menu.Entry(2).hotKey = 'Q'; });
  EXPECT_FALSE(h.menu.saved);
  ASSERT_EQ(h.history.undo.size(), 3u);

  ASSERT_TRUE(UndoStep(h.history, h.menu, h.text));
  EXPECT_EQ(h.Now(), edited);
  EXPECT_FALSE(h.menu.saved);
  ASSERT_TRUE(UndoStep(h.history, h.menu, h.text));
  ASSERT_TRUE(UndoStep(h.history, h.menu, h.text));
  EXPECT_EQ(h.Now(), loaded);
  EXPECT_TRUE(h.menu.saved);
  EXPECT_FALSE(UndoStep(h.history, h.menu, h.text));

  ASSERT_TRUE(RedoStep(h.history, h.menu, h.text));
  ASSERT_TRUE(RedoStep(h.history, h.menu, h.text));
  EXPECT_EQ(h.Now(), edited);
  EXPECT_FALSE(h.menu.saved);

  // Saved here: going away from it and back counts.
  MarkSaved(h.history, h.menu, h.text);
  ASSERT_TRUE(RedoStep(h.history, h.menu, h.text));
  EXPECT_FALSE(h.menu.saved);
  ASSERT_TRUE(UndoStep(h.history, h.menu, h.text));
  EXPECT_TRUE(h.menu.saved);
  ASSERT_TRUE(UndoStep(h.history, h.menu, h.text));
  EXPECT_FALSE(h.menu.saved);
}

TEST(MenuHistory, AChangeAfterAnUndoDropsWhatCouldBeRedoneAndIsUnsaved) {
  History h;
  h.Change([&] { h.menu.Entry(1).data = "FILES"; });
  UndoStep(h.history, h.menu, h.text);
  ASSERT_TRUE(h.menu.saved);
  h.Change([&] { h.menu.Entry(2).security = 10; });
  EXPECT_FALSE(h.menu.saved);
  EXPECT_FALSE(RedoStep(h.history, h.menu, h.text));
  EXPECT_EQ(h.menu.Entry(1).data, "MAIN");
  // Nothing changed, nothing kept.
  h.Change([] {});
  EXPECT_EQ(h.history.undo.size(), 1u);
}

// Saving writes the text screen into the entries' display texts, so a state
// that differs only there writes the same file.
TEST(MenuHistory, SavedIsTheFileTheMenuWouldWriteNotTheCopiesInMemory) {
  History h;
  h.Change([&] { h.menu.Entry(1).data = "FILES"; });
  h.menu.Entry(2).display = "stale copy";  // as leaving the text editor does
  UndoStep(h.history, h.menu, h.text);
  h.menu.Entry(2).display = "another";
  RedoStep(h.history, h.menu, h.text);
  UndoStep(h.history, h.menu, h.text);
  EXPECT_TRUE(h.menu.saved);
}

TEST(MenuHistory, KeysTypedOnOneLineAreOneStep) {
  History h;
  auto type = [&](int line, char ch) { h.Change([&] { h.text.Line(line).text += ch; }, line); };
  type(1, 'a');
  type(1, 'b');
  type(1, 'c');
  EXPECT_EQ(h.history.undo.size(), 1u);
  type(2, 'x');  // another line
  h.Change([] {}, 0);  // a cursor key between
  type(2, 'y');
  EXPECT_EQ(h.history.undo.size(), 3u);
  UndoStep(h.history, h.menu, h.text);
  EXPECT_EQ(h.text.Line(2).text, "Byex");
  UndoStep(h.history, h.menu, h.text);
  UndoStep(h.history, h.menu, h.text);
  EXPECT_EQ(h.text.Line(1).text, "Main");
  EXPECT_TRUE(h.menu.saved);
}

TEST(MenuHistory, ARunStartsOnlyWithAChange) {
  History h;
  h.Change([&] { h.menu.Entry(1).data = "FILES"; });
  h.Change([] {}, 1);  // a Del at the end of line 1 deletes nothing
  h.Change([&] { h.text.Line(1).text += 'a'; }, 1);
  ASSERT_EQ(h.history.undo.size(), 2u);
  UndoStep(h.history, h.menu, h.text);
  EXPECT_EQ(h.menu.Entry(1).data, "FILES");  // not undone with the typing
}

TEST(MenuHistory, ARunTypedAndRubbedOutLeavesNoStep) {
  History h;
  h.Change([&] { h.text.Line(1).text += 'a'; }, 1);
  h.Change([&] { h.text.Line(1).text.pop_back(); }, 1);
  EXPECT_TRUE(h.history.undo.empty());
  EXPECT_FALSE(h.menu.saved);  // a change was made; only an undo says saved
}

TEST(MenuHistory, TheOldestStepsGoBeyondTheDepth) {
  History h;
  for (size_t k = 0; k < HistoryDepth + 5; ++k) h.Change([&] { ++h.menu.Entry(1).security; });
  EXPECT_EQ(h.history.undo.size(), HistoryDepth);
  while (UndoStep(h.history, h.menu, h.text)) {
  }
  EXPECT_EQ(h.menu.Entry(1).security, 5);
  EXPECT_FALSE(h.menu.saved);
}

TEST(MenuHistory, StartingAgainForgetsEveryStep) {
  History h;
  h.Change([&] { h.menu.Entry(1).data = "FILES"; });
  UndoStep(h.history, h.menu, h.text);
  h.menu.Entry(1).data = "OTHER";  // another menu read
  StartHistory(h.history, h.menu, h.text);
  EXPECT_FALSE(UndoStep(h.history, h.menu, h.text));
  EXPECT_FALSE(RedoStep(h.history, h.menu, h.text));
  EXPECT_EQ(h.menu.Entry(1).data, "OTHER");
}

TEST(MenuHistory, TheFirstChangedEntryAndLine) {
  History h;
  const MenuState before = h.Now();
  h.menu.Entry(2).display = "not shown in the grid";
  EXPECT_EQ(FirstChangedEntry(before, h.Now()), 0);
  h.menu.entryCount = 3;  // a slot comes into use
  EXPECT_EQ(FirstChangedEntry(before, h.Now()), 3);
  h.menu.Entry(2).hotKey = 'Q';
  EXPECT_EQ(FirstChangedEntry(before, h.Now()), 2);
  EXPECT_EQ(FirstChangedLine(before, h.Now()), 0);
  h.text.Line(7).foreground = 3;
  EXPECT_EQ(FirstChangedLine(before, h.Now()), 7);
}

}  // namespace
}  // namespace kestrel
