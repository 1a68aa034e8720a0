// A global search-and-replace over 10,000 menu files of 20 entries each,
// every file changed, against `cp -r` of the same directory on the same
// machine in the same run. Aim: the run takes at most 1.5 times as long
// as the copy. The counters give both times and their ratio, and the time
// of the least any atomic rewrite of the same files does (read, write a
// temporary file, rename it over the old one; nothing else), so that what
// the file system costs shows apart from what Kestrel adds. On a file
// system that discards freed blocks at once (ext4 mounted with -o
// discard) replacing a file costs several times what creating one does.
// KESTREL_BENCH_DIR chooses the file system (default: the temporary one).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dos/Drives.h"
#include "global/GlobalRun.h"
#include "kit/Backend.h"
#include "kit/Kit.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int MenuFiles = 10000;
constexpr int EntriesPerMenu = 20;

// A terminal that shows nothing and is never typed at.
class QuietTerminal : public kit::Backend {
 public:
  void Present(const kit::Screen&, const kit::Mouse&) override { ++presents; }
  std::vector<kit::InputEvent> ReadInput(int) override { return {}; }
  bool HasMouse() const override { return false; }
  bool Monochrome() const override { return false; }
  void Suspend() override {}
  void Resume() override {}
  int presents = 0;
};

std::vector<uint8_t> MenuImage(int number) {
  kestrel::MenuHeader header;
  std::vector<kestrel::MenuEntry> entries;
  for (int k = 1; k <= EntriesPerMenu; ++k) {
    kestrel::MenuEntry entry;
    entry.type = k % 3 == 0 ? 1 : 23;
    entry.hotKey = static_cast<uint8_t>('A' + k);
    entry.display = "  Entry " + std::to_string(k) + " of menu " + std::to_string(number);
    entry.data = k % 7 == 0 ? "MAIN" : "BOARD" + std::to_string(k);
    entry.security = static_cast<uint16_t>(k * 10);
    entries.push_back(entry);
  }
  return kestrel::EncodeMenuFile(header, entries);
}

void MakeMenus(const fs::path& dir) {
  fs::create_directories(dir);
  for (int n = 1; n <= MenuFiles; ++n) {
    std::vector<uint8_t> bytes = MenuImage(n);
    std::ofstream(dir / ("M" + std::to_string(n) + ".MNU"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The bare atomic rewrite of every file, as a yardstick.
void RewriteBare(const fs::path& dir) {
  std::vector<char> buffer(64 * 1024);
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().string(), temp = (dir / ("." + entry.path().filename().string() + ".t")).string();
    int in = ::open(name.c_str(), O_RDONLY);
    ssize_t got = ::read(in, buffer.data(), buffer.size());
    ::close(in);
    int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (got > 0 && ::write(out, buffer.data(), static_cast<size_t>(got)) != got) return;
    ::close(out);
    ::rename(temp.c_str(), name.c_str());
  }
}

void GlobalReplaceAgainstCopy(benchmark::State& state) {
  bool backup = state.range(0) != 0;
  const char* where = std::getenv("KESTREL_BENCH_DIR");
  fs::path root = (where ? fs::path(where) : fs::temp_directory_path()) /
                  ("kestrel-bench-global-" + std::to_string(::getpid()));
  fs::remove_all(root);
  double copyTotal = 0, runTotal = 0, bareTotal = 0;
  int presents = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(root);
    MakeMenus(root / "MENUS");
    std::string copy = "cp -r '" + (root / "MENUS").string() + "' '" + (root / "COPY").string() + "'";
    std::system("sync");
    Clock::time_point start = Clock::now();
    if (std::system(copy.c_str()) != 0) state.SkipWithError("cp -r failed");
    double copySeconds = Seconds(Clock::now() - start);
    std::system("sync");

    dos::Drives drives;
    drives.Map('C', root);
    drives.SetStart(root);
    QuietTerminal terminal;
    kit::Kit kit(terminal);
    kestrel::EntryPattern search = kestrel::ClearedPattern(), replacement = kestrel::ClearedPattern();
    search.data = "MAIN";
    replacement.data = "TOP";
    kestrel::GlobalRunOptions options;
    options.backupMode = backup;
    state.ResumeTiming();

    start = Clock::now();
    kestrel::GlobalRunSummary summary =
        kestrel::RunGlobalOperation(kit, drives, kestrel::GlobalOperation::Replace, search, replacement, "*",
                                    "C:\\MENUS", options, kestrel::ColourGlobalColours);
    double runSeconds = Seconds(Clock::now() - start);

    state.PauseTiming();
    std::system("sync");
    start = Clock::now();
    RewriteBare(root / "COPY");
    double bareSeconds = Seconds(Clock::now() - start);
    if (summary.changed.size() != static_cast<size_t>(MenuFiles)) state.SkipWithError("not every menu changed");
    copyTotal += copySeconds;
    bareTotal += bareSeconds;
    runTotal += runSeconds;
    presents += terminal.presents;
    state.ResumeTiming();
  }
  fs::remove_all(root);
  state.counters["copy_s"] = copyTotal / state.iterations();
  state.counters["run_s"] = runTotal / state.iterations();
  state.counters["bare_s"] = bareTotal / state.iterations();
  state.counters["ratio"] = runTotal / copyTotal;
  state.counters["bare_ratio"] = bareTotal / copyTotal;
  state.counters["presents_per_s"] = presents / runTotal;
}

BENCHMARK(GlobalReplaceAgainstCopy)->Arg(0)->Arg(1)->ArgName("backup")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
