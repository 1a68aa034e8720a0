// The menu as a caller of a given security level sees it.
#pragma once

#include <cstdint>
#include <string>

namespace kestrel {

struct App;

// The menu screen for a level, with display files of the extension given.
void ShowMenuScreen(App& app, uint16_t level, const std::string& extension);
// The walk through the menu tree; code 323 uses ANSI display files, 324 ASCII.
void SimulateBbs(App& app, uint16_t level, int code);

}  // namespace kestrel
