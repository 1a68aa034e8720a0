// Runs a child program with the terminal handed over to it.
#pragma once

#include <string_view>

namespace kestrel {

struct App;

// The processor alone for an empty line. The screen is redrawn whole after.
int RunChild(App& app, std::string_view commandLine);

}  // namespace kestrel
