// The hot keys of one menu: two entries that a caller of one level sees
// with the same key, keys highlighted in the text that no entry has, and
// entries with a key but no text to show it.
#pragma once

#include <vector>

#include "check/Finding.h"
#include "check/MenuWeb.h"
#include "config/BbsConfig.h"

namespace kestrel {

void CheckHotKeys(const SecurityLevelTable& levels, const WebMenu& menu, std::vector<Finding>& findings);

// The characters of a display text that stand alone between two "^"
// marks ("^M^  Messages" gives M): the keys the text shows.
std::vector<uint8_t> HighlightedKeys(std::string_view display);

}  // namespace kestrel
