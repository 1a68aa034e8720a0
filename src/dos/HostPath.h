// A file named on the host's command line (absolute or relative to the
// host's current directory) in its DOS form, through the drive mappings.
#pragma once

#include <filesystem>
#include <string>

#include "dos/Drives.h"
#include "dos/Errors.h"

namespace dos {

// "C:\RA\MENUS\TOP.MNU" for /srv/bbs/RA/MENUS/TOP.MNU when C: maps to
// /srv/bbs; the longest mapping that holds the file wins. 0, 15 when no
// drive holds it, 3 when a name holds a backslash (DOS cannot say it).
DosError DosPathOfHost(const Drives& drives, const std::filesystem::path& host, std::string& dosPath);

}  // namespace dos
