/*
 * Builds the first menu's file name in the upper case LinkTarget also uses.
 */
#include "check/CheckSetup.h"

#include "dos/AsciiCase.h"
#include "dos/PathText.h"

namespace kestrel {

std::string FirstMenuFile(const CheckSetup& setup) { return dos::AsciiUpper(dos::ForceExtension(setup.firstMenu, "MNU")); }

}  // namespace kestrel
