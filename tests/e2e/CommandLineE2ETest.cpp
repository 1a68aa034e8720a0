// The command line of the built program, without a terminal.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Outcome {
  int status;
  std::string output;
};

// The arguments pass through the shell that popen starts, so "--drive C:/x" arrives as two words.
// Stderr joins stdout in the one pipe, so error messages are caught too, and stdin is /dev/null.
Outcome RunKestrel(const std::string& arguments) {
  std::string command = std::string(KESTREL_BINARY) + " " + arguments + " 2>&1 </dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  Outcome outcome{-1, ""};
  if (!pipe) return outcome;
  std::array<char, 512> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) outcome.output.append(buffer.data(), n);
  int status = pclose(pipe);
  // An end other than a normal exit gives -1, as a failed popen does; no case expects -1, so
  // either one fails the test.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(CommandLineE2E, HelpVersionAndUsageErrors) {
  struct Case {
    const char* arguments;
    int status;
    const char* shown;
  };
  for (Case c : {Case{"--version", 0, "Kestrel " KESTREL_VERSION},
                 {"--help", 0, "usage: kestrel [options] [MENU]"},
                 {"--colour", 2, "unknown option --colour"},
                 {"--drive", 2, "needs a value"},
                 {"--drive C:/x", 2, "X=DIR"},
                 {"--home /no/such/dir", 2, "is not a directory"}}) {
    Outcome o = RunKestrel(c.arguments);
    EXPECT_EQ(o.status, c.status) << c.arguments;
    EXPECT_NE(o.output.find(c.shown), std::string::npos) << c.arguments << ": " << o.output;
    // A usage error is one line.
    if (c.status == 2) {
      // The first newline must also be the last character. On empty output both sides would be
      // npos and agree, but the search for c.shown has failed by then.
      EXPECT_EQ(o.output.find('\n'), o.output.size() - 1) << o.output;
    }
  }
}

}  // namespace
