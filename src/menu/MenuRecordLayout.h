// The 167-byte record of a .MNU file as a table of fields. The header
// record uses the same fields with its own meanings (noted on the right).
#pragma once

#include "menu/FieldLayout.h"
#include "menu/MenuRecord.h"

namespace kestrel::record {

constexpr Field Type{0, 1};      // header: highlightForeground
constexpr Field Security{1, 2};  // header: highlightBackground (low byte used)
constexpr Field Flags{3, 4};     // groups A, B, C, D
constexpr Field Display{7, 76};  // header: prompt
constexpr Field HotKey{83, 1};
constexpr Field Data{84, 81};
constexpr Field Foreground{165, 1};  // header: promptForeground
constexpr Field Background{166, 1};  // header: promptBackground
static_assert(Background.End() == RecordSize);

}  // namespace kestrel::record
