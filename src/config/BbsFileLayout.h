// Where Kestrel finds its fields in the BBS's binary files. Nothing else in
// these files is looked at.
#pragma once

#include "dos/FieldLayout.h"

namespace kestrel::bbsfile {

// CONFIG.RA, read as one block of its first ConfigBlockSize bytes. The
// BBS keeps 60 characters at each offset; Kestrel takes up to 66.
constexpr size_t PathChars = 66;
constexpr dos::Field MenuPath{751, PathChars + 1};
constexpr dos::Field TextPath{812, PathChars + 1};
// The room the BBS gives each path, for writers of CONFIG.RA.
constexpr dos::Field MenuPathStored{751, 61};
constexpr dos::Field TextPathStored{812, 61};

// MESSAGES.RA: 200 board records; a name of length 0 is no board.
constexpr size_t BoardRecordSize = 128;
constexpr dos::Field BoardName{0, 41};

// FILES.RA: 200 area records; only the name's length is used (0: no area).
constexpr size_t AreaRecordSize = 126;
constexpr dos::Field AreaName{0, 31};
constexpr dos::Field AreaPath{32, 41};

constexpr int RecordsPerFile = 200;

}  // namespace kestrel::bbsfile
