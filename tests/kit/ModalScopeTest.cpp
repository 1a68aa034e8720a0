// The modal scope: whatever way a dialog is left, the screen, the cursor,
// the text window and the pointer come back as they were; a window left
// open inside a dialog is told, not kept silently.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <stdexcept>

#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"
#include "support/ScriptedConsole.h"

using testing_support::ScriptedConsole;

namespace {

constexpr kit::Rect DialogArea{20, 8, 50, 14};
constexpr kit::Rect TextArea{3, 3, 40, 10};
constexpr kit::Rect PointerArea{21, 9, 49, 13};

kit::ModalScope OpenDialog(kit::Kit& kit) {
  kit::ModalScope dialog(kit, kit::FramedWindow(DialogArea, 0x1F, 0x1F, 0x1F, " Dialog "),
                         {.hideCursor = true,
                          .text = kit::TextArea::WholeScreen,
                          .confine = PointerArea,
                          .dropEarlierClicks = true,
                          .letGo = true});
  kit.screen.FastWrite(22, 10, "inside", 0x1F);
  return dialog;
}

struct Before {
  kit::Screen::CellArray cells;
  kit::Rect textWindow;
  int col, row;
  kit::CursorShape cursor;
};

TEST(ModalScope, EveryWayOutPutsBackWhatTheDialogChanged) {
  struct Exit {
    const char* name;
    std::function<void(kit::Kit&, ScriptedConsole&)> run;
  };
  const Exit exits[] = {
      {"the end of the block", [](kit::Kit& kit, ScriptedConsole&) { kit::ModalScope dialog = OpenDialog(kit); }},
      {"closed early, then the end of the block",
       [](kit::Kit& kit, ScriptedConsole&) {
         {
           kit::ModalScope dialog = OpenDialog(kit);
           dialog.Close();
           EXPECT_EQ(kit.windows.Depth(), 0u);
           // Another's window, which the end of the block must leave alone.
           kit.windows.Open(kit.screen, kit::PlainWindow(kit::Rect{1, 20, 10, 21}, 0x70));
         }
         EXPECT_EQ(kit.windows.Depth(), 1u);
         kit.windows.EraseTop(kit.screen);
       }},
      {"moved to another scope",
       [](kit::Kit& kit, ScriptedConsole&) {
         std::optional<kit::ModalScope> kept;
         kept.emplace(OpenDialog(kit));
       }},
      {"an exception from inside",
       [](kit::Kit& kit, ScriptedConsole&) {
         try {
           kit::ModalScope dialog = OpenDialog(kit);
           throw std::runtime_error("failed");
         } catch (const std::runtime_error&) {
         }
       }},
      {"a hang-up while a button is held",
       [](kit::Kit& kit, ScriptedConsole& console) {
         // Letting go must not wait for a release that never comes.
         console.MousePress(30, 10).HangUp(SIGHUP);
         try {
           kit::ModalScope dialog = OpenDialog(kit);
           kit::ReadKey(kit);
           ADD_FAILURE() << "the hang-up was not thrown";
         } catch (const kit::HangUp&) {
         }
       }},
  };
  for (const Exit& exit : exits) {
    SCOPED_TRACE(exit.name);
    ScriptedConsole console;
    console.mouse = true;
    kit::Kit kit(console);
    kit.screen.FastWrite(1, 9, "under the dialog: every cell of this row", 0x4E);
    kit.screen.SetWindow(TextArea);
    kit.screen.SetCursorPosition(7, 5);
    kit.mouse.Show();
    const Before before{kit.screen.Cells(), kit.screen.Window(), 7, 5, kit::CursorShape::Normal};

    exit.run(kit, console);

    EXPECT_EQ(kit.windows.Depth(), 0u);
    EXPECT_TRUE(kit.screen.Cells() == before.cells);
    EXPECT_EQ(kit.screen.Window(), before.textWindow);
    EXPECT_EQ(kit.screen.CursorColumn(), before.col);
    EXPECT_EQ(kit.screen.CursorRow(), before.row);
    EXPECT_EQ(kit.screen.GetCursorShape(), before.cursor);
    EXPECT_TRUE(kit.mouse.Shown());
    EXPECT_EQ(kit.mouse.Confinement(), kit::WholeScreen);
    EXPECT_EQ(console.faults, 0);
  }
}

TEST(ModalScope, WhileOpenTheDialogHasItsWindowPointerAndCursor) {
  ScriptedConsole console;
  console.mouse = true;
  kit::Kit kit(console);
  kit.mouse.Show();
  console.Click(60, 20);  // before the dialog: not for it
  kit::WaitForInput(kit);
  kit::WaitForInput(kit);
  ASSERT_EQ(kit.mouse.PeekPresses(kit::MouseButton::Left), 1);
  kit::ModalScope dialog = OpenDialog(kit);
  EXPECT_EQ(kit.windows.Depth(), 1u);
  EXPECT_EQ(kit.screen.Text(22, 10, 6), "inside");
  EXPECT_EQ(kit.screen.Window(), kit::WholeScreen);
  EXPECT_EQ(kit.screen.GetCursorShape(), kit::CursorShape::Hidden);
  EXPECT_FALSE(kit.mouse.Shown());
  EXPECT_EQ(kit.mouse.Confinement(), PointerArea);
  EXPECT_EQ(kit.mouse.PeekPresses(kit::MouseButton::Left), 0);
}

// The click that ended a dialog is let go of: closing waits for the
// release and forgets both, so that nothing beneath sees them.
TEST(ModalScope, ClosingLetsGoOfTheClickThatEndedTheDialog) {
  ScriptedConsole console;
  console.mouse = true;
  kit::Kit kit(console);
  console.MousePress(30, 10).Then([&] {
    EXPECT_EQ(kit.windows.Depth(), 0u) << "the window goes before the release";
  });
  console.MouseRelease(30, 10);
  {
    kit::ModalScope dialog = OpenDialog(kit);
    kit::WaitForInput(kit);
    ASSERT_TRUE(kit.mouse.ButtonDown(kit::MouseButton::Left));
  }
  EXPECT_EQ(kit.mouse.Buttons(), 0);
  EXPECT_EQ(kit.mouse.PeekPresses(kit::MouseButton::Left), 0);
  EXPECT_EQ(kit.mouse.PeekReleases(kit::MouseButton::Left), 0);
}

// A dialog that leaves a window of its own open (here one kept in a scope
// that outlives the dialog's) trips the dialog's scope: the fault is told
// and the screen comes back all the same.
TEST(ModalScope, AWindowLeftOpenInsideADialogIsToldAndMended) {
  ScriptedConsole console;
  kit::Kit kit(console);
  kit.screen.FastWrite(1, 9, "under the dialog", 0x4E);
  const kit::Screen::CellArray before = kit.screen.Cells();
  std::optional<kit::ModalScope> leaked;
  EXPECT_NONFATAL_FAILURE(
      {
        kit::ModalScope dialog(kit, kit::FramedWindow(DialogArea, 0x1F, 0x1F, 0x1F));
        leaked.emplace(kit, kit::FramedWindow(kit::Rect{25, 9, 45, 11}, 0x70, 0x70, 0x70));
      },
      "a window opened inside a dialog was still open");
  EXPECT_EQ(console.faults, 1);
  EXPECT_EQ(kit.windows.Depth(), 0u);
  EXPECT_TRUE(kit.screen.Cells() == before);
  leaked.reset();  // its window is gone already: nothing more is erased or told
  EXPECT_EQ(console.faults, 1);
  EXPECT_TRUE(kit.screen.Cells() == before);

  EXPECT_NONFATAL_FAILURE(
      {
        kit::ModalScope dialog(kit, kit::FramedWindow(DialogArea, 0x1F, 0x1F, 0x1F));
        kit.windows.Open(kit.screen, kit::PlainWindow(kit::Rect{25, 9, 45, 11}, 0x70));
      },
      "still open");
  EXPECT_EQ(kit.windows.Depth(), 0u);
  EXPECT_TRUE(kit.screen.Cells() == before);
}

}  // namespace
