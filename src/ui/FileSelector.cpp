#include "ui/FileSelector.h"

namespace kestrel {

// The listing window is not built yet: every selection is cancelled.
std::optional<FileSelection> FileSelector(kit::Kit&, dos::Drives&, std::string_view, bool,
                                          std::span<const uint8_t>) {
  return std::nullopt;
}

}  // namespace kestrel
