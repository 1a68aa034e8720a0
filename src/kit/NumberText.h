// Numbers as the screens show them.
#pragma once

#include <string>

namespace kit {

// Decimal digits right-aligned in width columns (width 0: the digits alone).
std::string NumberText(unsigned value, int width);

}  // namespace kit
