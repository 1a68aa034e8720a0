#include "simulation/Simulation.h"

namespace kestrel {

// Not built yet.
void ShowMenuScreen(App&, uint16_t, const std::string&) {}
void SimulateBbs(App&, uint16_t, int) {}

}  // namespace kestrel
