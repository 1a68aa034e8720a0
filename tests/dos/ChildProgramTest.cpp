#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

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

TEST_F(ChildProgramTest, AProcessorThatCannotStartGivesMinusOne) {
  EnvSetting broken{"COMSPEC", (tree / "no-such-shell").c_str()};
  EXPECT_EQ(dos::RunChildProgram(drives, "echo"), -1);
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
