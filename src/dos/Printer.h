// The printer device LPT1: a file or device path (listings are appended)
// or "|COMMAND" (each listing is piped to the command). Bytes go out
// unchanged.
#pragma once

#include <cstdio>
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
  ~Printer();  // ends a listing still open, without reporting

  const std::string& Target() const { return target_; }

  // Opens the file for appending (created when missing) or starts the
  // command through the command processor ("processor -c COMMAND"), its
  // standard input reading the listing. A listing already open is ended
  // first.
  DosError BeginListing();
  // 103 when no listing is open; 101 when the command no longer reads.
  DosError Write(std::string_view bytes);
  // Closes the file, or closes the pipe and waits for the command: 101 when
  // it could not be started or ended with a status other than 0. 0 when no
  // listing is open.
  DosError EndListing();

 private:
  std::string target_;  // host path or |command
  std::FILE* out_ = nullptr;
  bool pipe_ = false;
  int pid_ = -1;  // the command of a piped listing
  std::unique_ptr<struct ::sigaction> oldPipe_;  // SIGPIPE is ignored while a command reads
};

}  // namespace dos
