// A hang-up or a request to end reaches the program as a value from the
// backend and as kit::HangUp from every wait for input after it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/TerminalBackend.h"
#include "support/ScriptedConsole.h"

namespace {

TEST(HangUp, IsThrownByTheWaitThatMeetsItAndByEveryWaitAfter) {
  testing_support::ScriptedConsole console;
  kit::Kit kit(console);
  console.Type("a").HangUp(SIGTERM);
  EXPECT_EQ(kit::ReadKey(kit), kit::Char('a'));
  // The script is used up: a wait that read it again would not throw HangUp.
  for (int wait = 0; wait < 3; ++wait) {
    try {
      if (wait == 0) kit::KeyPressed(kit);
      else if (wait == 1) kit::ReadKey(kit);
      else kit::WaitForInput(kit);
      ADD_FAILURE() << "wait " << wait << " returned";
    } catch (const kit::HangUp& end) {
      EXPECT_EQ(end.signal, SIGTERM);
    }
  }
}

// In a child process, since the signals and their ending are real: the
// first signal becomes the event (the child says so before it ends), a
// repeat soon after changes nothing, and EndBySignal ends the process by
// the first, without a core. SIGINT and SIGQUIT come only from outside
// (the keyboard is raw) and are taken as a request to end too.
TEST(HangUp, TheTerminalBackendReportsTheSignalAndEndsByIt) {
  for (int sig : {SIGHUP, SIGTERM, SIGINT, SIGQUIT}) {
    SCOPED_TRACE(sig);
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(told[0]);
      int input[2];
      FILE* output = std::fopen("/dev/null", "w");
      if (::pipe(input) != 0 || output == nullptr) ::_exit(2);
      kit::TerminalBackend backend(output, input[0], "xterm", kit::TerminalOptions{});
      auto reported = [&](int expected) {
        std::vector<kit::InputEvent> events = backend.ReadInput(-1);
        const auto* end = events.size() == 1 ? std::get_if<kit::HangUpEvent>(&events[0]) : nullptr;
        return end != nullptr && end->signal == expected;
      };
      ::raise(sig);
      if (!reported(sig)) ::_exit(3);
      ::raise(SIGHUP);  // the shell's repeat after the kernel's
      ::raise(SIGTERM);
      if (!reported(sig)) ::_exit(4);
      if (::write(told[1], "r", 1) != 1) ::_exit(5);
      backend.EndBySignal(sig);
    }
    ::close(told[1]);
    char byte = 0;
    const bool reported = ::read(told[0], &byte, 1) == 1 && byte == 'r';
    ::close(told[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(reported) << "the signal ended the process before the program heard of it";
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_FALSE(WCOREDUMP(status));
  }
}

}  // namespace
