// Kestrel in tmux, started by a shell in the pane that writes the tty
// modes (stty -g) down before and after it, so a test can tell whether the
// terminal was left as it was found. The shell stays in the pane once
// Kestrel has ended, so that what Kestrel left running is not ended by the
// pane's end before a test can see it.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/TempBbs.h"
#include "support/Tmux.h"

namespace testing_support {

class RecordedKestrel {
 public:
  // In the BBS's home directory, with extra environment.
  explicit RecordedKestrel(const TempBbs& bbs, const std::vector<std::pair<std::string, std::string>>& env = {});

  // Started, and showing the grid of the first menu.
  bool WaitForGrid() { return started && tmux.WaitForText("TOP.MNU"); }
  int Pid() { return ChildOf(tmux.ProgramPid()); }  // Kestrel, the child of the recording shell
  // Until Kestrel has ended and the pane shows all it wrote.
  bool WaitForEnd(int timeoutMs = WaitMs);
  bool Ended() const;
  int ExitStatus() const;  // 128 + N after signal N; -1 before the end
  std::string ModesBefore() const;
  std::string ModesAfter() const;

  Tmux tmux;
  bool started = false;

 private:
  std::filesystem::path before_, after_, status_;
};

// Waits for the end, then expects the tty modes of before, the normal
// screen, mouse reporting and the application keypad off.
void ExpectTerminalRestored(RecordedKestrel& kestrel);

}  // namespace testing_support
