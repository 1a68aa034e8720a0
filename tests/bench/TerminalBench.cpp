// What the terminal backend sends to a terminal: it writes into a
// file, and the counters give the bytes per flush. Aims: nothing for a
// flush without change, under 40 bytes for one cell, under 300 for a
// highlight bar moving one row, under 12 KB for a full redraw.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "kit/Frame.h"
#include "kit/Mouse.h"
#include "kit/Screen.h"
#include "kit/TerminalBackend.h"
#include "kit/Windows.h"

namespace {

const char* const Terminals[] = {"xterm-256color", "tmux-256color"};

constexpr uint8_t DataAttr = 0x1F;
constexpr uint8_t LabelAttr = 0x1E;
constexpr uint8_t BarAttr = 0x70;

// A terminal behind a file, of exactly 80 x 25, in a UTF-8 locale.
struct FileTerminal {
  FILE* file = std::tmpfile();
  int input = open("/dev/null", O_RDONLY);
  std::unique_ptr<kit::TerminalBackend> backend;
  kit::Mouse mouse;

  explicit FileTerminal(const char* term) {
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("NO_COLOR");
    unsetenv("COLORTERM");  // measured in 16 colours
    backend = std::make_unique<kit::TerminalBackend>(file, input, term, kit::TerminalOptions{});
  }
  ~FileTerminal() {
    backend.reset();
    std::fclose(file);
    close(input);
  }
  long Size() const {
    struct stat st {};
    fstat(fileno(file), &st);
    return static_cast<long>(st.st_size);
  }
  // Bytes that one Present sends.
  long Present(const kit::Screen& screen) {
    long before = Size();
    backend->Present(screen, mouse);
    return Size() - before;
  }
};

void DrawGridRow(kit::Screen& screen, int row, bool highlighted) {
  char label[32];
  std::snprintf(label, sizeof label, " %2d  Display a text file", row - 1);
  std::string data = "  TOPMENU.ANS       Sec 10  Flags A-------  B-------  ";
  std::string left = label;
  left.resize(24, ' ');
  data.resize(78 - 24, ' ');
  screen.FastWrite(2, row, left, highlighted ? BarAttr : LabelAttr);
  screen.FastWrite(26, row, data, highlighted ? BarAttr : DataAttr);
}

// The editor's grid: a frame and 23 rows of text in two attributes.
kit::Screen GridScreen() {
  kit::Screen screen;
  kit::DrawFrame(screen, kit::WholeScreen, kit::SingleFrame, DataAttr, " MAIN.MNU ", LabelAttr);
  for (int row = 2; row <= 24; ++row) DrawGridRow(screen, row, false);
  screen.SetCursorShape(kit::CursorShape::Hidden);
  return screen;
}

void Report(benchmark::State& state, long bytes) {
  state.counters["bytes"] = benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

void BM_FlushWithoutChange(benchmark::State& state) {
  FileTerminal terminal(Terminals[state.range(0)]);
  kit::Screen screen = GridScreen();
  terminal.Present(screen);
  long bytes = 0;
  for (auto _ : state) bytes += terminal.Present(screen);
  Report(state, bytes);
  state.SetLabel(Terminals[state.range(0)]);
}

void BM_OneChangedCell(benchmark::State& state) {
  FileTerminal terminal(Terminals[state.range(0)]);
  kit::Screen screen = GridScreen();
  terminal.Present(screen);
  long bytes = 0;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    screen.Put(40, 12, kit::Cell{static_cast<uint8_t>(flip ? 'X' : 'Y'), DataAttr});
    bytes += terminal.Present(screen);
  }
  Report(state, bytes);
  state.SetLabel(Terminals[state.range(0)]);
}

void BM_HighlightBarMovesOneRow(benchmark::State& state) {
  FileTerminal terminal(Terminals[state.range(0)]);
  kit::Screen screen = GridScreen();
  int bar = 10;
  DrawGridRow(screen, bar, true);
  terminal.Present(screen);
  long bytes = 0;
  for (auto _ : state) {
    int next = bar == 10 ? 11 : 10;
    DrawGridRow(screen, bar, false);
    DrawGridRow(screen, next, true);
    bar = next;
    bytes += terminal.Present(screen);
  }
  Report(state, bytes);
  state.SetLabel(Terminals[state.range(0)]);
}

void BM_FullRedrawOfGrid(benchmark::State& state) {
  FileTerminal terminal(Terminals[state.range(0)]);
  kit::Screen screen = GridScreen();
  terminal.Present(screen);
  long bytes = 0;
  for (auto _ : state) {
    terminal.backend->RedrawAll();
    bytes += terminal.Present(screen);
  }
  Report(state, bytes);
  state.SetLabel(Terminals[state.range(0)]);
}

BENCHMARK(BM_FlushWithoutChange)->DenseRange(0, 1);
BENCHMARK(BM_OneChangedCell)->DenseRange(0, 1);
BENCHMARK(BM_HighlightBarMovesOneRow)->DenseRange(0, 1);
BENCHMARK(BM_FullRedrawOfGrid)->DenseRange(0, 1);

}  // namespace

