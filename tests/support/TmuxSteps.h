// Walks through the program's screens key by key, each key sent once the
// one before has shown what it brings up.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/Tmux.h"

namespace testing_support {

// A key by tmux's name (or a word typed as it is) and a text it brings up.
struct Step {
  std::string key;
  std::string shows;
};

// Fails at the first step whose text does not show, with the pane.
::testing::AssertionResult Walk(Tmux& tmux, std::initializer_list<Step> steps);

}  // namespace testing_support
