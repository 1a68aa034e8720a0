// The tools of the command line that run without the screen (--check,
// --tree, --dump, --load): each writes its report or its text to out and
// its complaints to err, and gives the exit status: 0 done (for --check:
// nothing to report), 1 a failure (for --check: something to report),
// 2 a wrong command line (for --check and --tree also a BBS that cannot
// be checked at all).
#pragma once

#include <iosfwd>
#include <string>

#include "app/CommandLine.h"

namespace dos {
class Drives;
}

namespace kestrel {

constexpr int ToolDone = 0, ToolFound = 1, ToolFailed = 1, ToolUsage = 2;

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

}  // namespace kestrel
