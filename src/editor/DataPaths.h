// The directories that file-path commands name, and making them.
#pragma once

#include <string>
#include <string_view>

#include "config/BbsConfig.h"

namespace kestrel {

// The directory in a file-path command's data: an area number stands for
// that area's path from FILES.RA (empty when no area has the number); the
// variable form "/F" names no directory; anything else is the path itself.
std::string DataPathOf(std::string_view data, const FileAreaList& areas);

// The path without one trailing backslash.
std::string WithoutTrailingBackslash(std::string_view path);

}  // namespace kestrel
