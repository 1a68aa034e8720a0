// F5 and F6 of the command grid: the file an entry's data names, in the
// sysop's ASCII (F5) or ANSI (F6) editor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/BbsConfig.h"
#include "config/Settings.h"
#include "menu/MenuRecord.h"

namespace dos {
class Drives;
}
namespace kit {
class Kit;
}

namespace kestrel {

// The directory of a file-area command's data: an area number stands for
// that area's path in FILES.RA; a path is taken without one trailing "\".
// Empty for "/F" (the caller's choice), an empty data and an unknown area.
std::string FileAreaDirectory(std::string_view data, const FileAreaList& fileAreas);

// Creates every directory on the path, from the current one, ignoring
// failures: each part up to a "\" after the first character, then the
// whole path (one trailing "\" dropped).
void MakeDirectoryPath(dos::Drives& drives, std::string_view path);

// functionKey is kit::scan::F5 or kit::scan::F6. F5: a file-area command
// edits FILES.BBS in its directory (created from the home directory when
// missing), a display command data.ASC in the text directory, a
// questionnaire data.Q-A in the home directory. F6: a display command
// data.ANS in the text directory. Other entries, and a directory that
// cannot be entered, do nothing. The screen is kept and comes back after.
void EditRelatedFile(kit::Kit& kit, dos::Drives& drives, const ProgramSettings& settings,
                     const FileAreaList& fileAreas, std::string_view homeDirectory, std::string_view textPath,
                     const MenuEntry& entry, uint8_t functionKey);

}  // namespace kestrel
