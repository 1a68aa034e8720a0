// The key a simulated caller answers with.
#pragma once

#include "kit/Keys.h"

namespace kit {
class Kit;
}

namespace kestrel {

// Waits for a key, or a mouse button: the left one gives Enter and the
// right one Esc (the click is used up once the buttons are up again).
// Clicks made before the wait do not count.
kit::Key WaitForCallerKey(kit::Kit& kit);

}  // namespace kestrel
