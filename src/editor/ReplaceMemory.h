// What the replace commands of the current menu remember from one use to
// the next, for the whole run.
#pragma once

#include <cstdint>
#include <string>

#include "menu/MenuRecord.h"

namespace kestrel {

struct ReplaceMemory {
  std::string search;       // up to 80 characters
  std::string replacement;  // up to 80 characters
  uint16_t security = 0;
  FlagSet flags;
};

}  // namespace kestrel
