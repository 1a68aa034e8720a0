// File, View text on a megabyte of real ANSI art (the 939 KB of
// blocktronics_acid_trip.ans and the 84 KB of 005_-_B7_-_INFORMATION.ans
// in a row), drawn through the console device with its key checks every
// five characters, its screens sent to a real terminal backend behind a
// file, then scrolled from its end to its top by pages and back, and
// Home and End. Aim: drawn and scrollable in well under a second. The
// counters give the drawing's time, the rows kept, and the time of the
// slowest scroll key (from the key to the screen sent).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "dos/Sauce.h"
#include "kit/Backend.h"
#include "kit/ConsoleDevice.h"
#include "kit/Kit.h"
#include "kit/ScrollBack.h"
#include "kit/TerminalBackend.h"
#include "support/TempBbs.h"
#include "text/TextViewer.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string ReadRealFile(const char* name) {
  std::ifstream in(std::string(KESTREL_REALDATA) + "/ansi/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Shows the screens on a terminal backend behind a file; a poll for keys
// costs the system call it costs on a terminal, and each wait gets the
// next key.
class ScrollingTerminal : public kit::Backend {
 public:
  explicit ScrollingTerminal(std::deque<kit::Key> keys) : keys_(std::move(keys)) {
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("NO_COLOR");
    unsetenv("COLORTERM");
    if (pipe(quiet_) != 0) throw std::runtime_error("no pipe");
    terminal_ = std::make_unique<kit::TerminalBackend>(file_, quiet_[0], "xterm-256color", kit::TerminalOptions{});
  }
  ~ScrollingTerminal() override {
    terminal_.reset();
    std::fclose(file_);
    close(quiet_[0]);
    close(quiet_[1]);
  }
  void Present(const kit::Screen& screen, const kit::Mouse& mouse) override { terminal_->Present(screen, mouse); }
  std::vector<kit::InputEvent> ReadInput(int timeoutMs) override {
    if (timeoutMs == 0) {
      pollfd fd{quiet_[0], POLLIN, 0};
      ::poll(&fd, 1, 0);
      return {};
    }
    Clock::time_point now = Clock::now();
    if (waits_++ == 0) drawn = now - start;
    else slowestKey = std::max(slowestKey, now - keySent_);
    if (keys_.empty()) return {kit::Key(kit::Char('x'))};
    kit::Key key = keys_.front();
    keys_.pop_front();
    keySent_ = Clock::now();
    return {key};
  }
  bool HasMouse() const override { return false; }
  bool Monochrome() const override { return false; }
  void Suspend() override {}
  void Resume() override {}

  Clock::time_point start = Clock::now();
  Clock::duration drawn{}, slowestKey{};

 private:
  FILE* file_ = std::tmpfile();
  int quiet_[2] = {-1, -1};
  std::unique_ptr<kit::TerminalBackend> terminal_;
  std::deque<kit::Key> keys_;
  Clock::time_point keySent_{};
  int waits_ = 0;
};

void BM_ViewAndScrollMegabyte(benchmark::State& state) {
  static const std::string art = std::string(dos::DisplayContent(ReadRealFile("blocktronics_acid_trip.ans"))) +
                                 std::string(dos::DisplayContent(ReadRealFile("005_-_B7_-_INFORMATION.ans")));
  if (art.size() < 1000000) {
    state.SkipWithError("display files not found");
    return;
  }
  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  bbs.WriteBytes(bbs.text / "MEGA.ANS", art);
  // Rows of the whole drawing, for the number of pages.
  int rows = 0;
  {
    kit::Screen screen;
    kit::ScrollBack kept(screen);
    kit::ConsoleDevice(screen, 0x0F).Write(art);
    rows = kept.Tall().Height();
  }
  const int pages = rows / kit::ScreenRows + 1;
  double drawnMs = 0, slowestMs = 0, totalMs = 0;
  for (auto _ : state) {
    std::deque<kit::Key> keys;
    for (int i = 0; i < pages; ++i) keys.push_back(kit::Ext(kit::scan::PgUp));
    for (int i = 0; i < pages; ++i) keys.push_back(kit::Ext(kit::scan::PgDn));
    keys.push_back(kit::Ext(kit::scan::Home));
    keys.push_back(kit::Ext(kit::scan::End));
    ScrollingTerminal terminal(keys);
    kit::Kit kit(terminal);
    kit.windows.Open(kit.screen, kit::PlainWindow(kit::WholeScreen, 0x0F));
    terminal.start = Clock::now();
    kestrel::BrowseTextFile(kit, drives, "C:\\RA\\TEXT", "MEGA.ANS");
    totalMs += std::chrono::duration<double, std::milli>(Clock::now() - terminal.start).count();
    drawnMs += std::chrono::duration<double, std::milli>(terminal.drawn).count();
    slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(terminal.slowestKey).count());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bytes"] = static_cast<double>(art.size());
  state.counters["rows"] = rows;
  state.counters["scroll_keys"] = 2 * pages + 2;
  state.counters["drawn_ms"] = drawnMs / n;
  state.counters["total_ms"] = totalMs / n;
  state.counters["slowest_key_ms"] = slowestMs;
}
BENCHMARK(BM_ViewAndScrollMegabyte)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
