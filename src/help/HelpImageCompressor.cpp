#include "help/HelpImageCompressor.h"

#include <algorithm>
#include <limits>

#include "help/HelpImage.h"

namespace kestrel {

namespace {

constexpr int Columns = kit::ScreenColumns;
constexpr int CellCount = kit::ScreenColumns * kit::ScreenRows;

// Codes that turn attribute `from` into `to`. A new foreground clears the
// blink bit, so the blink toggle comes after it.
void AppendAttributeChange(std::vector<uint8_t>& out, uint8_t from, uint8_t to) {
  if ((from & 0x70) != (to & 0x70)) out.push_back(static_cast<uint8_t>(image::FirstBackground + ((to >> 4) & 7)));
  bool blink = from & 0x80;
  if ((from & 0x0F) != (to & 0x0F)) {
    out.push_back(to & 0x0F);
    blink = false;
  }
  if (blink != bool(to & 0x80)) out.push_back(image::BlinkToggle);
}

int AttributeChangeCost(uint8_t from, uint8_t to) {
  int cost = (from & 0x70) != (to & 0x70);
  bool blink = from & 0x80;
  if ((from & 0x0F) != (to & 0x0F)) {
    ++cost;
    blink = false;
  }
  return cost + (blink != bool(to & 0x80));
}

// The decoder's state between codes: the cell, the attribute, and how many
// rows the row start lags behind the cell's row (2 stands for "two or more":
// from there a new-line code would go back and is never used).
struct State {
  int cell;
  int attr;
  int lag;
};
constexpr int LagClasses = 3;
constexpr int StateCount = (CellCount + 1) * 256 * LagClasses;
int IndexOf(const State& s) { return (s.cell * 256 + s.attr) * LagClasses + s.lag; }
State StateOf(int index) { return {index / (256 * LagClasses), (index / LagClasses) % 256, index % LagClasses}; }

enum class Step : uint8_t { None, Literal, Run, NewLine };

struct Way {
  int cost = std::numeric_limits<int>::max();
  int from = -1;
  Step step = Step::None;
  int count = 0;
};

}  // namespace

// A shortest path over the decoder's states: each step writes one cell, a
// run of equal cells (up to the row's end or as far as the run goes), or
// skips the cleared rest of a row.
std::vector<uint8_t> CompressImage(const kit::Screen::CellArray& cells) {
  std::vector<int> clearedFrom(CellCount + 1, 0);  // cleared cells in a row from here
  std::vector<int> sameFrom(CellCount + 1, 0);     // equal cells in a row from here
  for (int p = CellCount - 1; p >= 0; --p) {
    clearedFrom[p] = cells[p] == ClearedCell ? clearedFrom[p + 1] + 1 : 0;
    sameFrom[p] = (p + 1 < CellCount && cells[p + 1] == cells[p]) ? sameFrom[p + 1] + 1 : 1;
  }

  std::vector<Way> ways(StateCount);
  auto relax = [&](const State& to, int cost, int from, Step step, int count) {
    Way& way = ways[IndexOf(to)];
    if (cost < way.cost) way = Way{cost, from, step, count};
  };
  ways[IndexOf({0, 0, 0})].cost = 0;

  int best = -1;
  for (int p = 0; p <= CellCount; ++p) {
    // A new-line code at a row's start turns lag 1 into lag 0 at the same
    // cell, so lag 1 goes first.
    for (int lag : {2, 1, 0}) {
      for (int attr = 0; attr < 256; ++attr) {
        const State here{p, attr, lag};
        const int index = IndexOf(here);
        const int cost = ways[index].cost;
        if (cost == std::numeric_limits<int>::max()) continue;
        if (p == CellCount || clearedFrom[p] == CellCount - p) {
          if (best < 0 || cost < ways[best].cost) best = index;
          continue;
        }
        const int rowStart = (p / Columns - lag) * Columns;
        if (lag == 0 || (lag == 1 && p % Columns == 0)) {
          int next = rowStart + Columns;
          if (p + clearedFrom[p] >= next) relax({next, attr, 0}, cost + 1, index, Step::NewLine, 0);
        }
        const kit::Cell cell = cells[p];
        const int change = AttributeChangeCost(static_cast<uint8_t>(attr), cell.attr);
        auto lagAt = [&](int q) { return lag == 2 ? 2 : std::min(q / Columns - rowStart / Columns, 2); };
        if (cell.ch >= image::FirstCharacter)
          relax({p + 1, cell.attr, lagAt(p + 1)}, cost + change + 1, index, Step::Literal, 1);
        const int runCost = cell.ch == ' ' ? 2 : 3;
        const int run = std::min(sameFrom[p], image::MaxRun);
        for (int count : {std::min(run, Columns - p % Columns), run})
          relax({p + count, cell.attr, lagAt(p + count)}, cost + change + runCost, index, Step::Run, count);
      }
    }
  }

  std::vector<int> path;
  for (int index = best; ways[index].from >= 0; index = ways[index].from) path.push_back(index);
  std::reverse(path.begin(), path.end());

  std::vector<uint8_t> out;
  for (int index : path) {
    const Way& way = ways[index];
    const State from = StateOf(way.from);
    if (way.step == Step::NewLine) {
      out.push_back(image::NewLine);
      continue;
    }
    const kit::Cell cell = cells[from.cell];
    AppendAttributeChange(out, static_cast<uint8_t>(from.attr), cell.attr);
    if (way.step == Step::Literal) {
      out.push_back(cell.ch);
    } else if (cell.ch == ' ') {
      out.insert(out.end(), {image::Blanks, static_cast<uint8_t>(way.count - 1)});
    } else {
      out.insert(out.end(), {image::Repeat, static_cast<uint8_t>(way.count - 1), cell.ch});
    }
  }
  return out;
}

}  // namespace kestrel
