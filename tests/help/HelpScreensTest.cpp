/*
 * Runs ShowHelpScreen on a scripted console and checks what it shows, what it waits for and what
 * state it leaves behind. The two help pages wait for a key or a click, while the title and
 * closing screens return at once. Events are queued before the call, since it does not return
 * until they have ended the page.
 */
#include <gtest/gtest.h>

#include <string>

#include "help/HelpImage.h"
#include "help/HelpScreens.h"
#include "kit/Kit.h"
#include "support/ScriptedConsole.h"
#include "kit/Input.h"

using namespace kestrel;

namespace {

// The cursor is given a place and a shape of its own, so a test can tell what a help screen puts
// back. The console is declared before the kit built on it and is therefore destroyed after it.
struct HelpFixture {
  testing_support::ScriptedConsole console;
  std::unique_ptr<kit::Kit> kit;
  HelpImageStore store = LoadHelpImages();

  explicit HelpFixture(bool mouse = false) {
    console.mouse = mouse;
    kit = std::make_unique<kit::Kit>(console);
    kit->screen.FastWrite(1, 1, "under the help", 0x1F);
    kit->screen.SetCursorPosition(12, 7);
    kit->screen.SetCursorShape(kit::CursorShape::Normal);
  }

  // What the screen shows for a picture: decoded on a cleared screen.
  kit::Screen Picture(int number) const {
    kit::Screen screen;
    screen.SetColours(7, 0);
    screen.ClearWindow();
    DecodeImage(store.Image(number), screen);
    return screen;
  }
};

}  // namespace

TEST(HelpScreens, HelpPagesWaitForAKeyAndDropTheWaitingKeys) {
  for (int number : {GridHelpScreen, TextHelpScreen}) {
    HelpFixture f;
    const kit::Screen picture = f.Picture(number);
    bool checked = false;
    f.console.Then([&] {
      const kit::Screen& shown = f.console.Shown();
      // Row 25 is left out because the prompt replaces the picture there.
      for (int row = 1; row <= 24; ++row) EXPECT_EQ(shown.RowText(row), picture.RowText(row)) << number;
      EXPECT_EQ(shown.Text(1, 25, PressAnyKeyText.size()), PressAnyKeyText);
      EXPECT_EQ(shown.Get(1, 25).attr, PressAnyKeyAttr);
      EXPECT_EQ(shown.Get(34, 25).attr, PressAnyKeyAttr);
      EXPECT_EQ(shown.GetCursorShape(), kit::CursorShape::Hidden);
      checked = true;
    });
    // The first key ends the page and the second is still waiting; it must be dropped, not handed
    // to the caller.
    f.console.Type("ab");
    ShowHelpScreen(*f.kit, f.store, number);
    EXPECT_TRUE(checked) << number;
    EXPECT_TRUE(f.console.Done()) << number;
    EXPECT_FALSE(kit::KeyPressed(*f.kit)) << number;
    EXPECT_EQ(f.kit->screen.CursorColumn(), 12);
    EXPECT_EQ(f.kit->screen.CursorRow(), 7);
    // The cursor returns to its place after both pages, but its shape comes back only after the
    // text help; the grid help leaves it hidden.
    EXPECT_EQ(f.kit->screen.GetCursorShape(),
              number == TextHelpScreen ? kit::CursorShape::Normal : kit::CursorShape::Hidden);
  }
}

// The title and closing screens wait for nothing: the script is empty and
// any wait would throw.
TEST(HelpScreens, TitleAndClosingScreensReturnAtOnce) {
  for (int number : {TitleScreen, ClosingScreen}) {
    HelpFixture f;
    ShowHelpScreen(*f.kit, f.store, number);
    EXPECT_TRUE(f.kit->screen.Cells() == f.Picture(number).Cells()) << number;
    EXPECT_EQ(f.kit->screen.CursorColumn(), 12);
    EXPECT_EQ(f.kit->screen.CursorRow(), 7);
    EXPECT_EQ(f.kit->screen.GetCursorShape(), kit::CursorShape::Hidden);
  }
}

TEST(HelpScreens, AClickEndsAHelpPageOnceTheButtonIsUp) {
  HelpFixture f(true);
  f.kit->mouse.Show();
  // The press alone must not end the page: the script also holds a move and the release, and Done
  // fails if the page closes before they are read.
  f.console.MouseMove(40, 12)
      .MousePress(40, 12, kit::MouseButton::Right)
      .MouseMove(41, 12)
      .MouseRelease(41, 12, kit::MouseButton::Right);
  ShowHelpScreen(*f.kit, f.store, GridHelpScreen);
  EXPECT_TRUE(f.console.Done());
  EXPECT_FALSE(f.kit->mouse.Shown());
  // Both halves of the click must be used up, or the caller would take them for a click of its
  // own.
  EXPECT_EQ(f.kit->mouse.PeekPresses(kit::MouseButton::Right), 0);
  EXPECT_EQ(f.kit->mouse.PeekReleases(kit::MouseButton::Right), 0);
}

TEST(HelpScreens, AClickFromBeforeDoesNotEndAHelpPage) {
  HelpFixture f(true);
  // This click goes straight into the mouse state, as one left over from before the page opened.
  f.kit->mouse.Apply({kit::MouseReport::Kind::Press, kit::MouseButton::Left, 3, 3});
  f.kit->mouse.Apply({kit::MouseReport::Kind::Release, kit::MouseButton::Left, 3, 3});
  bool waited = false;
  // If the old click ended the page, the script would stay unread and waited false. The mouse move
  // must not end it either, only the key.
  f.console.Then([&] { waited = true; }).MouseMove(5, 5).Type("x");
  ShowHelpScreen(*f.kit, f.store, GridHelpScreen);
  EXPECT_TRUE(waited);
  EXPECT_TRUE(f.console.Done());
}
