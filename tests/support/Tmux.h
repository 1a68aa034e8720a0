// Drives the real binary inside a detached tmux session of exactly 80 x 25
// on a private server socket, so tests run side by side. Keys go in by
// tmux's names or as literal text; the pane comes back as text or as cells
// with their colours.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// One cell of a captured pane.
struct PaneCell {
  std::string glyph = " ";  // UTF-8
  int foreground = -1;      // the last colour index, -1 the terminal's default
  int background = -1;
  int foregroundRgb = -1;   // a direct (24-bit) colour set after it, 0xRRGGBB; -1 for none
  int backgroundRgb = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

constexpr int PaneColumns = 80;
constexpr int PaneRows = 25;
using PaneCells = std::array<std::array<PaneCell, PaneColumns>, PaneRows>;  // [row][col], from 0

// What a shell command writes to its standard output.
std::string CommandOutput(const std::string& command);

// Parses `capture-pane -p -e` output (text with SGR sequences) into cells.
PaneCells ParseCapture(const std::string& captured);

class Tmux {
 public:
  static bool Available();

  Tmux();
  ~Tmux();  // kills the private server
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;

  // Starts the program with arguments in workDir (empty: the current one)
  // with extra environment; LANG and LC_ALL are C.UTF-8 unless given, and
  // COLORTERM is not set unless given (the terminal the tests run in would
  // decide the colours otherwise).
  bool Start(const std::string& program, const std::vector<std::string>& args,
             const std::string& workDir = "",
             const std::vector<std::pair<std::string, std::string>>& env = {});
  bool StartKestrel(const std::vector<std::string>& args, const std::string& workDir = "",
                    const std::vector<std::pair<std::string, std::string>>& env = {});
  // Starts Kestrel as StartKestrel does and waits for the grid, then Esc
  // hands the keyboard to the menu bar; false if either never shows.
  bool StartKestrelAtBar(const std::vector<std::string>& args, const std::string& workDir = "",
                         const std::vector<std::pair<std::string, std::string>>& env = {});

  // tmux key names ("Escape", "F1", "M-x", "C-c", "BTab") or a word of text.
  void SendKeys(const std::vector<std::string>& keys);
  void SendText(const std::string& text);    // literally
  void SendBytes(const std::string& bytes);  // raw bytes, e.g. a mouse report

  void Resize(int columns, int rows);
  // Closes the pane and its terminal, as a dropped link does: the program
  // gets a hang-up and its terminal reads fail.
  void KillPane();

  std::string Capture();             // plain text, 25 lines
  std::string CaptureWithColours();  // with SGR sequences
  std::string CaptureHistory();      // plain, the scrolled-off lines included
  PaneCells CaptureCells() { return ParseCapture(CaptureWithColours()); }

  // Polls the pane until the text appears; false after the timeout.
  bool WaitForText(const std::string& text, int timeoutMs = 5000);
  bool WaitForExit(int timeoutMs = 5000);
  // A pane format such as "#{alternate_on}" or "#{mouse_any_flag}".
  std::string Format(const std::string& format);
  int ProgramPid();  // of the program started
  bool Exited();
  // Of the program once it has exited, 128 + N after signal N; -1 before.
  int ExitStatus();

 private:
  std::string Run(const std::string& tmuxArguments);

  std::string socket_;
  std::string configPath_;
  std::string statusPath_;
  bool started_ = false;
};

}  // namespace testing_support

#define SKIP_WITHOUT_TMUX()                                                         \
  do {                                                                              \
    if (!testing_support::Tmux::Available()) GTEST_SKIP() << "tmux is not installed"; \
  } while (false)
