// The Os shell through a real terminal: whatever the shell does with the
// terminal or however Kestrel is ended meanwhile, Kestrel gets the terminal
// back and the shell does not stay behind on it.
#include <gtest/gtest.h>

#include <signal.h>


#include "support/RecordedKestrel.h"

namespace {

using testing_support::ExpectTerminalRestored;
using testing_support::RecordedKestrel;

const std::vector<std::pair<std::string, std::string>> ShellEnvironment = {{"COMSPEC", "/bin/sh"},
                                                                           {"PS1", "shell> "}};

void StartShell(RecordedKestrel& kestrel) {
  ASSERT_TRUE(kestrel.WaitForGrid()) << kestrel.tmux.Capture();
  kestrel.tmux.SendKeys({"Escape"});
  ASSERT_TRUE(kestrel.tmux.WaitForText("Menu files related functions")) << kestrel.tmux.Capture();
  kestrel.tmux.SendKeys({"M-j"});
  ASSERT_TRUE(kestrel.tmux.WaitForText("shell>")) << kestrel.tmux.Capture();
}

// The interactive shell takes the terminal for a process group of its own
// and dies holding it; the next key must not read as a hang-up.
TEST(ChildProgramE2E, AShellThatDiesHoldingTheTerminalGivesItBack) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  RecordedKestrel kestrel(bbs, ShellEnvironment);
  ASSERT_NO_FATAL_FAILURE(StartShell(kestrel));
  kestrel.tmux.SendText("kill -9 $$");
  kestrel.tmux.SendKeys({"Enter"});
  ASSERT_TRUE(kestrel.tmux.WaitForText("Menu files related functions")) << kestrel.tmux.Capture();
  kestrel.tmux.SendKeys({"Enter"});  // File opens its list
  EXPECT_TRUE(kestrel.tmux.WaitForText("Load another menu")) << kestrel.tmux.Capture();
  kestrel.tmux.SendKeys({"M-x"});
  ExpectTerminalRestored(kestrel);
  EXPECT_EQ(kestrel.tmux.ExitStatus(), 0);
}

// A hang-up or termination while the shell runs reaches the shell (an
// interactive one ignores SIGTERM and is killed after a grace period);
// then Kestrel ends by the signal with the terminal restored.
TEST(ChildProgramE2E, AnEndingSignalReachesTheShellFirst) {
  SKIP_WITHOUT_TMUX();
  for (int sig : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(sig);
    testing_support::TempBbs bbs;
    RecordedKestrel kestrel(bbs, ShellEnvironment);
    ASSERT_NO_FATAL_FAILURE(StartShell(kestrel));
    int pid = kestrel.Pid();
    int shell = testing_support::ChildOf(pid);
    ASSERT_GT(shell, 0);
    ASSERT_EQ(::kill(pid, sig), 0);
    // Kestrel waited for the shell: it is gone by the time Kestrel is.
    ASSERT_TRUE(kestrel.WaitForEnd());
    EXPECT_NE(::kill(shell, 0), 0) << "the shell outlived Kestrel";
    ExpectTerminalRestored(kestrel);
    EXPECT_EQ(kestrel.tmux.ExitStatus(), 128 + sig);
  }
}

}  // namespace
