#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "dos/DirectoryFiles.h"
#include "dos/Errors.h"
#include "dos/TempTree.h"

namespace {

using testing_support::TempTree;
namespace fs = std::filesystem;

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DirectoryFiles, ReadsWholeFilesOfAnySize) {
  TempTree tree;
  std::string big(200 * 1024 + 7, 'b');
  tree.File("MENU/TOP.MNU", "top");
  tree.File("MENU/BIG.MNU", big);
  tree.File("MENU/EMPTY.MNU", "");
  tree.Dir("MENU/SUB");
  dos::Drives drives;
  drives.Map('C', tree.Root());
  dos::DirectoryFiles files;
  ASSERT_EQ(files.Open(drives, "C:\\menu\\"), dos::Ok);

  std::vector<uint8_t> bytes;
  ASSERT_EQ(files.Read("top.mnu", bytes), dos::Ok);  // found without regard to case
  EXPECT_EQ(Text(bytes), "top");
  ASSERT_EQ(files.Read("BIG.MNU", bytes), dos::Ok);
  EXPECT_EQ(Text(bytes), big);
  ASSERT_EQ(files.Read("EMPTY.MNU", bytes), dos::Ok);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(files.Read("SUB", bytes), dos::AccessDenied);
  EXPECT_EQ(files.Read("NONE.MNU", bytes), dos::FileNotFound);

  dos::DirectoryFiles missing;
  EXPECT_EQ(missing.Open(drives, "C:\\NODIR\\"), dos::PathNotFound);
}

TEST(DirectoryFiles, SavesAsTheSafeSaveDoes) {
  TempTree tree;
  fs::path top = tree.File("MENU/top.mnu", "old");
  ::chmod(top.c_str(), 0604);
  fs::path locked = tree.File("MENU/LOCKED.MNU", "kept");
  ::chmod(locked.c_str(), 0444);
  fs::path real = tree.File("ELSEWHERE/REAL.MNU", "real");
  fs::create_symlink(real, tree / "MENU" / "LINK.MNU");
  dos::Drives drives;
  drives.Map('C', tree.Root());
  dos::DirectoryFiles files;
  ASSERT_EQ(files.Open(drives, "C:\\MENU"), dos::Ok);

  // An old file of another spelling is replaced, keeping its mode.
  ASSERT_EQ(files.Save("TOP.MNU", Bytes("new"), dos::SaveOptions::SysopsName().FlushedLater()), dos::Ok);
  EXPECT_EQ(TempTree::Read(top), "new");
  struct stat st;
  ASSERT_EQ(::stat(top.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  // A new name as given, found in either case afterwards.
  ASSERT_EQ(files.Save("Fresh.BAK", Bytes("1"), dos::SaveOptions::SysopsName().FlushedLater()), dos::Ok);
  ASSERT_EQ(files.Save("FRESH.BAK", Bytes("2"), dos::SaveOptions::SysopsName()), dos::Ok);
  EXPECT_EQ(TempTree::Read(tree / "MENU" / "Fresh.BAK"), "2");
  EXPECT_EQ(files.Save("LOCKED.MNU", Bytes("x"), dos::SaveOptions::SysopsName().FlushedLater()), dos::AccessDenied);
  EXPECT_EQ(TempTree::Read(locked), "kept");
  // A link is saved through to the file it names.
  ASSERT_EQ(files.Save("LINK.MNU", Bytes("through"), dos::SaveOptions::SysopsName().FlushedLater()), dos::Ok);
  EXPECT_EQ(TempTree::Read(real), "through");
  EXPECT_TRUE(fs::is_symlink(tree / "MENU" / "LINK.MNU"));
  EXPECT_EQ(files.Flush(), dos::Ok);

  EXPECT_EQ(Names(tree / "MENU"), (std::vector<std::string>{"Fresh.BAK", "LINK.MNU", "LOCKED.MNU", "top.mnu"}));
}

// A FIFO or a link to /dev/zero among the menus of a global run: refused at
// once, as a single file's open refuses them. The reads run in a child that
// an alarm ends, so a read that blocks or never ends fails the test.
TEST(DirectoryFiles, ReadsNothingButRegularFilesAndNeverBlocks) {
  TempTree tree;
  tree.File("MENU/TOP.MNU", "top");
  ASSERT_EQ(::mkfifo((tree / "MENU/PIPE.MNU").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", tree / "MENU/ZERO.MNU");
  pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(5);
    dos::Drives drives;
    drives.Map('C', tree.Root());
    dos::DirectoryFiles files;
    if (files.Open(drives, "C:\\MENU\\") != dos::Ok) ::_exit(1);
    std::vector<uint8_t> bytes;
    if (files.Read("PIPE.MNU", bytes) != dos::AccessDenied) ::_exit(2);
    if (files.Read("ZERO.MNU", bytes) != dos::AccessDenied) ::_exit(3);
    if (files.Read("TOP.MNU", bytes) != dos::Ok || Text(bytes) != "top") ::_exit(4);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "a read blocked or ran away";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
