/*
 * Builds the upper-case file name by which MenuWeb stores the first menu.
 */
#include "check/CheckSetup.h"

#include "ui/Utilities.h"

namespace kestrel {

std::string FirstMenuFile(const CheckSetup& setup) { return UpperCase(ForceExtension(setup.firstMenu, "MNU")); }

}  // namespace kestrel
