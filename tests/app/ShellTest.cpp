#include <gtest/gtest.h>

#include "app/Shell.h"
#include "dos/TempTree.h"
#include "support/BareApp.h"
#include "support/ScreenChecks.h"

namespace {

// The shell starts in the current directory; with that gone nothing can
// start, and the sysop is told instead of seeing nothing happen.
TEST(Shell, AShellThatCannotStartIsReported) {
  testing_support::BareApp t;
  testing_support::TempTree tree;
  tree.Dir("GONE");
  t.drives.Map('C', tree.Root());
  ASSERT_EQ(t.drives.ChangeDirectory("C:\\GONE"), 0);
  std::filesystem::remove(tree / "GONE");
  bool shown = false;
  t.console.Then([&] { shown = testing_support::ScreenHas(t.Screen(), "The command processor could not be started"); })
      .Enter();
  kestrel::RunShell(*t.app);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(t.console.Done());
  EXPECT_FALSE(testing_support::ScreenHas(t.Screen(), "could not be started"));
}

}  // namespace
