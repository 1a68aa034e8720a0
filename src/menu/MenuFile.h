// Reading and writing .MNU files as values, and the values of a new menu.
// Nothing here changes the current directory, touches the screen or ends
// Kestrel: failures come back as DOS error numbers for the caller to judge.
#pragma once

#include <string_view>

#include "dos/Errors.h"
#include "menu/MenuRecord.h"

namespace dos {
class Drives;
}

namespace kestrel {

// Reads the header and up to 50 entries of the file at path into menu:
// entries 1 to n and entryCount = n; later records and a final part-record
// are not read, the slots after n are left as they are. A file without one
// whole record reads as a new, empty menu. 0, or the DOS error number with
// menu untouched.
dos::DosError ReadMenuFile(const dos::Drives& drives, std::string_view path, MenuDocument& menu);

// Writes the header and entries 1 to entryCount to path, replacing an old
// file only once the new one is complete. 0 or the DOS error number.
dos::DosError WriteMenuFile(const dos::Drives& drives, std::string_view path, const MenuDocument& menu);

// The new-menu values: no entries, free slots in 7 on 0, the header's
// prompt "Command : ", no previous file name. fileName and saved are the
// caller's.
void ClearMenu(MenuDocument& menu);

}  // namespace kestrel
