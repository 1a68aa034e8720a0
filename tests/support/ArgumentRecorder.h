// A program on PATH, "record-args", that writes the directory it ran in and
// each argument it got (one per line, in brackets) to a file: the stand-in
// for an external editor.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/EnvSetting.h"

namespace testing_support {

class ArgumentRecorder {
 public:
  explicit ArgumentRecorder(const std::filesystem::path& dir)
      : bin_(dir / "bin"), log_(dir / "args.log"),
        path_("PATH", (bin_.string() + ":" + std::getenv("PATH")).c_str()), to_("RECORD_TO", log_.c_str()) {
    std::filesystem::create_directories(bin_);
    std::ofstream script(bin_ / "record-args");
    script << "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"$RECORD_TO\"\n";
    script.close();
    std::filesystem::permissions(bin_ / "record-args", std::filesystem::perms::owner_all);
  }

  bool Ran() const { return std::filesystem::exists(log_); }
  // The directory first, then the arguments in brackets; empty when it did not run.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::ifstream in(log_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  void Forget() const { std::filesystem::remove(log_); }

 private:
  std::filesystem::path bin_, log_;
  EnvSetting path_, to_;
};

}  // namespace testing_support
