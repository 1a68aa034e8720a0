#include "check/CheckSetup.h"

#include "dos/AsciiCase.h"
#include "ui/Utilities.h"

namespace kestrel {

std::string FirstMenuFile(const CheckSetup& setup) { return dos::AsciiUpper(ForceExtension(setup.firstMenu, "MNU")); }

}  // namespace kestrel
