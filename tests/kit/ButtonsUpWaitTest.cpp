// Waiting for the mouse buttons to come up while a key is queued: the
// release must still be read, or the wait never ends.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "kit/Kit.h"
#include "simulation/CallerKey.h"
#include "support/ScriptedConsole.h"

using testing_support::ScriptedConsole;

namespace {

TEST(ButtonsUpWait, AReleaseAfterAQueuedKeyIsRead) {
  ScriptedConsole console;
  console.mouse = true;
  kit::Kit kit(console);
  console.MousePress(10, 5).Type("x").MouseRelease(10, 5);
  kit.WaitForInput();
  ASSERT_NE(kit.mouse.Buttons(), 0);
  int waits = 0;
  while (kit.mouse.Buttons() != 0 && waits < 1000) {
    kit.WaitForInput();
    ++waits;
  }
  EXPECT_EQ(kit.mouse.Buttons(), 0) << "the release was never read";
  EXPECT_EQ(kit.ReadKeyEvent(), kit::Char('x'));  // the key still waits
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
    ::_exit(kit.ReadKeyEvent() == kit::Char('x') ? 0 : 2);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the wait for the buttons never ended";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
