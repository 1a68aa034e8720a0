// Drives the real binary inside a detached tmux session of exactly 80 x 25
// on a private server socket, so tests run side by side. Keys go in by
// tmux's names or as literal text; the pane comes back as text or as cells
// with their colours.
//
// Tests never sleep for a fixed time: they wait for what the program shows
// (a text, the cursor in a field) or for the program to be idle. Kestrel
// drops keys typed before some dialogs open, so a key goes in only once
// the state that takes it is visible.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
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

// How long a wait goes on before it gives up: generous, for a machine busy
// with other builds; only a failing test spends it.
constexpr int WaitMs = 10000;

// What a shell command writes to its standard output.
std::string CommandOutput(const std::string& command);

// Polls until done() holds; false if it still does not after timeoutMs.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = WaitMs);
// Until the file exists and holds at least size bytes.
bool WaitForFile(const std::filesystem::path& file, uintmax_t size, int timeoutMs = WaitMs);
// The state letter of a process ('S' sleeping, 'T' stopped, 'Z' ended but
// not reaped); 0 when there is no such process.
char ProcessState(int pid);
// Whether a process has ended, reaped or not.
bool ProcessEnded(int pid);
// The first child of a process; -1 when it has none.
int ChildOf(int pid);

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

  // Poll the pane; false after the timeout.
  bool WaitForText(const std::string& text, int timeoutMs = WaitMs);
  bool WaitUntilGone(const std::string& text, int timeoutMs = WaitMs);
  bool WaitForRow(int row, const std::string& start, int timeoutMs = WaitMs);  // row 1-25 begins so
  bool WaitForCapture(const std::string& capture, int timeoutMs = WaitMs);   // the whole pane, as Capture()
  // Until the cursor shows (not hidden) at col, row, from 1: a field has
  // opened and takes keys.
  bool WaitForCursor(int col, int row, int timeoutMs = WaitMs);
  // Until the program pid waits for input with nothing left to do (blocked
  // without a timeout, its reads and writes standing still) and the pane
  // shows everything it wrote: the screen is complete.
  bool WaitUntilIdle(int pid, int timeoutMs = WaitMs);
  // Sends keys to the program pid, then waits until it has read them and
  // is idle again: for keys whose effect may not change the pane.
  bool SendKeysAndSettle(int pid, const std::vector<std::string>& keys, int timeoutMs = WaitMs);
  bool WaitForExit(int timeoutMs = WaitMs);
  // A pane format such as "#{alternate_on}" or "#{mouse_any_flag}".
  std::string Format(const std::string& format);
  // Bytes written to the pane's terminal as if by the program in it.
  bool WriteToTerminal(const std::string& bytes);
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
  int markers_ = 0;
};

}  // namespace testing_support

#define SKIP_WITHOUT_TMUX()                                                         \
  do {                                                                              \
    if (!testing_support::Tmux::Available()) GTEST_SKIP() << "tmux is not installed"; \
  } while (false)
