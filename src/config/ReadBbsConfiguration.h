// Reading the BBS's four configuration files into the program's tables.
#pragma once

#include <string>

namespace kestrel {

struct App;

// Reads CONFIG.RA, MESSAGES.RA, FILES.RA and LIMITS.CTL, in that order,
// from the current directory (the home directory) and rebuilds app.bbs,
// app.boards, app.fileAreas and app.levels from scratch. A drive that the
// two paths of CONFIG.RA name without a mapping is mapped on the way. A
// missing file ends Kestrel with its message and exit code 1; a file
// shorter than its block ends it with error 100.
void ReadBbsConfiguration(App& app);

// Clears the screen, writes NAME + " file could not be found.Please read
// documentation." and ends Kestrel with exit code 1.
[[noreturn]] void ReportMissingFile(App& app, const std::string& name);

}  // namespace kestrel
