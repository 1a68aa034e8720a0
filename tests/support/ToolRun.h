// A command-line mode of Kestrel run in the test's own process, over a
// temporary BBS: what it printed on each stream and its exit status.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/CommandLineTools.h"
#include "support/TempBbs.h"

namespace testing_support {

struct ToolRun {
  int status;
  std::string out, err;
};

inline ToolRun RunToolLine(const TempBbs& bbs, const std::vector<std::string>& args) {
  kestrel::CommandLine line = kestrel::ParseCommandLine(args, std::nullopt, std::nullopt);
  EXPECT_EQ(line.error, "");
  dos::Drives drives = bbs.MakeDrives();
  std::ostringstream out, err;
  int status = kestrel::RunTool(drives, line, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace testing_support
