/*
 * Runs a program in a detached tmux session of 80 by 25 cells, sends it keys and reads back what
 * the pane shows. Start must come first; the later calls go through Run, which starts a tmux
 * client on this object's own socket and returns its output. The waiting methods poll such output,
 * or the program's entries under /proc, until a condition holds or time runs out. ParseCapture
 * turns a coloured capture into cells, and a status file written by a shell around the program
 * tells how it ended.
 */
#include "support/Tmux.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace testing_support {

namespace {

// Makes one shell word. A single quote cannot stand inside single quotes, so it closes them, adds
// an escaped quote and opens them again: it's becomes 'it'\''s'.
std::string Quote(const std::string& word) {
  std::string out = "'";
  for (char c : word) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

// Length of the UTF-8 character starting with this byte.
size_t Utf8Length(unsigned char lead) {
  // Tested from the longest form down, because a lead byte of 0xF0 would pass the lower tests too.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// An indexed colour ends a direct one; a direct colour leaves the index.
void SetColour(PaneCell& pen, bool background, int index, int rgb) {
  if (rgb < 0) (background ? pen.background : pen.foreground) = index;
  (background ? pen.backgroundRgb : pen.foregroundRgb) = rgb;
}

// Splits the parameters into numbers first, then applies them from left to right: 1;38;5;200
// becomes 1, 38, 5, 200, which sets bold and then foreground index 200. Codes not listed here
// leave the pen alone.
void ApplySgr(const std::string& params, PaneCell& pen) {
  std::vector<int> p;
  int value = 0;
  bool any = false;
  // The added semicolon closes the last number. Empty parameters thus give a single 0, the reset.
  for (char c : params + ";") {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      any = true;
    } else {
      p.push_back(any ? value : 0);
      value = 0;
      any = false;
    }
  }
  for (size_t i = 0; i < p.size(); ++i) {
    int v = p[i];
    if (v == 0) pen = PaneCell{};
    else if (v == 1) pen.bold = true;
    else if (v == 22) pen.bold = false;
    else if (v == 5) pen.blink = true;
    else if (v == 25) pen.blink = false;
    else if (v == 7) pen.reverse = true;
    else if (v == 27) pen.reverse = false;
    else if (v >= 30 && v <= 37) SetColour(pen, false, v - 30, -1);
    else if (v == 39) SetColour(pen, false, -1, -1);
    else if (v >= 40 && v <= 47) SetColour(pen, true, v - 40, -1);
    else if (v == 49) SetColour(pen, true, -1, -1);
    else if (v >= 90 && v <= 97) SetColour(pen, false, v - 90 + 8, -1);
    else if (v >= 100 && v <= 107) SetColour(pen, true, v - 100 + 8, -1);
    else if ((v == 38 || v == 48) && i + 2 < p.size() && p[i + 1] == 5) {
      SetColour(pen, v == 48, p[i + 2], -1);
      // Steps over the mode and the index; otherwise the 5 would be taken for blink.
      i += 2;
    } else if ((v == 38 || v == 48) && i + 4 < p.size() && p[i + 1] == 2) {
      // Packs the three parts into one number: 255, 128, 0 gives 0xFF8000.
      SetColour(pen, v == 48, -1, p[i + 2] << 16 | p[i + 3] << 8 | p[i + 4]);
      i += 4;
    }
  }
}

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

char ProcessState(int pid) {
  // The name in parentheses may hold blanks; the state follows it.
  std::string stat = FileText("/proc/" + std::to_string(pid) + "/stat");
  // Searched from the end, since the name may itself hold a closing parenthesis.
  size_t end = stat.rfind(')');
  // The state is two places on, after a blank; 0 stands for a process whose entry cannot be read.
  return end == std::string::npos || end + 2 >= stat.size() ? 0 : stat[end + 2];
}

namespace {

// Blocked in poll() without a timeout: waiting for input, with no Escape
// delay or other timer running. Where the system call cannot be read, a
// sleep in poll() must do.
bool WaitsForInput(int pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  std::istringstream call(FileText(proc + "/syscall"));
  long number = -1;
  std::string fds, count, timeout;
  // While the process is running the file holds a word instead of a number, so the parse fails and
  // the state decides.
  if (!(call >> number >> fds >> count >> timeout))
    return ProcessState(pid) == 'S' && FileText(proc + "/wchan").find("poll") != std::string::npos;
#ifdef SYS_poll
  // The timeout of poll is an int, and -1, to wait without end, shows as 0xffffffff.
  if (number == SYS_poll) return timeout == "0xffffffff";
#endif
  // ppoll takes a pointer to its timeout, so a null pointer means no limit.
  return number == SYS_ppoll && timeout == "0x0";
}

// Bytes the program has read so far.
long long BytesRead(int pid) {
  std::istringstream io(FileText("/proc/" + std::to_string(pid) + "/io"));
  std::string name;
  long long value = -1;
  while (io >> name >> value)
    if (name == "rchar:") return value;
  return -1;
}

// The program's counts of reads and writes: unchanged while it does nothing.
std::string InputOutputCounts(int pid) {
  std::istringstream io(FileText("/proc/" + std::to_string(pid) + "/io"));
  std::string counts, line;
  while (std::getline(io, line))
    if (line.rfind("syscr:", 0) == 0 || line.rfind("syscw:", 0) == 0) counts += line + ";";
  return counts;
}

}  // namespace

// Tests the condition before looking at the clock, so a timeout of 0 still tests it once. The time
// a slow condition takes itself is not cut short.
bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

bool WaitForFile(const std::filesystem::path& file, uintmax_t size, int timeoutMs) {
  return WaitFor(
      [&] {
        std::error_code ec;
        uintmax_t now = std::filesystem::file_size(file, ec);
        // A file not there yet sets the error code, which counts as not ready rather than as a
        // failure.
        return !ec && now >= size;
      },
      timeoutMs);
}

bool ProcessEnded(int pid) {
  char state = ProcessState(pid);
  // A zombie has ended and merely waits for its parent to collect it.
  return state == 0 || state == 'Z' || state == 'X';
}

// Gives the first child listed, or -1 when there is none or the process is gone, because a failed
// read leaves the value as it was.
int ChildOf(int pid) {
  std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  int child = -1;
  children >> child;
  return child;
}

std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  pclose(pipe);
  return out;
}

PaneCells ParseCapture(const std::string& captured) {
  PaneCells cells{};
  // Declared outside the loop, so colours carry over from one row to the next until a sequence
  // changes them.
  PaneCell pen;
  int row = 0, col = 0;
  for (size_t i = 0; i < captured.size() && row < PaneRows;) {
    unsigned char c = static_cast<unsigned char>(captured[i]);
    if (c == '\n') {
      ++row;
      col = 0;
      ++i;
      continue;
    }
    if (c == 0x1B && i + 1 < captured.size() && captured[i + 1] == '[') {
      size_t end = i + 2;
      while (end < captured.size() && !(captured[end] >= 0x40 && captured[end] <= 0x7E)) ++end;
      // Other sequences are skipped without effect. One cut off at the end of the text leaves end
      // at its size, and the loop stops.
      if (end < captured.size() && captured[end] == 'm') ApplySgr(captured.substr(i + 2, end - i - 2), pen);
      i = end + 1;
      continue;
    }
    size_t len = Utf8Length(c);
    // Characters beyond the last column are dropped, but the column still counts on until the
    // newline. Each character takes one column here, whatever its width.
    if (col < PaneColumns) {
      PaneCell cell = pen;
      cell.glyph = captured.substr(i, len);
      cells[row][col] = cell;
    }
    ++col;
    i += len;
  }
  return cells;
}

bool Tmux::Available() {
  // Being static, the answer is worked out once per process and then reused.
  static const bool available = std::system("tmux -V >/dev/null 2>&1") == 0;
  return available;
}

Tmux::Tmux() {
  static std::atomic<int> counter{0};
  // The process number and the counter keep the servers of parallel tests and of several objects
  // in one test apart.
  socket_ = "kestrel-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  configPath_ = "/tmp/" + socket_ + ".conf";
  statusPath_ = "/tmp/" + socket_ + ".status";
  // The stream closes when the constructor ends, so the settings are on disk before Start has tmux
  // read them.
  std::ofstream config(configPath_);
  // With remain-on-exit the pane outlives its program, so its last screen and pane_dead can still
  // be read. An escape-time of 0 keeps tmux from holding back an Escape to see whether more
  // follows.
  config << "set -g default-terminal tmux-256color\n"
            "set -g remain-on-exit on\n"
            "set -g status off\n"
            "set -g default-size 80x25\n"
            "set -g history-limit 200\n"
            "set -g escape-time 0\n"
            // 24-bit colours pass to a client as they are, not rounded to 256.
            "set -as terminal-overrides ',*:RGB'\n";
}

Tmux::~Tmux() {
  if (started_) Run("kill-server");
  std::remove(configPath_.c_str());
  std::remove(statusPath_.c_str());
}

std::string Tmux::Run(const std::string& tmuxArguments) {
  // The arguments reach the shell as they stand, so callers must quote what varies. Error output
  // is dropped and the exit status is lost: a failed command mostly shows as an empty string.
  return CommandOutput("tmux -L " + Quote(socket_) + " -f " + Quote(configPath_) + " " + tmuxArguments + " 2>/dev/null");
}

bool Tmux::Start(const std::string& program, const std::vector<std::string>& args,
                 const std::string& workDir,
                 const std::vector<std::pair<std::string, std::string>>& env) {
  // tmux now and then loses the exit status of a pane's process, so a shell
  // around the program writes it down.
  std::string command = "env -u COLORTERM LANG=C.UTF-8 LC_ALL=C.UTF-8";
  // These follow the fixed settings on env's command line, so a test can override LANG or LC_ALL.
  for (const auto& [name, value] : env) command += " " + Quote(name + "=" + value);
  // Inside the script $0 is the program and $@ its arguments, so neither is parsed again as shell
  // text. The whole command is quoted once more below, as a single word for tmux.
  command += " sh -c " + Quote("\"$0\" \"$@\"; echo $? > " + Quote(statusPath_)) + " " + Quote(program);
  for (const std::string& arg : args) command += " " + Quote(arg);
  std::string dir = workDir.empty() ? std::string(".") : workDir;
  Run("new-session -d -x 80 -y 25 -s k -c " + Quote(dir) + " " + Quote(command));
  // Set even when the session did not come up, so the destructor still ends a server that did.
  started_ = true;
  return Run("list-sessions -F '#{session_name}'").find('k') != std::string::npos;
}

bool Tmux::StartKestrel(const std::vector<std::string>& args, const std::string& workDir,
                        const std::vector<std::pair<std::string, std::string>>& env) {
  return Start(KESTREL_BINARY, args, workDir, env);
}

bool Tmux::StartKestrelAtBar(const std::vector<std::string>& args, const std::string& workDir,
                             const std::vector<std::pair<std::string, std::string>>& env) {
  if (!StartKestrel(args, workDir, env) || !WaitForText(" Alt-F10 Help ")) return false;
  // Sent once the first screen shows; the second text is the sign that the key has taken effect.
  SendKeys({"Escape"});
  return WaitForText("Menu files related functions");
}

// tmux looks the words up as key names, so Escape presses that key; SendText passes -l to type the
// letters instead.
void Tmux::SendKeys(const std::vector<std::string>& keys) {
  std::string command = "send-keys -t k";
  for (const std::string& key : keys) command += " " + Quote(key);
  Run(command);
}

void Tmux::SendText(const std::string& text) { Run("send-keys -t k -l " + Quote(text)); }

void Tmux::SendBytes(const std::string& bytes) {
  std::string command = "send-keys -t k -H";
  // Room for a blank, two digits and the closing zero: the byte 0x1B becomes " 1b".
  char hex[4];
  for (unsigned char b : bytes) {
    std::snprintf(hex, sizeof hex, " %02x", b);
    command += hex;
  }
  Run(command);
}

void Tmux::Resize(int columns, int rows) {
  Run("resize-window -t k -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

void Tmux::KillPane() { Run("kill-pane -t k"); }

std::string Tmux::Capture() { return Run("capture-pane -p -t k"); }
// Here -e adds the colour sequences and -N keeps blanks at the ends of rows, which may carry a
// background colour.
std::string Tmux::CaptureWithColours() { return Run("capture-pane -p -e -N -t k"); }
std::string Tmux::CaptureHistory() { return Run("capture-pane -p -S - -t k"); }

bool Tmux::WaitForText(const std::string& text, int timeoutMs) {
  return WaitFor([&] { return Capture().find(text) != std::string::npos; }, timeoutMs);
}

// Holds at once if the text has not appeared yet, so a test that expects it first must wait for it
// first.
bool Tmux::WaitUntilGone(const std::string& text, int timeoutMs) {
  return WaitFor([&] { return Capture().find(text) == std::string::npos; }, timeoutMs);
}

bool Tmux::WaitForRow(int row, const std::string& start, int timeoutMs) {
  return WaitFor(
      [&] {
        std::istringstream pane(Capture());
        std::string line;
        // Rows count from 1, and after the loop line holds the last one read. A capture with too
        // few rows is simply tried again.
        for (int k = 1; k <= row; ++k)
          if (!std::getline(pane, line)) return false;
        return line.rfind(start, 0) == 0;
      },
      timeoutMs);
}

bool Tmux::WaitForCapture(const std::string& capture, int timeoutMs) {
  return WaitFor([&] { return Capture() == capture; }, timeoutMs);
}

bool Tmux::WaitForCursor(int col, int row, int timeoutMs) {
  // tmux counts from 0 and the caller from 1, and the last 1 asks for a visible cursor: column 5,
  // row 3 becomes "4,2,1".
  const std::string wanted = std::to_string(col - 1) + "," + std::to_string(row - 1) + ",1";
  return WaitFor([&] { return Format("#{cursor_x},#{cursor_y},#{cursor_flag}") == wanted; }, timeoutMs);
}

bool Tmux::WaitUntilIdle(int pid, int timeoutMs) {
  return WaitFor(
      [&] {
        if (!WaitsForInput(pid)) return false;
        // Taken before the marker goes out, so that work done while tmux catches up shows as a
        // difference below.
        const std::string counts = InputOutputCounts(pid);
        // A title set through the terminal after the program's output shows
        // once tmux has taken in all of that output.
        const std::string marker = "idle " + std::to_string(++markers_);
        if (!WriteToTerminal("\x1b]2;" + marker + "\x1b\\")) return false;
        // This inner wait has the full timeout of its own, so the whole call can take about twice
        // as long as asked.
        if (!WaitFor([&] { return Format("#{pane_title}") == marker; }, timeoutMs)) return false;
        // Input may have woken the program in the meantime; then the counts differ and the whole
        // try is repeated.
        return WaitsForInput(pid) && InputOutputCounts(pid) == counts;
      },
      timeoutMs);
}

std::string Tmux::Format(const std::string& format) {
  std::string value = Run("display-message -p -t k " + Quote(format));
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

bool Tmux::SendKeysAndSettle(int pid, const std::vector<std::string>& keys, int timeoutMs) {
  // Read before the keys go out. A program that has not yet received them still looks idle, so its
  // byte count must grow before the wait for idleness means anything.
  const long long before = BytesRead(pid);
  SendKeys(keys);
  return before >= 0 && WaitFor([&] { return BytesRead(pid) > before; }, timeoutMs) && WaitUntilIdle(pid, timeoutMs);
}

bool Tmux::WriteToTerminal(const std::string& bytes) {
  // Bytes written to the pane's terminal reach tmux as if the program had printed them. O_NOCTTY
  // keeps that terminal from becoming the test's own controlling one.
  int fd = ::open(Format("#{pane_tty}").c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  bool whole = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ::close(fd);
  return whole;
}

// The pane's process is taken to be the shell set up by Start, and the program is its child.
int Tmux::ProgramPid() { return ChildOf(std::atoi(Format("#{pane_pid}").c_str())); }

// Both signs are needed: the shell's redirection creates the file before the number is in it, and
// a dead pane means the shell has finished.
bool Tmux::Exited() { return std::ifstream(statusPath_).good() && Format("#{pane_dead}") == "1"; }

bool Tmux::WaitForExit(int timeoutMs) {
  return WaitFor([&] { return Exited(); }, timeoutMs);
}

int Tmux::ExitStatus() {
  if (!Exited()) return -1;
  std::ifstream file(statusPath_);
  int status = -1;
  file >> status;
  return status;
}

}  // namespace testing_support
