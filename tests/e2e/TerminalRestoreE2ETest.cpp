// However Kestrel ends, the terminal is left as it was found: the same tty
// modes (stty -g before and after, in the same pane), the normal screen,
// mouse reporting and the application keypad off.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <string>

#include "support/RecordedKestrel.h"

namespace {

using testing_support::ExpectTerminalRestored;
using testing_support::RecordedKestrel;
namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro above under its address sanitizer, while Clang answers through
// __has_feature. FatalSignal reads the result to decide which exit statuses it accepts.
constexpr bool Sanitized = true;
#elif defined(__has_feature)
constexpr bool Sanitized = __has_feature(address_sanitizer);
#else
constexpr bool Sanitized = false;
#endif

TEST(TerminalRestoreE2E, AfterAnOrderlyQuitAndAnErrorEnd) {
  SKIP_WITHOUT_TMUX();
  {
    testing_support::TempBbs bbs;
    RecordedKestrel kestrel(bbs);
    ASSERT_TRUE(kestrel.WaitForGrid()) << kestrel.tmux.Capture();
    EXPECT_EQ(kestrel.tmux.Format("#{alternate_on}#{mouse_any_flag}"), "11");
    kestrel.tmux.SendKeys({"M-x"});
    ASSERT_NO_FATAL_FAILURE(ExpectTerminalRestored(kestrel));
    EXPECT_EQ(kestrel.ExitStatus(), 0);
  }
  {
    testing_support::TempBbs bbs;
    fs::resize_file(bbs.home / "CONFIG.RA", 100);
    RecordedKestrel kestrel(bbs);
    ASSERT_TRUE(kestrel.started);
    ASSERT_NO_FATAL_FAILURE(ExpectTerminalRestored(kestrel));
    EXPECT_EQ(kestrel.ExitStatus(), 100);
    EXPECT_NE(kestrel.tmux.Capture().find("Error Code : 100"), std::string::npos) << kestrel.tmux.Capture();
  }
}

TEST(TerminalRestoreE2E, ADumbTerminalIsRefusedWithAMessage) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  RecordedKestrel kestrel(bbs, {{"TERM", "dumb"}});
  ASSERT_TRUE(kestrel.started);
  ASSERT_NO_FATAL_FAILURE(ExpectTerminalRestored(kestrel));
  EXPECT_EQ(kestrel.ExitStatus(), 1);
  EXPECT_NE(kestrel.tmux.CaptureHistory().find("'dumb' cannot place the cursor"), std::string::npos)
      << kestrel.tmux.CaptureHistory();
}

// Signals that mean nothing to Kestrel leave it running; it still takes keys.
TEST(TerminalRestoreE2E, StraySignalsAreIgnored) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  RecordedKestrel kestrel(bbs);
  ASSERT_TRUE(kestrel.WaitForGrid()) << kestrel.tmux.Capture();
  int pid = kestrel.Pid();
  ASSERT_GT(pid, 0);
  // After each signal Esc goes between the grid and the menu bar: a key
  // read after the signal has arrived, and answered.
  bool atBar = false;
  for (int sig : {SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGXFSZ,
                  SIGRTMIN, SIGRTMAX}) {
    SCOPED_TRACE(sig);
    ASSERT_EQ(::kill(pid, sig), 0);
    kestrel.tmux.SendKeys({"Escape"});
    atBar = !atBar;
    const char* shows = atBar ? "Menu files related functions" : " Alt-F10 Help ";
    ASSERT_TRUE(kestrel.tmux.WaitForText(shows)) << "ended by signal " << sig << "\n" << kestrel.tmux.Capture();
    EXPECT_FALSE(kestrel.Ended()) << "ended by signal " << sig;
  }
  kestrel.tmux.SendKeys({"M-x"});
  ASSERT_NO_FATAL_FAILURE(ExpectTerminalRestored(kestrel));
  EXPECT_EQ(kestrel.ExitStatus(), 0);
}

class FatalSignal : public ::testing::TestWithParam<int> {};

TEST_P(FatalSignal, UnwindsTheTerminalAndEndsByTheSignal) {
  SKIP_WITHOUT_TMUX();
  const int sig = GetParam();
  testing_support::TempBbs bbs;
  RecordedKestrel kestrel(bbs);
  ASSERT_TRUE(kestrel.WaitForGrid()) << kestrel.tmux.Capture();
  int pid = kestrel.Pid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(::kill(pid, sig), 0);
  ASSERT_NO_FATAL_FAILURE(ExpectTerminalRestored(kestrel));
  // The sanitizers report what they handle (SEGV, BUS, FPE) and exit so.
  int status = kestrel.ExitStatus();
  if (Sanitized && status != 128 + sig) EXPECT_NE(status, 0);
  else EXPECT_EQ(status, 128 + sig);
}

INSTANTIATE_TEST_SUITE_P(EveryEndingSignal, FatalSignal,
                         ::testing::Values(SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS,
                                           SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGXCPU),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // The suffix of the test name, such as TERM for SIGTERM. The names must
                           // be unique, and each value must be a signal the C library knows: for
                           // others sigabbrev_np returns null, which std::string cannot take.
                           return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
