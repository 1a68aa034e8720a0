// DOS file names and paths composed as texts, without looking at a disk.
#pragma once

#include <string>
#include <string_view>

namespace dos {

// Everything from the name's first dot is replaced by "." and the extension.
std::string ForceExtension(std::string_view name, std::string_view extension);
// The two texts joined; the first pair of backslashes in a row becomes one.
std::string JoinPath(std::string_view first, std::string_view second);
// A file name in a directory: the name itself when it has a drive or starts
// at a root, or when the directory is empty (the current one).
std::string PathIn(std::string_view directory, std::string_view name);

}  // namespace dos
