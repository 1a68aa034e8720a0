#include "support/RecordedKestrel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace testing_support {

namespace {

// The title the shell gives the pane once Kestrel has ended.
constexpr const char* EndedTitle = "kestrel ended";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

RecordedKestrel::RecordedKestrel(const TempBbs& bbs, const std::vector<std::pair<std::string, std::string>>& env)
    : before_(bbs.root / "stty.before"), after_(bbs.root / "stty.after"), status_(bbs.root / "kestrel.status") {
  // No core files from the crash signals in the BBS's directory. The
  // status goes down before the modes, whose file marks the end; the title
  // comes after Kestrel's last output.
  std::string after = after_.string();
  std::string script = "ulimit -c 0; stty -g > '" + before_.string() + "'; \"$0\"; echo $? > '" +
                       status_.string() + "'; stty -g > '" + after + ".new'; mv '" + after + ".new' '" + after +
                       "'; printf '\\033]2;" + EndedTitle + "\\033\\\\'; exec sleep 600";
  started = tmux.Start("/bin/sh", {"-c", script, KESTREL_BINARY}, bbs.home.string(), env);
}

std::string RecordedKestrel::ModesBefore() const { return ReadFile(before_); }
std::string RecordedKestrel::ModesAfter() const { return ReadFile(after_); }

bool RecordedKestrel::Ended() const { return std::filesystem::exists(after_); }

bool RecordedKestrel::WaitForEnd(int timeoutMs) {
  return WaitFor([&] { return Ended() && tmux.Format("#{pane_title}") == EndedTitle; }, timeoutMs);
}

int RecordedKestrel::ExitStatus() const {
  if (!Ended()) return -1;
  std::ifstream file(status_);
  int status = -1;
  file >> status;
  return status;
}

void ExpectTerminalRestored(RecordedKestrel& kestrel) {
  ASSERT_TRUE(kestrel.WaitForEnd()) << kestrel.tmux.Capture();
  EXPECT_FALSE(kestrel.ModesBefore().empty());
  EXPECT_EQ(kestrel.ModesAfter(), kestrel.ModesBefore());
  EXPECT_EQ(kestrel.tmux.Format("#{alternate_on}#{mouse_any_flag}#{mouse_sgr_flag}#{keypad_cursor_flag}#{keypad_flag}"),
            "00000");
}

}  // namespace testing_support
