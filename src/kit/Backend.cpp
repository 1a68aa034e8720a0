/*
 * Prints one line per fault; the precision bounds text that need not end in a zero byte.
 */
#include "kit/Backend.h"

#include <cstdio>

namespace kit {

void Backend::Fault(std::string_view what) {
  std::fprintf(stderr, "kestrel: internal fault: %.*s\n", static_cast<int>(what.size()), what.data());
}

}  // namespace kit
