// The printer device LPT1: a file or device path (listings are appended)
// or "|COMMAND" (each listing is piped to the command). Bytes go out
// unchanged.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace dos {

class Printer {
 public:
  explicit Printer(std::string target) : target_(std::move(target)) {}
  const std::string& Target() const { return target_; }

  int BeginListing();  // opens the file for appending or starts the command
  int Write(std::string_view bytes);
  int EndListing();    // closes the file or waits for the command

 private:
  std::string target_;  // host path or |command
  std::FILE* out_ = nullptr;
  bool pipe_ = false;
};

}  // namespace dos
