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
//
// The line is the sysop's own, so it stays shell syntax: words are split at
// blanks outside quotes, and only a word that is replaced changes; the
// replacement is quoted in single quotes when it holds anything a shell
// would read specially, so a file name cannot add to the command. Words
// with quotes, '$' or '`' are left alone, as are words holding '/' (host
// paths, switches). A DOS path (with a drive or a backslash) that exists
// becomes its host path. The command word is looked up on PATH, or through
// the drives as a DOS path, also without a DOS extension (.EXE .COM .BAT);
// the current directory is not searched. Other words are looked up in the
// current directory.
std::string HostCommandLine(const Drives& drives, std::string_view dosLine);

// Runs the line (or the processor alone when the line is empty) in the
// host directory of the current DOS directory and waits; SIGINT and
// SIGQUIT are ignored meanwhile (and restored after); the child starts
// with them at their defaults. The child's exit status (128 + the signal
// when a signal ended it), or -1 when it could not be started. The caller
// puts the terminal in its normal mode.
int RunChildProgram(const Drives& drives, std::string_view dosLine);

}  // namespace dos
