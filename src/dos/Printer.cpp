#include "dos/Printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "dos/ChildProgram.h"
#include "dos/Errors.h"

namespace dos {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto EndingGrace = std::chrono::milliseconds(500);  // after SIGTERM, before SIGKILL
constexpr auto ExitPoll = std::chrono::milliseconds(5);

// The time left until a deadline, for poll: -1 without one.
int MsLeft(bool limited, Clock::time_point deadline) {
  if (!limited) return -1;
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

Printer::Printer(std::string target) : target_(std::move(target)) {}

Printer::Printer(Printer&& other) noexcept
    : target_(std::move(other.target_)), fd_(std::exchange(other.fd_, -1)), queued_(std::move(other.queued_)),
      error_(other.error_), pid_(std::exchange(other.pid_, -1)), oldPipe_(std::move(other.oldPipe_)) {}

Printer& Printer::operator=(Printer&& other) noexcept {
  if (this != &other) {
    AbandonListing();
    target_ = std::move(other.target_);
    fd_ = std::exchange(other.fd_, -1);
    queued_ = std::move(other.queued_);
    error_ = other.error_;
    pid_ = std::exchange(other.pid_, -1);
    oldPipe_ = std::move(other.oldPipe_);
  }
  return *this;
}

Printer::~Printer() { AbandonListing(); }

DosError Printer::BeginListing() {
  // Only a listing given up on or whose writing failed is still open here;
  // its end was reported then.
  AbandonListing();
  queued_.clear();
  error_ = Ok;
  const bool piped = !target_.empty() && target_[0] == '|';
  if (!piped) {
    // A named pipe that no spooler reads fails here at once (ENXIO) instead
    // of blocking in open; the writes wait in FinishListing, not in write.
    int fd = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return errno == ENOENT ? DosError(PathNotFound) : ErrorFromErrno(errno, true);
    fd_ = fd;
    return Ok;
  }

  // Made before the fork: each processor in turn, as for the shell.
  std::vector<std::string> processors = CommandProcessors();
  std::string command = target_.substr(1);
  std::string dashC = "-c";
  std::vector<std::array<char*, 4>> argvs;
  for (std::string& processor : processors)
    argvs.push_back({processor.data(), dashC.data(), command.data(), nullptr});
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return ErrorFromErrno(errno, true);
  pid_t pid = ::fork();
  if (pid < 0) {
    int error = ErrorFromErrno(errno, true);
    ::close(fds[0]);
    ::close(fds[1]);
    return error;
  }
  if (pid == 0) {
    // A group of its own, so that ending it ends what it started too.
    ::setpgid(0, 0);
    SignalsByDefault();
    ::dup2(fds[0], STDIN_FILENO);  // dup2 clears close-on-exec on the copy
    // What the command says ("request id is ...") must not land on
    // Kestrel's screen.
    int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
      ::dup2(quiet, STDOUT_FILENO);
      ::dup2(quiet, STDERR_FILENO);
    }
    for (std::array<char*, 4>& argv : argvs) ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::setpgid(pid, pid);  // also here, whichever runs first
  ::close(fds[0]);
  ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  fd_ = fds[1];
  pid_ = pid;
  // A command that stops reading must give a write error, not end Kestrel.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  oldPipe_ = std::make_unique<struct ::sigaction>();
  ::sigaction(SIGPIPE, &ignore, oldPipe_.get());
  return Ok;
}

DosError Printer::Write(std::string_view bytes) {
  if (fd_ < 0) return FileNotOpen;
  if (error_) return error_;
  queued_.append(bytes);
  return SendQueued(0);
}

// Writes what the target takes within waitMs (negative: until all is out).
DosError Printer::SendQueued(int waitMs) {
  const bool limited = waitMs >= 0;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limited ? waitMs : 0);
  size_t sent = 0;
  while (sent < queued_.size() && !error_) {
    ssize_t done = ::write(fd_, queued_.data() + sent, queued_.size() - sent);
    if (done > 0) {
      sent += static_cast<size_t>(done);
      continue;
    }
    if (done < 0 && errno == EINTR) continue;
    if (done < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      error_ = ErrorFromErrno(errno, true);
      break;
    }
    pollfd ready{fd_, POLLOUT, 0};
    int left = MsLeft(limited, deadline);
    if (left == 0) break;
    if (::poll(&ready, 1, left) < 0 && errno != EINTR) error_ = ErrorFromErrno(errno, true);
  }
  queued_.erase(0, sent);
  return error_;
}

void Printer::CloseOutput() {
  if (fd_ < 0) return;
  // A delayed write error (a file on a network file system) shows here.
  if (::close(fd_) != 0 && errno != EINTR && !error_) error_ = ErrorFromErrno(errno, true);
  fd_ = -1;
}

void Printer::RestorePipeSignal() {
  if (oldPipe_) ::sigaction(SIGPIPE, oldPipe_.get(), nullptr);
  oldPipe_.reset();
}

DosError Printer::FinishListing(int waitMs, bool* finished) {
  *finished = false;
  const bool limited = waitMs >= 0;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limited ? waitMs : 0);
  if (fd_ >= 0) {
    // Once writing failed, the rest is dropped and the end awaited.
    if (!error_) IgnoreError(SendQueued(waitMs));  // error_ keeps it
    if (!error_ && !queued_.empty()) return Ok;  // still sending
    CloseOutput();
  }
  if (pid_ > 0) {
    for (;;) {
      int status = 0;
      pid_t waited = ::waitpid(pid_, &status, WNOHANG);
      if (waited < 0 && errno == EINTR) continue;
      if (waited == pid_ || waited < 0) {
        if (!error_ && (waited < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)) error_ = DiskWriteError;
        pid_ = -1;
        break;
      }
      int left = MsLeft(limited, deadline);
      if (left == 0) return Ok;  // the command has not ended yet
      std::this_thread::sleep_for(left < 0 ? ExitPoll : std::min(ExitPoll, std::chrono::milliseconds(left)));
    }
    RestorePipeSignal();
  }
  *finished = true;
  DosError error = error_;
  error_ = Ok;
  queued_.clear();
  return error;
}

DosError Printer::EndListing() {
  bool finished = false;
  return FinishListing(-1, &finished);
}

void Printer::AbandonListing() {
  queued_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (pid_ > 0) {
    ::kill(-pid_, SIGTERM);
    const Clock::time_point killAt = Clock::now() + EndingGrace;
    for (;;) {
      // Not reaped yet: while it is a zombie its group's number cannot go
      // to another.
      siginfo_t info{};
      int waited = ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT);
      if (waited < 0 && errno == EINTR) continue;
      if (waited < 0 || info.si_pid == pid_) break;
      if (Clock::now() >= killAt) ::kill(-pid_, SIGKILL);
      std::this_thread::sleep_for(ExitPoll);
    }
    // What it started and left behind goes with it.
    ::kill(-pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    RestorePipeSignal();
  }
  error_ = Ok;
}

}  // namespace dos
