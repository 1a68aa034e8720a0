// Waiting for the mouse buttons to come up while a key is queued: the
// release must still be read, or the wait never ends; and a key while a
// button is held ends the wait, whose release may never come.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "simulation/CallerKey.h"
#include "support/BbsApp.h"
#include "support/ScriptedConsole.h"

using testing_support::ScriptedConsole;

namespace {

TEST(ButtonsUpWait, AReleaseAfterAQueuedKeyIsRead) {
  ScriptedConsole console;
  console.mouse = true;
  kit::Kit kit(console);
  console.MousePress(10, 5).Type("x").MouseRelease(10, 5);
  kit::WaitForInput(kit);
  ASSERT_NE(kit.mouse.Buttons(), 0);
  int waits = 0;
  while (kit.mouse.Buttons() != 0 && waits < 1000) {
    kit::WaitForInput(kit);
    ++waits;
  }
  EXPECT_EQ(kit.mouse.Buttons(), 0) << "the release was never read";
  EXPECT_EQ(kit::ReadKey(kit), kit::Char('x'));  // the key still waits
}

// A press whose release has not come, then a key: the button counts as up,
// the key is read as usual, and the release that comes late counts for
// nothing. A wait that ignored the key would poll the script dry.
TEST(ButtonsUpWait, AKeyWhileAButtonIsHeldEndsTheWait) {
  for (kit::MouseButton button : {kit::MouseButton::Left, kit::MouseButton::Right}) {
    SCOPED_TRACE(static_cast<int>(button));
    ScriptedConsole console;
    console.mouse = true;
    kit::Kit kit(console);
    // The check marks what comes later: a poll does not pass it.
    console.MousePress(10, 3, button).Ext(kit::scan::Down).Then([] {});
    console.MouseMove(11, 3).MouseRelease(11, 3, button);
    kit::WaitForInput(kit);
    ASSERT_TRUE(kit.mouse.ButtonDown(button));
    kit::WaitForButtonsUp(kit);
    EXPECT_EQ(kit.mouse.Buttons(), 0);
    EXPECT_EQ(kit::ReadKey(kit), kit::Ext(kit::scan::Down));
    while (!console.Done()) kit::WaitForInput(kit);
    EXPECT_EQ(kit.mouse.Column(), 11);
    EXPECT_EQ(kit.mouse.Buttons(), 0);
    EXPECT_EQ(kit.mouse.TakeReleases(button), 0);
  }
}

// The grid takes a right press as Esc and lets go of the button: with the
// button still held, Down reaches the menu bar and Alt-X ends Kestrel.
TEST(ButtonsUpWait, AHeldRightButtonInTheGridDoesNotStopTheKeys) {
  testing_support::BbsApp t;
  t.console.mouse = true;
  t.console.MousePress(10, 3, kit::MouseButton::Right).Ext(kit::scan::Down);
  t.Check([&] {
    EXPECT_TRUE(t.app->menuBar.Shown());
    EXPECT_TRUE(t.Shows("Load another menu"));
  });
  t.Keys("<ALT-X>");
  EXPECT_EQ(t.Run(), 0);
}

// The simulated caller clicks and types a key before letting go of the
// button: the click answers, the key stays for the next question. In a
// child that an alarm ends, since the fault was a wait without end.
TEST(ButtonsUpWait, TheCallersClickAnswersThoughAKeyCameBeforeTheRelease) {
  pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(5);
    ScriptedConsole console;
    console.mouse = true;
    kit::Kit kit(console);
    console.MousePress(10, 5, kit::MouseButton::Right).Type("x").MouseRelease(10, 5, kit::MouseButton::Right);
    if (kestrel::WaitForCallerKey(kit) != kit::Char(kit::ch::Esc)) ::_exit(1);
    ::_exit(kit::ReadKey(kit) == kit::Char('x') ? 0 : 2);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the wait for the buttons never ended";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
