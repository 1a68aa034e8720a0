// Child programs through the command processor: $COMSPEC if set, else
// $SHELL, else /bin/sh; a command line runs as "processor -c LINE".
#pragma once

#include <string>
#include <string_view>

#include "dos/Drives.h"

namespace dos {

std::string CommandProcessor();

// Makes the host command line for a DOS one: the first word is found on
// PATH (or through the drives when it is a DOS path) without regard to
// case, and words that name existing files without regard to case are
// passed under their real names ("QEDIT WELCOME.ASC" -> "qedit welcome.asc").
std::string HostCommandLine(const Drives& drives, std::string_view dosLine);

// Runs the line (or the processor alone when the line is empty) in the
// host directory of the current DOS directory and waits; SIGINT and
// SIGQUIT are ignored meanwhile. The child's exit status, or -1 when it
// could not be started. The caller puts the terminal in its normal mode.
int RunChildProgram(const Drives& drives, std::string_view dosLine);

}  // namespace dos
