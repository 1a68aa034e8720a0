// Choosing a file from a listing of a directory.
#pragma once

#include <string>

namespace kestrel {

struct App;

// The chosen name (without extension in menu mode), or "!!!" when cancelled.
std::string FileSelector(App& app, const std::string& wildcard, bool menuMode);

}  // namespace kestrel
