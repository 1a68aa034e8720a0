/*
 * Runs the simulate command on a demo menu cut down to two entries, with the answers queued on the
 * console beforehand, then checks the screen both while the command waits and after it has
 * returned.
 */
#include <gtest/gtest.h>

#include "app/ViewCommands.h"
#include "support/DemoApp.h"
#include "support/MenuEdits.h"
#include "support/ScreenChecks.h"

using namespace kestrel;
using testing_support::DemoApp;

// Text, Simulate text: a screen that an automatic Goto ends without a
// prompt stays until a key, so that the sysop sees it.
TEST(SimulateTextCommand, AScreenWithoutAPromptWaitsForAKey) {
  DemoApp t;
  App& app = t.app;
  app.bbs = BbsSetup{"C:\\RA\\MENUS", "C:\\RA\\TEXT\\"};
  testing_support::EditMenu(app.openMenu, [&](MenuDocument& edited, TextScreen&) { edited.entryCount = 2; });
  testing_support::EditMenu(app.openMenu, [&](MenuDocument& edited, TextScreen&) { edited.Entry(1).type = 0; });
  testing_support::EditMenu(app.openMenu, [&](MenuDocument&, TextScreen& editedText) { editedText.Line(1).text = "Welcome, caller"; });
  // Type 1 with the automatic hot key makes entry 2 run without a key press, so the command prompt
  // is never reached.
  testing_support::EditMenu(app.openMenu, [&](MenuDocument& edited, TextScreen&) { edited.Entry(2).type = 1; });
  testing_support::EditMenu(app.openMenu, [&](MenuDocument& edited, TextScreen&) { edited.Entry(2).hotKey = AutoHotKey; });
  testing_support::EditMenu(app.openMenu, [&](MenuDocument& edited, TextScreen&) { edited.Entry(2).data = "MAIN"; });
  const kit::Screen before = t.kit.screen;
  t.console.Enter();  // the level
  t.console.Then([&] {
    EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, "Welcome, caller"));
    EXPECT_FALSE(testing_support::ScreenHas(t.kit.screen, "Command :"));
  });
  // This key ends the wait; had the command returned without waiting, it would still be queued and
  // Done() would be false.
  t.console.Type("x");
  SimulateTextCommand(app, CommandCode::SimulateTextAnsi);
  EXPECT_TRUE(t.console.Done());
  EXPECT_TRUE(t.kit.screen.Cells() == before.Cells());
  // Enter alone accepted the level on offer, so 64000 is what remains.
  EXPECT_EQ(app.state.simulationLevel, 64000);
}
