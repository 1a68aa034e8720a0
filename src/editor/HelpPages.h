// The help pictures with their key lists: picture 3 gets the grid editor's
// keys, picture 4 the text screen editor's, each from its key table. The
// help picture generator makes the program's images with this at build time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "help/KeyLists.h"

namespace kestrel {

// The keys a picture lists (none for the title and closing screens).
std::vector<KeyHelp> HelpPageKeys(int number);

// The cells of picture `number` made from its source, or nothing with the
// reason in `error`.
std::optional<kit::Screen::CellArray> MakeHelpPage(int number, std::string_view source, std::string& error);

}  // namespace kestrel
