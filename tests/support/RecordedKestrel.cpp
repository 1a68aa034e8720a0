#include "support/RecordedKestrel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace testing_support {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int ChildOf(int pid) {
  std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  int child = -1;
  children >> child;
  return child;
}

RecordedKestrel::RecordedKestrel(const TempBbs& bbs, const std::vector<std::pair<std::string, std::string>>& env)
    : before_(bbs.root / "stty.before"), after_(bbs.root / "stty.after") {
  // No core files from the crash signals in the BBS's directory. The pane
  // lives on a moment after Kestrel, so that what Kestrel left running is
  // not ended by the pane's end before a test can see it.
  std::string after = after_.string();
  std::string script = "ulimit -c 0; stty -g > '" + before_.string() + "'; \"$0\"; status=$?; stty -g > '" +
                       after + ".new'; mv '" + after + ".new' '" + after + "'; sleep 0.5; exit $status";
  started = tmux.Start("/bin/sh", {"-c", script, KESTREL_BINARY}, bbs.home.string(), env);
}

std::string RecordedKestrel::ModesBefore() const { return ReadFile(before_); }
std::string RecordedKestrel::ModesAfter() const { return ReadFile(after_); }

bool RecordedKestrel::WaitForEnd(int timeoutMs) {
  for (int waited = 0; waited < timeoutMs; waited += 10) {
    if (std::filesystem::exists(after_)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

void ExpectTerminalRestored(RecordedKestrel& kestrel) {
  ASSERT_TRUE(kestrel.tmux.WaitForExit(10000)) << kestrel.tmux.Capture();
  EXPECT_FALSE(kestrel.ModesBefore().empty());
  EXPECT_EQ(kestrel.ModesAfter(), kestrel.ModesBefore());
  EXPECT_EQ(kestrel.tmux.Format("#{alternate_on}#{mouse_any_flag}#{mouse_sgr_flag}#{keypad_cursor_flag}#{keypad_flag}"),
            "00000");
}

}  // namespace testing_support
