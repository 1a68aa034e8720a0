// The menu checker: every menu of the BBS seen against the others and the
// BBS's own files. The command line prints its findings; the program can
// list them and jump to each menu and entry.
#pragma once

#include <string_view>
#include <vector>

#include "check/CheckSetup.h"
#include "check/Finding.h"
#include "dos/Errors.h"

namespace dos {
class Drives;
}

namespace kestrel {

// Checks the menus in the menu directory that match the pattern ("*.MNU"
// for all; "SUB\*.MNU" for those of a sub-directory, named with it): links to menus that do not exist, missing display files,
// boards and file areas the BBS does not define, directories that are not
// there, hot keys that clash or that the text shows but no entry has,
// entries with a key but no text, menus that no menu reaches from the
// first one, and types Kestrel does not know. The findings come sorted by
// file and entry. 0, or the DOS error number when no check could be made:
// 3 (or 15) when the menu directory cannot be searched, 2 when no menu
// matches the pattern.
dos::DosError CheckMenus(dos::Drives& drives, const CheckSetup& setup, std::string_view pattern,
                         std::vector<Finding>& findings);

}  // namespace kestrel
