// Running a child program the way a shell runs a job: in a process group
// of its own that gets the terminal while it runs, and Kestrel's group
// takes the terminal back afterwards, whatever the child did with it.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dos/ChildProgram.h"

namespace fs = std::filesystem;

namespace dos {

namespace {

// A hang-up or termination of Kestrel, passed on to the child's group and
// to whatever job of the child holds the terminal; SIGCONT lets a stopped
// one act on it.
void PassOn(int sig, pid_t group, int tty) {
  ::kill(-group, sig);
  ::kill(-group, SIGCONT);
  pid_t holder = tty >= 0 ? ::tcgetpgrp(tty) : -1;
  if (holder > 0 && holder != group && holder != ::getpgrp()) {
    ::kill(-holder, sig);
    ::kill(-holder, SIGCONT);
  }
}

int64_t NowMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

void SignalsByDefault() {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  for (int sig = 1; sig < NSIG; ++sig)
    if (sig != SIGKILL && sig != SIGSTOP) ::sigaction(sig, &byDefault, nullptr);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

int RunChildProgram(const Drives& drives, std::string_view dosLine, const ChildOptions& options) {
  std::string line = HostCommandLine(drives, dosLine);
  bool empty = line.find_first_not_of(" \t") == std::string::npos;
  fs::path hostCwd;
  bool haveCwd = drives.ToHost(drives.CurrentDirectory(), hostCwd) == 0;
  std::string cwd = hostCwd.string();

  // Everything the child needs is made before the fork.
  std::vector<std::string> processors = CommandProcessors();
  std::vector<std::vector<char*>> argvs;
  std::string dashC = "-c";
  for (std::string& processor : processors) {
    std::vector<char*> argv{processor.data()};
    if (!empty) {
      argv.push_back(dashC.data());
      argv.push_back(line.data());
    }
    argv.push_back(nullptr);
    argvs.push_back(std::move(argv));
  }

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return ChildNotStarted;
  // The terminal goes to the child only when Kestrel holds it.
  int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  bool handOver = tty >= 0 && ::tcgetpgrp(tty) == ::getpgrp();

  struct sigaction ignore {}, oldInt{}, oldQuit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGINT, &ignore, &oldInt);
  ::sigaction(SIGQUIT, &ignore, &oldQuit);
  // While the child runs, a hang-up or termination is taken here and
  // passed on (not acted on at once); SIGCHLD wakes the wait below.
  // SIGTTOU is held so that taking the terminal back from the background
  // does not stop Kestrel.
  sigset_t all, waitFor, oldMask;
  sigfillset(&all);
  sigemptyset(&waitFor);
  for (int sig : {SIGHUP, SIGTERM, SIGCHLD}) sigaddset(&waitFor, sig);
  ::sigprocmask(SIG_SETMASK, &all, &oldMask);  // nothing runs a handler in the child before exec
  sigset_t held = oldMask;
  for (int sig : {SIGHUP, SIGTERM, SIGCHLD, SIGTTOU}) sigaddset(&held, sig);
  auto restore = [&] {
    if (tty >= 0) ::close(tty);
    ::sigprocmask(SIG_SETMASK, &oldMask, nullptr);
    ::sigaction(SIGINT, &oldInt, nullptr);
    ::sigaction(SIGQUIT, &oldQuit, nullptr);
  };

  pid_t pid = ::fork();
  if (pid == 0) {
    ::setpgid(0, 0);
    if (handOver) ::tcsetpgrp(tty, ::getpid());
    SignalsByDefault();
    ::close(report[0]);
    // The child talks to the terminal even when Kestrel's own standard
    // streams were redirected (Kestrel itself uses /dev/tty).
    if (tty >= 0) {
      for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (!::isatty(fd)) ::dup2(tty, fd);
    }
    if (!haveCwd || ::chdir(cwd.c_str()) == 0)
      for (std::vector<char*>& argv : argvs) ::execvp(argv[0], argv.data());
    int error = errno;
    ssize_t ignored = ::write(report[1], &error, sizeof error);
    (void)ignored;
    ::_exit(127);
  }
  ::sigprocmask(SIG_SETMASK, &held, nullptr);
  ::close(report[1]);
  if (pid < 0) {
    ::close(report[0]);
    restore();
    return ChildNotStarted;
  }
  // Also here, so that neither side depends on which runs first.
  ::setpgid(pid, pid);
  if (handOver) ::tcsetpgrp(tty, pid);

  int childError = 0;
  ssize_t got;
  do {
    got = ::read(report[0], &childError, sizeof childError);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);

  int status = 0;
  pid_t waited = -1;
  int passedOn = 0;  // the signal passed on to the child, if any
  int64_t killAt = 0;
  bool killed = false;
  for (;;) {
    waited = ::waitpid(pid, &status, WNOHANG | WUNTRACED);
    if (waited == pid && WIFSTOPPED(status)) {
      // Kestrel has no job control to bring a stopped child back later
      // (Ctrl+Z in an editor), so it goes on at once.
      if (handOver) ::tcsetpgrp(tty, pid);
      ::kill(-pid, SIGCONT);
      continue;
    }
    if (waited == pid || (waited < 0 && errno != EINTR)) break;
    siginfo_t info;
    int sig;
    if (passedOn == 0 || killed) {
      sig = ::sigwaitinfo(&waitFor, &info);
    } else {
      int64_t left = std::max<int64_t>(0, killAt - NowMs());
      timespec timeout{static_cast<time_t>(left / 1000), static_cast<long>(left % 1000) * 1000000};
      sig = ::sigtimedwait(&waitFor, &info, &timeout);
      if (sig < 0 && errno == EAGAIN) {
        PassOn(SIGKILL, pid, tty);
        killed = true;
      }
    }
    if (sig == SIGHUP || sig == SIGTERM) {
      if (passedOn == 0) {
        passedOn = sig;
        killAt = NowMs() + options.endingGrace.count();
      }
      PassOn(sig, pid, tty);
    }
  }
  // Back to Kestrel's group, also when the child died holding the terminal
  // (the next read would fail as on a hang-up otherwise).
  if (handOver) ::tcsetpgrp(tty, ::getpgrp());
  restore();
  // The child is gone; now Kestrel ends as it would have without one.
  if (passedOn != 0) ::raise(passedOn);

  if (got > 0 || waited != pid) return ChildNotStarted;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return ChildNotStarted;
}

}  // namespace dos
