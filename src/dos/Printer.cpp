#include "dos/Printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>
#include <vector>

#include "dos/ChildProgram.h"
#include "dos/Errors.h"

namespace dos {

Printer::Printer(std::string target) : target_(std::move(target)) {}

Printer::Printer(Printer&& other) noexcept
    : target_(std::move(other.target_)), out_(other.out_), pipe_(other.pipe_), pid_(other.pid_),
      oldPipe_(std::move(other.oldPipe_)) {
  other.out_ = nullptr;
  other.pid_ = -1;
}

Printer& Printer::operator=(Printer&& other) noexcept {
  if (this != &other) {
    IgnoreError(EndListing());  // as the destructor: a listing left open is given up
    target_ = std::move(other.target_);
    out_ = std::exchange(other.out_, nullptr);
    pipe_ = other.pipe_;
    pid_ = std::exchange(other.pid_, -1);
    oldPipe_ = std::move(other.oldPipe_);
  }
  return *this;
}

Printer::~Printer() { IgnoreError(EndListing()); }  // nobody is left to hear of it

DosError Printer::BeginListing() {
  // Only a listing whose writing already failed is still open here; its
  // error was reported then.
  if (out_) IgnoreError(EndListing());
  pipe_ = !target_.empty() && target_[0] == '|';
  if (!pipe_) {
    // A named pipe that no spooler reads fails here at once (ENXIO) instead
    // of blocking in open; the writes block as usual.
    int fd = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return errno == ENOENT ? DosError(PathNotFound) : ErrorFromErrno(errno, true);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    out_ = ::fdopen(fd, "ab");
    if (!out_) {
      ::close(fd);
      return ErrorFromErrno(errno, true);
    }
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
  ::close(fds[0]);
  out_ = ::fdopen(fds[1], "wb");
  if (!out_) {
    ::close(fds[1]);
    ::waitpid(pid, nullptr, 0);
    return DiskWriteError;
  }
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
  if (!out_) return FileNotOpen;
  if (bytes.empty()) return Ok;
  if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) return ErrorFromErrno(errno, true);
  return Ok;
}

DosError Printer::EndListing() {
  if (!out_) return Ok;
  int error = Ok;
  if (std::fflush(out_) != 0) error = ErrorFromErrno(errno, true);
  if (std::fclose(out_) != 0 && !error) error = ErrorFromErrno(errno, true);
  out_ = nullptr;
  if (pid_ > 0) {
    int status = 0;
    pid_t waited;
    do {
      waited = ::waitpid(pid_, &status, 0);
    } while (waited < 0 && errno == EINTR);
    pid_ = -1;
    if (oldPipe_) ::sigaction(SIGPIPE, oldPipe_.get(), nullptr);
    oldPipe_.reset();
    if (!error && (waited < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)) error = DiskWriteError;
  }
  return error;
}

}  // namespace dos
