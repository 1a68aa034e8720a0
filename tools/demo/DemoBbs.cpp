#include "demo/DemoBbs.h"

namespace demo {

void MakeDemoBbs(const std::filesystem::path& root) { std::filesystem::create_directories(root); }

}  // namespace demo
