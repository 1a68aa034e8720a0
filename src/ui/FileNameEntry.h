// The small window of the file selector where a name is typed instead of
// chosen: the name must exist, or in menu mode may be created as a new
// menu.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ui/FileSelection.h"

namespace dos {
class Drives;
}
namespace kit {
class Kit;
}

namespace kestrel {

// Whether a typed character may begin a file name; the others (control
// characters and DOS's separators) leave the list as it is.
bool CanStartFileName(uint8_t ch);

struct NamePlace {
  std::string directory;  // the listed directory, a typed name is taken from there
  std::string prefix;     // what goes before the name in the result: "" or the directory
};

// Opens the name window with the first character typed (in capitals).
// Gives the selection when a name was accepted, nothing when the list
// is to go on. A new menu is written from newMenuRecord, one record; with
// none given no menu is created.
std::optional<FileSelection> EnterFileName(kit::Kit& kit, const dos::Drives& drives, uint8_t first,
                                           const NamePlace& place, bool menuMode,
                                           std::span<const uint8_t> newMenuRecord);

}  // namespace kestrel
