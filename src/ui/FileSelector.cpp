#include "ui/FileSelector.h"

namespace kestrel {

// The listing window is not built yet: every selection is cancelled.
std::string FileSelector(App&, const std::string&, bool) { return "!!!"; }

}  // namespace kestrel
