/*
 * Sends each key and polls for its text; text already on the pane satisfies the wait at once, so
 * pick text new there.
 */
#include "support/TmuxSteps.h"

namespace testing_support {

::testing::AssertionResult Walk(Tmux& tmux, std::initializer_list<Step> steps) {
  for (const Step& step : steps) {
    tmux.SendKeys({step.key});
    if (!tmux.WaitForText(step.shows))
      return ::testing::AssertionFailure() << step.key << " did not bring up \"" << step.shows << "\"\n"
                                           << tmux.Capture();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
