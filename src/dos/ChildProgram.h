// Child programs through the command processor: $COMSPEC if set, else
// $SHELL, else /bin/sh; a command line runs as "processor -c LINE". The
// translation of the line lives in ChildProgram.cpp, the running of the
// child in ChildProcess.cpp.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "dos/Drives.h"

namespace dos {

std::string CommandProcessor();
// Every processor to try, in that order: $COMSPEC and $SHELL where set,
// then /bin/sh. A child goes on to the next when one cannot be started.
std::vector<std::string> CommandProcessors();

// The text in single quotes, a quote inside written as '\'': one word
// whatever it holds.
std::string QuotedForShell(std::string_view text);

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

// In a child between fork and exec: every signal at its default and none
// blocked, as a program expects to start (Kestrel ignores some).
void SignalsByDefault();

// What RunChildProgram gives when no processor could be started (none of
// $COMSPEC, $SHELL and /bin/sh, or not in the current directory).
constexpr int ChildNotStarted = -1;

struct ChildOptions {
  // How long the child may take to end after a hang-up or termination
  // passed on to it before it is killed (an interactive shell ignores
  // SIGTERM).
  std::chrono::milliseconds endingGrace{5000};
};

// Runs the line (or the processor alone when the line is empty) in the
// host directory of the current DOS directory and waits. The processor is
// $COMSPEC, or when that cannot be started $SHELL, then /bin/sh. The
// child runs in a process group of its own, which holds the terminal while
// it runs; afterwards Kestrel's group takes the terminal back, also from a
// child that died holding it. The child starts with every signal at its
// default; meanwhile Kestrel ignores SIGINT and SIGQUIT (restored after),
// a stopped child is continued, and a SIGHUP or SIGTERM is passed on to
// the child's group (and to a job of it holding the terminal), which gets
// options.endingGrace to end before it is killed; once the child is gone the
// signal is raised again, so Kestrel ends as it would have without a
// child. The child's exit status (128 + the signal when a signal ended
// it), or ChildNotStarted. The caller puts the terminal in its normal mode.
int RunChildProgram(const Drives& drives, std::string_view dosLine, const ChildOptions& options = {});

}  // namespace dos
