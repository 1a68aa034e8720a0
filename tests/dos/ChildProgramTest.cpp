#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "dos/ChildProgram.h"
#include "dos/Errors.h"
#include "dos/TempTree.h"
#include "support/EnvSetting.h"

namespace {

using testing_support::EnvSetting;
using testing_support::TempTree;
namespace fs = std::filesystem;

void MakeProgram(const fs::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << "#!/bin/sh\nexit 0\n";
  ::chmod(path.c_str(), 0755);
}

class ChildProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bbs = tree.Dir("bbs dir");  // a host directory with a blank in its name
    tree.File("bbs dir/TXT/welcome.asc", "Welcome!\r\n");
    tree.File("bbs dir/TXT/a;b.txt", "x");
    MakeProgram(tree / "bin/qedit");
    MakeProgram(tree / "bbs dir/TOOLS/view");
    drives.Map('C', bbs);
    ASSERT_EQ(drives.ChangeDirectory("C:\\TXT"), dos::Ok);
  }
  TempTree tree;
  fs::path bbs;
  dos::Drives drives;
  EnvSetting path{"PATH", ((tree / "bin").string() + ":/usr/bin:/bin").c_str()};
  EnvSetting comspec{"COMSPEC", "/bin/sh"};
};

TEST_F(ChildProgramTest, WordsNamingFilesGetTheirRealNames) {
  std::string root = bbs.string();
  struct Case {
    std::string dos, host;
  } cases[] = {
      {"QEDIT WELCOME.ASC", "qedit welcome.asc"},
      {"QEDIT.EXE WELCOME.ASC", "qedit welcome.asc"},
      {"qedit welcome.asc", "qedit welcome.asc"},
      {"QEDIT  MISSING.TXT\tWELCOME.ASC", "qedit  MISSING.TXT\twelcome.asc"},
      {"QEDIT A;B.TXT", "qedit 'a;b.txt'"},  // a real name is quoted when it needs to be
      {"QEDIT C:\\TXT\\WELCOME.ASC", "qedit '" + root + "/TXT/welcome.asc'"},
      {"C:\\TOOLS\\VIEW.EXE WELCOME.ASC", "'" + root + "/TOOLS/view' welcome.asc"},
      {"ECHO $HOME WELCOME.ASC", "echo $HOME welcome.asc"},
      {"QEDIT 'WELCOME.ASC'", "qedit 'WELCOME.ASC'"},  // the sysop's own quoting stays
      {"QEDIT WELCOME.ASC>OUT.TXT", "qedit WELCOME.ASC>OUT.TXT"},
      {"NOSUCHPROGRAM WELCOME.ASC", "NOSUCHPROGRAM welcome.asc"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::HostCommandLine(drives, c.dos), c.host) << c.dos;
}

TEST_F(ChildProgramTest, RunsInTheCurrentDirectoryAndGivesTheExitStatus) {
  EXPECT_EQ(dos::RunChildProgram(drives, "CAT WELCOME.ASC > COPY.TXT; pwd > WHERE.TXT"), 0);
  EXPECT_EQ(TempTree::Read(bbs / "TXT/COPY.TXT"), "Welcome!\r\n");
  EXPECT_EQ(TempTree::Read(bbs / "TXT/WHERE.TXT"), (bbs / "TXT").string() + "\n");
  EXPECT_EQ(dos::RunChildProgram(drives, "ECHO WELCOME.ASC A;B.TXT > NAMES.TXT"), 0);
  EXPECT_EQ(TempTree::Read(bbs / "TXT/NAMES.TXT"), "welcome.asc a;b.txt\n");
  EXPECT_EQ(dos::RunChildProgram(drives, "exit 3"), 3);
}

TEST_F(ChildProgramTest, InterruptsReachTheChildButNotKestrel) {
  // The child's shell is killed by its own SIGINT ...
  EXPECT_EQ(dos::RunChildProgram(drives, "kill -INT $$"), 128 + SIGINT);
  // ... while one sent to Kestrel meanwhile is ignored (else this test dies).
  EXPECT_EQ(dos::RunChildProgram(drives, "kill -INT $PPID; kill -QUIT $PPID; exit 0"), 0);
  struct sigaction now {};
  ::sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);  // put back afterwards
}

TEST_F(ChildProgramTest, AProcessorThatCannotStartIsPassedOver) {
  // $SHELL stands in for a missing $COMSPEC, and leaves a mark that it did.
  fs::path shell = tree / "bin/marking-shell";
  std::ofstream(shell) << "#!/bin/sh\necho used > SHELL.USED\nexec /bin/sh \"$@\"\n";
  ::chmod(shell.c_str(), 0755);
  {
    EnvSetting broken{"COMSPEC", (tree / "no-such-shell").c_str()}, fallback{"SHELL", shell.c_str()};
    EXPECT_EQ(dos::RunChildProgram(drives, "exit 7"), 7);
    EXPECT_TRUE(fs::exists(bbs / "TXT/SHELL.USED"));
  }
  {
    EnvSetting broken{"COMSPEC", (tree / "no-such-shell").c_str()}, missing{"SHELL", "/no/such/shell"};
    EXPECT_EQ(dos::RunChildProgram(drives, "exit 8"), 8);  // /bin/sh
  }
  // Nothing starts where the current directory has gone.
  fs::remove_all(bbs / "TXT");
  EXPECT_EQ(dos::RunChildProgram(drives, "exit 0"), dos::ChildNotStarted);
}

// Runs body in a child process (a Kestrel of its own), ended by an alarm
// should it hang; gives its wait status.
int InChild(const std::function<void()>& body, const std::function<void(pid_t)>& meanwhile = {}) {
  pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(20);
    body();
    ::_exit(0);
  }
  if (meanwhile) meanwhile(pid);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

// The pid a child program wrote into a file, once it is there.
pid_t WrittenPid(const fs::path& file) {
  for (int i = 0; i < 500; ++i) {
    pid_t pid = 0;
    std::ifstream(file) >> pid;
    if (pid > 0) return pid;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

bool Gone(pid_t pid) {
  for (int i = 0; i < 200; ++i) {
    if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST_F(ChildProgramTest, AStoppedChildGoesOnAndSignalsStartAtTheirDefaults) {
  int status = InChild([&] {
    // As Kestrel has them: ignored, and not to be inherited.
    ::signal(SIGUSR1, SIG_IGN);
    ::signal(SIGPIPE, SIG_IGN);
    if (dos::RunChildProgram(drives, "kill -STOP $$; exit 4") != 4) ::_exit(1);
    if (dos::RunChildProgram(drives, "kill -USR1 $$; exit 0") != 128 + SIGUSR1) ::_exit(2);
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A hang-up or termination of Kestrel while a child runs reaches the child;
// Kestrel waits for it to end (killing one that will not once the grace
// period is over), then ends by the signal itself.
TEST_F(ChildProgramTest, AnEndingSignalIsPassedOnToTheChild) {
  using Clock = std::chrono::steady_clock;
  constexpr std::chrono::milliseconds ShortGrace{300};
  struct Case {
    int signal;
    const char* line;
    bool obeys;  // an obeying child is waited for with the usual grace period
  } cases[] = {
      {SIGTERM, "echo $$ > CHILD.PID; exec sleep 30", true},
      {SIGHUP, "trap '' HUP; echo $$ > CHILD.PID; exec sleep 30", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    fs::remove(bbs / "TXT/CHILD.PID");
    dos::ChildOptions options;
    if (!c.obeys) options.endingGrace = ShortGrace;
    pid_t child = -1;
    Clock::time_point sent{};
    int status = InChild([&] { dos::RunChildProgram(drives, c.line, options); },
                         [&](pid_t kestrel) {
                           child = WrittenPid(bbs / "TXT/CHILD.PID");
                           sent = Clock::now();
                           ::kill(kestrel, c.signal);
                         });
    double seconds = std::chrono::duration<double>(Clock::now() - sent).count();
    ASSERT_GT(child, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
    EXPECT_TRUE(Gone(child));
    if (c.obeys) {
      EXPECT_LT(seconds, 3);  // well inside the 5 s an obeying child would be given
    } else {
      EXPECT_GE(seconds, std::chrono::duration<double>(ShortGrace).count()) << "killed before its grace period";
      EXPECT_LT(seconds, 3);
    }
  }
}

TEST(CommandProcessor, ComspecThenShellThenBinSh) {
  {
    EnvSetting comspec{"COMSPEC", "/opt/shell"}, shell{"SHELL", "/bin/zsh"};
    EXPECT_EQ(dos::CommandProcessor(), "/opt/shell");
  }
  {
    EnvSetting comspec{"COMSPEC", nullptr}, shell{"SHELL", "/bin/zsh"};
    EXPECT_EQ(dos::CommandProcessor(), "/bin/zsh");
  }
  {
    EnvSetting comspec{"COMSPEC", ""}, shell{"SHELL", nullptr};
    EXPECT_EQ(dos::CommandProcessor(), "/bin/sh");
  }
}

}  // namespace
