// The safe save of one file named within an open directory: a hidden
// temporary file beside it, written, renamed over it, its permissions and
// owner kept. Shared by SaveFileSafely and DirectoryFiles inside dos.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "dos/Errors.h"
#include "dos/File.h"

namespace dos {

// name is the host's name of the file in the directory, not a link. 0 or
// the DOS error number; on failure the old file stays as it was and the
// temporary file is removed.
DosError SaveInDirectory(int dirFd, const std::string& name, std::span<const uint8_t> bytes, SaveFlush flush);

}  // namespace dos
