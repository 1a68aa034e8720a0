// The 167-byte record of a .MNU file as a table of fields. The header
// record uses the same fields with its own meanings (noted on the right).
#pragma once

#include "dos/FieldLayout.h"

namespace kestrel::record {

constexpr dos::Field Type{0, 1};      // header: highlightForeground
constexpr dos::Field Security{1, 2};  // header: highlightBackground (low byte used)
constexpr dos::Field Flags{3, 4};     // groups A, B, C, D
constexpr dos::Field Display{7, 76};  // header: prompt
constexpr dos::Field HotKey{83, 1};
constexpr dos::Field Data{84, 81};
constexpr dos::Field Foreground{165, 1};  // header: promptForeground
constexpr dos::Field Background{166, 1};  // header: promptBackground

}  // namespace kestrel::record
