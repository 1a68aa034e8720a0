// Writes keys into a scripted console from a short notation, so tables of
// test cases can say what the user types: plain characters stand for
// themselves; <CR> <ESC> <BS> <TAB> <L> <R> <U> <D> <H> <E> <PGUP> <PGDN>
// <INS> <DEL> <^L> <^R> (Ctrl+Left/Right) <^Y> <F1>...<F7> <ALT-F10> <ALT-X> (any letter) are
// keys; <CLICK c r> and <RCLICK c r> are button clicks at a cell, <PRESS c r>,
// <MOVE c r> and <RELEASE c r> single left-button reports; <CHECK> runs the
// given check at that point.
#pragma once

#include <functional>
#include <string_view>

#include "support/ScriptedConsole.h"

namespace testing_support {

void ScriptKeys(ScriptedConsole& console, std::string_view keys,
                const std::function<void()>& check = {});

}  // namespace testing_support
