// Throughput of the console device's ANSI interpreter on large display
// files: a real one (about 939 KB of art with many cursor moves) and a
// synthetic megabyte of colour changes, moves and text.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "dos/Sauce.h"
#include "kit/ConsoleDevice.h"

namespace {

// A file that cannot be opened yields an empty string, which Interpret reports as a skipped
// benchmark.
std::string ReadRealFile(const char* name) {
  std::ifstream in(std::string(KESTREL_REALDATA) + "/ansi/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The fixed seed repeats the same bytes on each run. Size is tested before a round is added, so
// the result can pass 1,048,576 bytes by up to 49: a run of 40 plus the longest sequence, 10, from
// one byte short.
std::string SyntheticFile() {
  std::mt19937 random(7);
  std::string out;
  const char* sequences[] = {"\x1b[1;31m", "\x1b[0;44;33m", "\x1b[5C", "\x1b[2A", "\x1b[s", "\x1b[u",
                             "\x1b[0m", "\x1b[12;40H", "\r\n", "\x1b[K"};
  while (out.size() < (1u << 20)) {
    int run = std::uniform_int_distribution<int>(1, 40)(random);
    // 0xB0 to 0xDF holds no escape or control byte, so text cannot start a sequence by accident.
    for (int i = 0; i < run; ++i) out.push_back(static_cast<char>(std::uniform_int_distribution<int>(0xB0, 0xDF)(random)));
    out += sequences[std::uniform_int_distribution<int>(0, std::size(sequences) - 1)(random)];
  }
  return out;
}

void Interpret(benchmark::State& state, const std::string& bytes) {
  if (bytes.empty()) {
    state.SkipWithError("display file not found");
    return;
  }
  std::string_view content = dos::DisplayContent(bytes);
  kit::Screen screen;
  kit::ConsoleDevice con(screen);
  // Screen and device outlive the iterations, so each pass starts from the cursor and colours the
  // last one left.
  for (auto _ : state) {
    con.Write(content);
    benchmark::DoNotOptimize(screen.Cells().data());
  }
  // Counts only what was written to the device, not the whole file.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(content.size()));
}

void BM_AcidTrip(benchmark::State& state) {
  static const std::string bytes = ReadRealFile("blocktronics_acid_trip.ans");
  Interpret(state, bytes);
}
BENCHMARK(BM_AcidTrip)->Unit(benchmark::kMillisecond);

void BM_SyntheticMegabyte(benchmark::State& state) {
  // Static, because the library may call this function several times while settling the iteration
  // count.
  static const std::string bytes = SyntheticFile();
  Interpret(state, bytes);
}
BENCHMARK(BM_SyntheticMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace

