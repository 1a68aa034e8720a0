// Runs a child program with the terminal handed over to it.
#pragma once

#include <string_view>

namespace dos {
class Drives;
}
namespace kit {
class Kit;
}

namespace kestrel {

// The processor alone for an empty line. The screen is redrawn whole after.
int RunChild(kit::Kit& kit, const dos::Drives& drives, std::string_view commandLine);

}  // namespace kestrel
