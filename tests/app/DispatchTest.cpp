// After each command the main loop checks the window stack: a window the
// command left open is told as a fault (which fails every scripted test)
// and erased, so that what lies beneath comes back.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "app/Dispatch.h"
#include "app/MenuBar.h"
#include "support/BareApp.h"

using namespace kestrel;
using testing_support::BareApp;

namespace {

TEST(Dispatch, ACommandThatLeavesAWindowOpenIsToldAndTheWindowErased) {
  BareApp t;
  BuildMenuBar(*t.app);
  t.app->menuBar.Show(*t.kit);
  const size_t menuDepth = t.kit->windows.Depth();
  ASSERT_GT(menuDepth, 0u);
  // The grid, left with Esc, and while it waits a window that no one closes.
  t.console.Then([&] { t.kit->windows.Open(t.kit->screen, kit::PlainWindow(kit::Rect{30, 10, 50, 12}, 0x70)); });
  t.console.Esc();
  EXPECT_NONFATAL_FAILURE(DispatchCommand(*t.app, CommandCode::Edit), "left a window open");
  EXPECT_EQ(t.kit->windows.Depth(), menuDepth);
}

TEST(Dispatch, ClosingTheMenuBarIsNoFault) {
  BareApp t;
  BuildMenuBar(*t.app);
  RelabelSwitchItems(*t.app);
  t.app->menuBar.Show(*t.kit);
  t.console.Then([&] { t.app->menuBar.Erase(*t.kit); }).Esc();
  DispatchCommand(*t.app, CommandCode::Edit);
  EXPECT_EQ(t.console.faults, 0);
  EXPECT_EQ(t.kit->windows.Depth(), 0u);
}

}  // namespace
