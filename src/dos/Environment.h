// The process's environment and where it was started.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dos {

std::optional<std::string> EnvironmentVariable(const char* name);
// The host directory Kestrel starts in: home when given, else the current
// directory; empty with a message in error when it is not a directory.
std::filesystem::path HostStartDirectory(const std::optional<std::string>& home, std::string& error);
// The canonical form of a host directory; empty when it is not one.
std::filesystem::path ExistingHostDirectory(const std::string& dir);

}  // namespace dos
