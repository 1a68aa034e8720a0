// Start-up to the first full frame: Kestrel on a fresh demo BBS against a
// minimal ncursesw program that draws one line (built with the benchmark),
// each started in an 80 x 25 pseudo-terminal with TERM=xterm-256color, by
// turns, so that both see the same machine. KESTREL_BENCH_BINARY names
// another Kestrel to measure (an older build, say).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/TempBbs.h"

namespace {

struct Program {
  std::string path;
  std::string workDir;
  std::vector<std::string> frameEnd;  // byte strings that end its first frame, in order
};

// Milliseconds from fork to the last byte of the first frame; negative
// when the frame does not come within five seconds.
double MillisecondsToFirstFrame(const Program& program) {
  using Clock = std::chrono::steady_clock;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  Clock::time_point start = Clock::now();
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) return -1;
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("NO_COLOR");
    unsetenv("COLORTERM");  // measured in 16 colours
    unsetenv("KESTREL_DRIVES");
    if (chdir(program.workDir.c_str()) != 0) _exit(127);
    execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string seen;
  size_t found = 0, searchFrom = 0;
  double elapsed = -1;
  Clock::time_point until = start + std::chrono::seconds(5);
  while (Clock::now() < until) {
    pollfd pfd{master, POLLIN, 0};
    if (poll(&pfd, 1, 100) <= 0) continue;
    char buf[8192];
    ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<size_t>(n));
    while (found < program.frameEnd.size()) {
      size_t at = seen.find(program.frameEnd[found], searchFrom);
      if (at == std::string::npos) break;
      searchFrom = at + program.frameEnd[found].size();
      ++found;
    }
    if (found == program.frameEnd.size()) {
      elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
  }
  kill(pid, SIGTERM);
  // Drain what the program writes on its way out, so it never blocks on a full pty.
  for (int i = 0; i < 50; ++i) {
    pollfd pfd{master, POLLIN, 0};
    if (poll(&pfd, 1, 20) > 0) {
      char buf[8192];
      if (read(master, buf, sizeof buf) <= 0) break;
    } else if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      break;
    }
  }
  if (pid > 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  close(master);
  return elapsed;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

void BM_StartUpAgainstMinimalProgram(benchmark::State& state) {
  testing_support::TempBbs bbs;
  const char* other = std::getenv("KESTREL_BENCH_BINARY");
  // The grid's bottom row, with the menu's name and the closing corner, ends the first frame.
  Program kestrel{other != nullptr ? other : KESTREL_BINARY, bbs.home.string(), {"TOP.MNU", "\xe2\x94\x98"}};
  Program minimal{KESTREL_MINIMAL_PROGRAM, bbs.home.string(), {"Minimal ncursesw program: one line."}};
  std::vector<double> kestrelMs, minimalMs, ratios;
  for (auto _ : state) {
    for (int round = 0; round < 3; ++round) {  // warm the caches first
      MillisecondsToFirstFrame(kestrel);
      MillisecondsToFirstFrame(minimal);
    }
    for (int round = 0; round < 30; ++round) {
      double k = MillisecondsToFirstFrame(kestrel);
      double m = MillisecondsToFirstFrame(minimal);
      if (k < 0 || m <= 0) {
        state.SkipWithError("a program did not show its first frame");
        return;
      }
      kestrelMs.push_back(k);
      minimalMs.push_back(m);
      ratios.push_back(k / m);
    }
  }
  double k = Percentile(kestrelMs, 0.5), m = Percentile(minimalMs, 0.5);
  state.counters["kestrel_ms"] = k;
  state.counters["minimal_ms"] = m;
  state.counters["ratio"] = k / m;
  // The spread of the ratio over the rounds: the middle half lies between these.
  state.counters["ratio_q1"] = Percentile(ratios, 0.25);
  state.counters["ratio_q3"] = Percentile(ratios, 0.75);
}
BENCHMARK(BM_StartUpAgainstMinimalProgram)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
