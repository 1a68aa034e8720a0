// The command types and data kinds the grid editor treats in its own way.
#pragma once

#include <cstdint>

#include "menu/CommandTypes.h"

namespace kestrel {

// A type of the catalogue; the others have no data kind and no prompt.
constexpr bool IsKnownType(uint8_t type) { return type < CommandTypeCount; }

// The data kind of a known type; 0 (no data) for the others too.
inline int DataKindOfType(uint8_t type) { return IsKnownType(type) ? DataKindOf(type) : 0; }

}  // namespace kestrel
