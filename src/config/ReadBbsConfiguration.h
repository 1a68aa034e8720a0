// Reading the BBS's four configuration files into Kestrel's tables.
#pragma once

#include <string>

#include "config/BbsConfig.h"
#include "dos/Errors.h"

namespace dos {
class Drives;
}

namespace kestrel {

struct BbsConfiguration {
  BbsSetup setup;
  BoardList boards;
  FileAreaList fileAreas;
  SecurityLevelTable levels;
};

// What a read came to: a file that is not there (missingMessage says
// which, in the words the sysop sees), or the error number of a file that
// is there but could not be read whole, with a message naming it.
struct [[nodiscard]] BbsReadOutcome {
  dos::DosError error;
  std::string missingMessage;
  std::string errorMessage;
  bool Ok() const { return error == 0 && missingMessage.empty(); }
};

// Reads CONFIG.RA, MESSAGES.RA, FILES.RA and LIMITS.CTL, in that order, from
// the current directory into a configuration built from scratch; it stops
// at the first file that fails. A drive that the two paths of CONFIG.RA
// name without a mapping is mapped on the way, and a path not given from a
// drive's root is taken from the current directory, so both come back whole.
BbsReadOutcome ReadBbsConfiguration(dos::Drives& drives, BbsConfiguration& configuration);

// NAME + " file could not be found.Please read documentation."
std::string MissingFileMessage(const std::string& name);

}  // namespace kestrel
