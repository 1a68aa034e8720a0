// Small helpers shared inside dos for host names and DOS path text.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dos/Errors.h"

namespace dos {

bool EqualNoCase(std::string_view a, std::string_view b);

// The components of a path text split at backslashes (forward slashes
// count as backslashes), empty ones and "." dropped.
std::vector<std::string> SplitDosPath(std::string_view path);

// Finds a name in a host directory without regard to case; the exact name
// first. Empty when nothing matches.
std::optional<std::string> FindNameNoCase(const std::filesystem::path& dir, std::string_view name);

// Walks the components down from a host directory, each found without
// regard to case; once one is missing the rest keep their given names.
// True when every component exists. realNames, when given, receives the
// names as used.
bool ResolveNoCase(const std::filesystem::path& root, const std::vector<std::string>& components,
                   std::filesystem::path& host, std::vector<std::string>* realNames = nullptr);

// The components of `inner` below `outer`, or false when it is not below.
bool RelativeComponents(const std::filesystem::path& outer, const std::filesystem::path& inner,
                        std::vector<std::string>& parts);

// 2 when the directory of a missing host path exists, otherwise 3.
DosError MissingError(const std::filesystem::path& host);

}  // namespace dos
