// The next key or a click standing for one, now kit::ReadKeyOrClick.
#pragma once

#include "kit/Input.h"

namespace kestrel {

using kit::ReadKeyOrClick;

}  // namespace kestrel
