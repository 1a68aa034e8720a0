// Whether the files and directories that menu entries name are there.
#pragma once

#include <string_view>

namespace dos {
class Drives;
}

namespace kestrel {

// A file or directory of exactly that name (found without regard to case);
// a name with a wildcard names nothing.
bool NameExists(const dos::Drives& drives, std::string_view path);
// A directory, a drive's root included.
bool DirectoryExists(const dos::Drives& drives, std::string_view path);

}  // namespace kestrel
