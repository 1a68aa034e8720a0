// The lock other Kestrels see: held on the file itself, seen by a second
// holder, gone with its object, never on anything but a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "dos/Drives.h"
#include "dos/FileLock.h"
#include "dos/TempTree.h"

namespace dos {
namespace {

namespace fs = std::filesystem;

TEST(FileLock, ASecondHolderSeesItUntilTheFirstLetsGo) {
  testing_support::TempTree tree;
  tree.File("MENUS/TOP.MNU", "menu");
  Drives drives;
  drives.Map('C', tree.Root());
  const auto before = fs::directory_iterator(tree / "MENUS");

  FileLock first;
  EXPECT_EQ(first.Take(drives, "C:\\MENUS\\TOP.MNU"), LockState::Held);
  // The lock was taken as TOP.MNU, so a match here shows that identity follows the file, not the
  // spelling.
  EXPECT_TRUE(first.Holds(IdentifyFile(drives, "C:\\MENUS\\top.mnu")));
  {
    // Destroying this refused holder must not free the first one's lock, which the third attempt
    // below confirms.
    FileLock second;
    EXPECT_EQ(second.Take(drives, "C:\\MENUS\\TOP.MNU"), LockState::HeldElsewhere);
    EXPECT_FALSE(second.Holds(IdentifyFile(drives, "C:\\MENUS\\TOP.MNU")));
  }
  // The move carries the lock along: it stays held until moved releases it.
  FileLock moved = std::move(first);
  FileLock third;
  EXPECT_EQ(third.Take(drives, "C:\\MENUS\\TOP.MNU"), LockState::HeldElsewhere);
  moved.Release();
  EXPECT_EQ(third.Take(drives, "C:\\MENUS\\TOP.MNU"), LockState::Held);

  // Nothing is left beside the menu.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(tree / "MENUS")) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST(FileLock, WorksInAReadOnlyDirectoryAndTakesNothingButARegularFile) {
  testing_support::TempTree tree;
  tree.File("RO/TOP.MNU", "menu");
  Drives drives;
  drives.Map('C', tree.Root());
  ASSERT_EQ(::mkfifo((tree / "RO" / "PIPE.MNU").c_str(), 0600), 0);
  fs::create_directory(tree / "RO" / "DIR.MNU");
  // Without write permission no lock file could be created beside the menu. The pipe and directory
  // had to be made before this.
  fs::permissions(tree / "RO", fs::perms::owner_read | fs::perms::owner_exec);

  FileLock lock;
  EXPECT_EQ(lock.Take(drives, "C:\\RO\\TOP.MNU"), LockState::Held);
  FileLock other;
  EXPECT_EQ(other.Take(drives, "C:\\RO\\TOP.MNU"), LockState::HeldElsewhere);
  // A pipe, a directory, a missing name and an unmapped drive give None, distinct from
  // HeldElsewhere.
  for (const char* name : {"C:\\RO\\PIPE.MNU", "C:\\RO\\DIR.MNU", "C:\\RO\\NONE.MNU", "Q:\\NO\\DRIVE.MNU"})
    EXPECT_EQ(other.Take(drives, name), LockState::None) << name;
  // TempTree's destructor restores rights only on its root, so RO must be writable again before
  // its entries can be removed.
  fs::permissions(tree / "RO", fs::perms::owner_all);
}

}  // namespace
}  // namespace dos
