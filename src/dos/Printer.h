// The printer device LPT1: a file or device path (listings are appended)
// or "|COMMAND" (each listing is piped to the command). Bytes go out
// unchanged.
//
// A listing may take long to go out (a spooler that never reads, a
// command that never ends): FinishListing waits only as long as it is told
// and says whether the listing is out, so that the caller can show that it
// is printing and let the sysop stop waiting (AbandonListing).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dos/Errors.h"

struct sigaction;

namespace dos {

class Printer {
 public:
  explicit Printer(std::string target);
  Printer(Printer&& other) noexcept;
  Printer& operator=(Printer&& other) noexcept;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer();  // abandons a listing still open, without reporting

  const std::string& Target() const { return target_; }

  // Opens the file for appending (created when missing) or starts the
  // command through the command processor ("processor -c COMMAND"), its
  // standard input reading the listing. A listing still open is abandoned
  // first.
  DosError BeginListing();
  // Queues bytes of the listing and sends what the target takes at once.
  // 103 when no listing is open; 101 when the command no longer reads.
  DosError Write(std::string_view bytes);
  // Sends what is queued, closes the file or the pipe and waits for the
  // command, for at most waitMs (negative: as long as it takes). *finished
  // false: the listing has not gone out yet; ask again or abandon it.
  // Once finished: 101 when the command could not be started or ended with
  // a status other than 0. 0 when no listing is open.
  DosError FinishListing(int waitMs, bool* finished);
  // FinishListing without a limit.
  DosError EndListing();
  // Gives up on a listing that has not gone out: what is queued is
  // dropped and the command (its whole process group) is ended, killed if
  // it does not end within a moment.
  void AbandonListing();
  bool ListingOpen() const { return fd_ >= 0 || pid_ > 0; }

 private:
  DosError SendQueued(int waitMs);
  void CloseOutput();
  void RestorePipeSignal();

  std::string target_;  // host path or |command
  int fd_ = -1;         // the file or the pipe's writing end, not blocking
  std::string queued_;  // bytes not taken yet
  DosError error_;      // the first failure of this listing
  int pid_ = -1;        // the command of a piped listing
  std::unique_ptr<struct ::sigaction> oldPipe_;  // SIGPIPE is ignored while a command reads
};

}  // namespace dos
