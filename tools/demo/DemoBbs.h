// The demo BBS: written from the readable sources in demo/ into a directory.
#pragma once

#include <filesystem>
#include <string>

namespace demo {

// Writes the demo BBS under root; throws std::runtime_error on failure.
void MakeDemoBbs(const std::filesystem::path& root);

}  // namespace demo
