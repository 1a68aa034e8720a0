// Bytes the terminal gets for one key of the running program, against the
// greedy floor computed from the screens before and after the key. The
// whole program runs on a fresh demo BBS; its screens go to a real
// terminal backend writing into a file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Lifecycle.h"
#include "bench/OutputFloor.h"
#include "kit/Backend.h"
#include "kit/Kit.h"
#include "kit/TerminalBackend.h"
#include "support/TempBbs.h"

namespace {

struct Scenario {
  const char* name;
  std::vector<kit::Key> before;  // keys that lead to where the key is measured
  kit::Key key;
  int repeats;
  std::vector<kit::Key> after = {};  // keys back to where Alt-X quits
};

// Kestrel starts in the grid of TOP.MNU (nine entries and the empty row).
const Scenario Scenarios[] = {
    {"drop-down Down", {kit::Char(kit::ch::Esc), kit::Char(kit::ch::Enter)}, kit::Ext(kit::scan::Down), 20},
    {"grid Down", {}, kit::Ext(kit::scan::Down), 9},
    {"grid PgDn", {}, kit::Ext(kit::scan::PgDn), 1},
    // The picker opens on the submenu of the entry's type: two levels to close.
    {"type picker open", {}, kit::Char(kit::ch::Enter), 1, {kit::Char(kit::ch::Esc), kit::Char(kit::ch::Esc)}},
};

const char* const Terminals[] = {"xterm-256color", "tmux-256color", "linux"};

// Plays the keys to the program, one at each wait, and shows its screens
// on a terminal backend behind a file, noting the bytes sent for each
// measured key and the screens around it.
class PlayingBackend : public kit::Backend {
 public:
  PlayingBackend(const char* term, const Scenario& scenario) {
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("NO_COLOR");
    unsetenv("COLORTERM");  // measured in 16 colours
    terminal_ = std::make_unique<kit::TerminalBackend>(file_, input_, term, kit::TerminalOptions{});
    for (kit::Key key : scenario.before) keys_.push_back({key, false});
    for (int i = 0; i < scenario.repeats; ++i) keys_.push_back({scenario.key, true});
    for (kit::Key key : scenario.after) keys_.push_back({key, false});
    keys_.push_back({kit::Ext(kit::scan::AltX), false});
    palette_ = terminal_->GetPalette();
  }
  ~PlayingBackend() override {
    terminal_.reset();
    std::fclose(file_);
    close(input_);
  }

  struct Response {
    long bytes;
    kit::Screen::CellArray before, after;
  };
  std::vector<Response> responses;
  kit::Palette palette_;

  void Present(const kit::Screen& screen, const kit::Mouse& mouse) override {
    terminal_->Present(screen, mouse);
    shown_ = screen.Cells();
    if (mouse.Shown()) {
      int i = (mouse.Row() - 1) * kit::ScreenColumns + (mouse.Column() - 1);
      shown_[i] = mouse.PointerCell(shown_[i]);
    }
  }
  std::vector<kit::InputEvent> ReadInput(int timeoutMs) override {
    if (timeoutMs == 0) return {};
    if (measuring_) responses.push_back({Size() - sizeBefore_, shownBefore_, shown_});
    if (keys_.empty()) {
      if (++extraWaits_ > 5) throw std::runtime_error("the program did not end after its keys");
      return {kit::Key(kit::Char(kit::ch::Esc))};
    }
    auto [key, measured] = keys_.front();
    keys_.pop_front();
    measuring_ = measured;
    sizeBefore_ = Size();
    shownBefore_ = shown_;
    return {key};
  }
  bool HasMouse() const override { return true; }
  bool Monochrome() const override { return terminal_->Monochrome(); }
  void Suspend() override {}
  void Resume() override {}

 private:
  long Size() const {
    std::fflush(file_);
    struct stat st {};
    fstat(fileno(file_), &st);
    return static_cast<long>(st.st_size);
  }

  FILE* file_ = std::tmpfile();
  int input_ = open("/dev/null", O_RDONLY);
  std::unique_ptr<kit::TerminalBackend> terminal_;
  std::deque<std::pair<kit::Key, bool>> keys_;
  kit::Screen::CellArray shown_{}, shownBefore_{};
  bool measuring_ = false;
  long sizeBefore_ = 0;
  int extraWaits_ = 0;
};

void BM_BytesPerKeyAgainstFloor(benchmark::State& state) {
  const Scenario& scenario = Scenarios[state.range(0)];
  const char* term = Terminals[state.range(1)];
  long bytes = 0, floor = 0, keys = 0;
  for (auto _ : state) {
    testing_support::TempBbs bbs;
    dos::Drives drives = bbs.MakeDrives();
    PlayingBackend backend(term, scenario);
    kit::Kit kit(backend);
    kestrel::App app(kit, drives);
    kestrel::RunKestrel(app);
    bench::FloorTerminal floorTerminal{backend.palette_, std::string(term) != "tmux-256color"};
    for (const auto& response : backend.responses) {
      bytes += response.bytes;
      floor += bench::GreedyFloorBytes(response.before, response.after, floorTerminal);
      ++keys;
    }
  }
  if (keys == 0 || floor == 0) {
    state.SkipWithError("no key was measured");
    return;
  }
  state.counters["bytes_per_key"] = static_cast<double>(bytes) / static_cast<double>(keys);
  state.counters["floor_per_key"] = static_cast<double>(floor) / static_cast<double>(keys);
  state.counters["ratio"] = static_cast<double>(bytes) / static_cast<double>(floor);
  state.SetLabel(std::string(scenario.name) + ", " + term);
}
BENCHMARK(BM_BytesPerKeyAgainstFloor)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(Scenarios) - 1, 1),
                   benchmark::CreateDenseRange(0, std::size(Terminals) - 1, 1)})
    ->Iterations(1);

}  // namespace
