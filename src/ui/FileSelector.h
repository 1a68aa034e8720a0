// Choosing a file from a listing of a directory, or typing its name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dos {
class Drives;
}
namespace kit {
class Kit;
}

namespace kestrel {

struct FileSelection {
  // As the sysop sees it: in capitals, without the extension in menu mode,
  // with the listed directory in front when that is not the current one.
  std::string name;
  // The file itself: the same place, with the extension and the host's own
  // spelling of the name, so that what is opened is what was chosen.
  std::string path;
};

// Lists what request names (a wildcard, with a drive or directory in
// front when wanted). In menu mode names are shown without ".MNU", a typed
// name gets it, and a typed name of a menu that does not exist may be
// created from newMenuRecord (one header record; none, no creating). Nothing when cancelled
// or when the listing fails. The current directory is the same afterwards.
std::optional<FileSelection> FileSelector(kit::Kit& kit, dos::Drives& drives, std::string_view request,
                                          bool menuMode, std::span<const uint8_t> newMenuRecord = {});

}  // namespace kestrel
