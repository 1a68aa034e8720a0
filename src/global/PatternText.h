// The patterns of a global run written as entry blocks of the menu text
// (kestrel --dump): "type: 1", "menu name: MAIN", "key: M". A setting
// left out stays "any".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "global/EntryPattern.h"

namespace kestrel {

// What a pattern is for: only the entry an add appends has a display text
// and colours, since no run tests or changes them.
enum class PatternUse { Search, Replacement, NewEntry };

struct PatternTextError {
  int line = 0;  // from 1, in the text given
  std::string message;
};

// Puts each "name: value" line of the text into the pattern; blank lines,
// lines starting with "#" and "entry" lines (of a block copied from the
// text of a menu) are skipped. given holds the settings put so far, so
// that one given twice is an error. Nothing, or the first error.
std::optional<PatternTextError> AddPatternLines(EntryPattern& pattern, std::string_view text, PatternUse use,
                                                std::vector<std::string>& given);

// A pattern file: the lines of the first pattern, then, after a line
// "with", those of the second; a line "search" may stand first.
struct PatternFileParts {
  std::string first, second;
  int secondStartsAt = 0;  // the line of the file the second part starts after
  bool hasSecond = false;
};
PatternFileParts SplitPatternFile(std::string_view text);

}  // namespace kestrel
