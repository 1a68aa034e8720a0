// The Os shell through a real terminal: whatever the shell does with the
// terminal or however Kestrel is ended meanwhile, Kestrel gets the terminal
// back and the shell does not stay behind on it.
#include <gtest/gtest.h>

#include <signal.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/RecordedKestrel.h"

namespace {

namespace fs = std::filesystem;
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
  ASSERT_NO_FATAL_FAILURE(ExpectTerminalRestored(kestrel));
  EXPECT_EQ(kestrel.ExitStatus(), 0);
}

// A hang-up or termination while the interactive shell waits for a job
// that holds the terminal reaches the job and the shell, whose trap notes
// the signal and ends it; Kestrel waited for the shell, then ends by the
// signal with the terminal restored. (One that will not end is killed
// after a grace period: ChildProgramTest.)
TEST(ChildProgramE2E, AnEndingSignalReachesTheShellFirst) {
  SKIP_WITHOUT_TMUX();
  for (int sig : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(sigabbrev_np(sig));
    testing_support::TempBbs bbs;
    const fs::path rc = bbs.root / "shell.rc", got = bbs.root / "shell.got";
    std::ofstream(rc) << "trap 'echo HUP > \"$GOT\"; exit 1' HUP\n"
                         "trap 'echo TERM > \"$GOT\"; exit 1' TERM\n";
    auto env = ShellEnvironment;
    env.insert(env.end(), {{"ENV", rc.string()}, {"GOT", got.string()}});
    RecordedKestrel kestrel(bbs, env);
    ASSERT_NO_FATAL_FAILURE(StartShell(kestrel));
    kestrel.tmux.SendText("sleep 30");
    kestrel.tmux.SendKeys({"Enter"});
    ASSERT_TRUE(testing_support::WaitFor([&] { return kestrel.tmux.Format("#{pane_current_command}") == "sleep"; }))
        << kestrel.tmux.Capture();
    int pid = kestrel.Pid();
    int shell = testing_support::ChildOf(pid);
    int job = testing_support::ChildOf(shell);
    ASSERT_GT(shell, 0);
    ASSERT_GT(job, 0);
    ASSERT_EQ(::kill(pid, sig), 0);
    // Kestrel waited for the shell: it is gone by the time Kestrel is.
    ASSERT_TRUE(kestrel.WaitForEnd());
    EXPECT_NE(::kill(shell, 0), 0) << "the shell outlived Kestrel";
    std::ifstream said(got);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(said), {}), std::string(sigabbrev_np(sig)) + "\n");
    EXPECT_TRUE(testing_support::WaitFor([&] { return testing_support::ProcessEnded(job); })) << "the job lives on";
    ASSERT_NO_FATAL_FAILURE(ExpectTerminalRestored(kestrel));
    EXPECT_EQ(kestrel.ExitStatus(), 128 + sig);
  }
}

}  // namespace
