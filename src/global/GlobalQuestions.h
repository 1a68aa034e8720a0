// The questions of a global run: the start and confirmation prompt that a
// key or a mouse button answers, and the two yes/no questions.
#pragma once

#include <cstdint>

namespace kit {
class Kit;
}

namespace kestrel {

// Waits for a key or a left or right click. lastKey becomes the key in
// capitals (0 for an extended key, a blank for a click). False for Esc or
// the right button, true otherwise.
bool WaitAcceptOrCancel(kit::Kit& kit, uint8_t& lastKey);

// "Abort the global proccess (Y/N) ?": true for Y.
bool AskAbortGlobal(kit::Kit& kit);

// Asked before a run whose pattern matches every entry: true for Y.
bool AskEveryEntryMatches(kit::Kit& kit);

}  // namespace kestrel
