// Choosing a file from a listing of a directory, or typing its name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/FileSelection.h"

namespace dos {
class Drives;
}
namespace kit {
class Kit;
}

namespace kestrel {

// Lists what request names (a wildcard, with a drive or directory in
// front when wanted). In menu mode names are shown without ".MNU", a typed
// name gets it, and a typed name of a menu that does not exist may be
// created from newMenuRecord (one header record; none, no creating). Nothing when cancelled
// or when the listing fails. The current directory is the same afterwards.
std::optional<FileSelection> FileSelector(kit::Kit& kit, dos::Drives& drives, std::string_view request,
                                          bool menuMode, std::span<const uint8_t> newMenuRecord = {});

}  // namespace kestrel
