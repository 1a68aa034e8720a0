// The safe save of one file named within an open directory: a hidden
// temporary file beside it, written, renamed over it, its permissions and
// owner kept. Shared by SaveFileSafely and DirectoryFiles inside dos.
//
// A temporary file is named "." + the target's name + ".kestrel-" + the
// process id + "-" + six random characters, the target's name cut short
// where the whole would not fit in a name. A save takes moments, so one an
// hour old or more was left by a Kestrel killed in the middle of a save;
// the next save of the same target removes it. A sysop's own hidden files
// never have that form.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dos/Errors.h"
#include "dos/SaveOptions.h"

namespace dos {

// name is the host's name of the file in the directory. With
// SaveLinks::Follow the caller has followed a link already: one still
// there is replaced only when it leads nowhere. 0 or the DOS error number;
// on failure the old file stays as it was and the temporary file is
// removed.
DosError SaveInDirectory(int dirFd, const std::string& name, std::span<const uint8_t> bytes,
                         const SaveOptions& options);

// Whether a name found in a directory may be a temporary file of some
// save: the candidates RemoveStaleTemporaries looks at.
bool MayBeTemporary(std::string_view name);
// True when entry is the name of a temporary file for target, in a
// directory whose names hold at most nameMax bytes.
bool IsTemporaryOf(std::string_view entry, std::string_view target, size_t nameMax);
// Removes those of the names that are temporary files of target and an
// hour old or more; gives the names it removed.
std::vector<std::string> RemoveStaleTemporaries(int dirFd, std::string_view target,
                                                const std::vector<std::string>& names);
// The names of the directory that MayBeTemporary.
std::vector<std::string> TemporaryCandidates(int dirFd);

}  // namespace dos
