/*
 * Drives the accept-or-cancel wait with scripted keys and clicks, and checks the state a fresh set
 * of global operations starts from. Each case builds its own BareApp, so neither keys nor state
 * carry over from one case to the next.
 */
#include <gtest/gtest.h>

#include "app/GlobalCommands.h"
#include "global/GlobalQuestions.h"
#include "support/BareApp.h"
#include "support/KeyScript.h"

namespace kestrel {
namespace {

TEST(WaitAcceptOrCancel, KeysAndButtons) {
  struct Case {
    const char* input;
    bool accepted;
    uint8_t lastKey;
  };
  const Case cases[] = {
      {"y", true, 'Y'},         {"n", true, 'N'},  // N is for the caller to judge
      {"<ESC>", false, 27},     {"<F1>", true, 0},
      {"<CLICK 3 3>", true, ' '}, {"<RCLICK 3 3>", false, ' '},
  };
  for (const Case& c : cases) {
    testing_support::BareApp t(true);
    testing_support::ScriptKeys(t.console, c.input);
    // No case expects 99, so a call that left the key unset would fail.
    uint8_t key = 99;
    EXPECT_EQ(WaitAcceptOrCancel(*t.kit, key), c.accepted) << c.input;
    EXPECT_EQ(key, c.lastKey) << c.input;
    t.console.DropTrailingReleases();  // a click answers on its press
  }
}

TEST(InitGlobalOperations, ClearedPatternsStartWildcardsAndTheScreensColours) {
  for (bool mono : {false, true}) {
    testing_support::BareApp t(false, mono);
    // Without this leftover, a search pattern that was never cleared could pass unnoticed.
    t.app->global.replaceSearch.data = "left over";
    InitGlobalOperations(*t.app);
    const GlobalState& state = t.app->global;
    EXPECT_EQ(state.replaceSearch, ClearedPattern());
    EXPECT_EQ(state.addNew, ClearedPattern());
    EXPECT_EQ(state.deleteWildcard, "*.MNU");
    EXPECT_EQ(state.colours.screen, mono ? 0x0F : 0x4F);
    EXPECT_EQ(state.colours.confirm, mono ? 0x0F : 0x2F);
    // The background is the high half of the screen colour: 0x4F gives 4, 0x0F gives 0.
    EXPECT_EQ(state.colours.promptBackground, mono ? 0 : 4);
    EXPECT_EQ(state.colours.form, 0x17);
  }
}

}  // namespace
}  // namespace kestrel
