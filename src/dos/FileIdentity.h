// What a file is at one moment: enough to tell later that another program
// changed it or put another file in its place.
#pragma once

#include <cstdint>
#include <string_view>

#include "dos/Drives.h"

namespace dos {

struct FileIdentity {
  bool exists = false;
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t modifiedNs = 0;  // since the epoch
  bool operator==(const FileIdentity&) const = default;
};

// The file at dosName now, through links; exists is false when there is
// none (or it cannot be looked at).
FileIdentity IdentifyFile(const Drives& drives, std::string_view dosName);

}  // namespace dos
