// Letting go of the mouse, now kit::WaitForButtonsUp.
#pragma once

#include "kit/Input.h"

namespace kestrel {

using kit::WaitForButtonsUp;

}  // namespace kestrel
