// The tools of the command line that run without the screen (--check,
// --tree, --dump, --load, --replace, --add, --delete, --render): each
// writes its report or its text to out and its complaints to err, and
// gives the exit status: 0 done (for --check: nothing to report; for a
// global run: menus changed, or would with --dry-run), 1 a failure (for
// --check: something to report; for a global run: nothing to change; for
// --render: the menu cannot be read), 2 a wrong command line (for --check,
// --tree, the global runs and --render also a BBS that cannot be read),
// 3 for a global run that left menus it should have changed as they were
// (read-only, unreadable, unwritable, or no room for an added entry).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "dos/Errors.h"

namespace dos {
class Drives;
}

namespace kestrel {

struct CheckSetup;

constexpr int ToolDone = 0, ToolFound = 1, ToolFailed = 1, ToolNothingChanged = 1, ToolUsage = 2, ToolPartly = 3;

// The tool the command line names; drives start in the home directory.
int RunTool(dos::Drives& drives, const CommandLine& line, std::ostream& out, std::ostream& err);

// MENU: a name or wildcard in the menu directory ("TOP", "F*"); empty for
// every menu.
int RunCheckTool(dos::Drives& drives, const std::string& menu, std::ostream& out, std::ostream& err);
// MENU: the menu to start from; empty for the first menu of the settings.
int RunTreeTool(dos::Drives& drives, const std::string& menu, bool dot, std::ostream& out, std::ostream& err);
// Files as the host names them, relative to the host's current directory.
int RunDumpTool(const dos::Drives& drives, const std::string& menuFile, std::ostream& out, std::ostream& err);
int RunLoadTool(const dos::Drives& drives, const std::string& textFile, const std::string& menuFile,
                std::ostream& err);
// --replace, --add, --delete: the Global menu's runs over the menu directory.
int RunGlobalTool(dos::Drives& drives, const CommandLine& line, std::ostream& out, std::ostream& err);
// --render MENU: what a caller of the level sees of the menu.
int RunRenderTool(dos::Drives& drives, const CommandLine& line, std::ostream& out, std::ostream& err);

// What the tools share. KESTREL.CTL and the BBS's files from the home
// directory, as start-up reads them (without a settings file the first
// menu is TOP, as the first-time Setup offers); false after saying why.
bool ReadCheckSetup(dos::Drives& drives, CheckSetup& setup, std::ostream& err);
// A menu name as the start-up parameter: upper case, ".MNU" for whatever
// extension it had; a directory in front is kept.
std::string MenuFileName(const std::string& menu);
// A file named as the host names it, relative to the host's current
// directory; 0 or the DOS error number.
dos::DosError ReadHostFile(const dos::Drives& drives, const std::string& file, std::vector<uint8_t>& bytes);

}  // namespace kestrel
