#include "simulation/CallerScreenFile.h"

#include <algorithm>
#include <array>

#include "dos/Sauce.h"
#include "kit/Cp437.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"
#include "kit/OffScreen.h"
#include "kit/TerminalLook.h"
#include "simulation/MenuScreen.h"

namespace kestrel {

namespace {

constexpr int Columns = kit::ScreenColumns;

// Bytes the console device acts on instead of showing their glyphs.
bool IsConsoleControl(uint8_t b) { return b == 7 || b == 8 || b == 9 || b == 10 || b == 13 || b == 27; }

// The colours most blanks of the drawing have, which the file clears the
// screen in, so that those blanks need not be written.
uint8_t ClearColours(const std::vector<kit::ScreenRow>& rows) {
  std::array<size_t, 256> count{};
  for (const kit::ScreenRow& row : rows)
    for (const kit::Cell& cell : row)
      if (cell.ch == ' ' && !cell.iceColours) ++count[cell.attr];
  auto most = std::max_element(count.begin(), count.end());
  return *most == 0 ? CallerScreenColours : static_cast<uint8_t>(most - count.begin());
}

bool SameBlank(const kit::Cell& a, const kit::Cell& b) {
  return a.ch == ' ' && b.ch == ' ' && a.attr == b.attr && a.iceColours == b.iceColours;
}

// SGR from scratch for a PC attribute: the console device's reset gives
// light grey on black, then bright, blink, the colours.
std::string Sgr(uint8_t attr) {
  std::string sgr = "\x1b[0";
  if (attr & 0x08) sgr += ";1";
  if (attr & 0x80) sgr += ";5";
  sgr += ";3" + std::to_string(kit::PcToAnsiColour(attr & 0x07));
  sgr += ";4" + std::to_string(kit::PcToAnsiColour((attr >> 4) & 0x07));
  return sgr + "m";
}

class AnsiWriter {
 public:
  explicit AnsiWriter(uint8_t clear) : clear_(clear) {}
  std::string out;

  bool IsClearBlank(const kit::Cell& cell) const { return cell.ch == ' ' && cell.attr == clear_ && !cell.iceColours; }
  uint8_t Clear() const { return clear_; }

  void Pen(uint8_t attr) {
    if (pen_ == attr) return;
    out += Sgr(attr);
    pen_ = attr;
  }
  void Glyph(const kit::Cell& cell) {
    Pen(cell.attr);
    out += static_cast<char>(IsConsoleControl(cell.ch) ? ' ' : cell.ch);
  }
  // Blanks in the pen's colours to the end of the row.
  void EraseToEnd(uint8_t attr) {
    Pen(attr);
    out += "\x1b[K";
  }
  // The next row starts in the clear colours: blanks that scroll in take
  // the pen's colours.
  void LineBreak() {
    Pen(clear_);
    out += "\r\n";
  }

 private:
  uint8_t clear_;
  int pen_ = -1;
};

// Writes one row; true when its last glyph took the cursor on to the next.
bool WriteRow(AnsiWriter& writer, const kit::ScreenRow& cells, bool lastRow) {
  int last = Columns;  // columns 1 .. last hold more than the clear blanks
  while (last > 0 && writer.IsClearBlank(cells[last - 1])) --last;
  // Blanks of one colour up to the row's end are an erase, which leaves
  // the cursor where it is.
  int erased = 0;
  if (last == Columns && cells[Columns - 1].ch == ' ') {
    erased = Columns;
    while (erased > 1 && SameBlank(cells[erased - 2], cells[Columns - 1])) --erased;
  }
  int written = erased ? erased - 1 : last;
  // A glyph in the last cell of the last row would scroll the screen; the
  // simulations leave a blank there, which the erase writes.
  if (lastRow && written == Columns) {
    written = Columns - 1;
    erased = Columns;
  }
  for (int col = 1; col <= written; ++col) writer.Glyph(cells[col - 1]);
  if (erased) writer.EraseToEnd(cells[Columns - 1].attr);
  return written == Columns;
}

}  // namespace

CallerScreen DrawCallerScreen(dos::Drives& drives, std::string_view textPath, const MenuDocument& menu,
                              const TextScreen& textScreen, uint16_t level, std::string_view extension) {
  kit::OffScreen offScreen;
  kit::Kit kit(offScreen);
  kit::ModalScope window(kit, kit::PlainWindow(kit::WholeScreen, CallerScreenColours), {.hidePointer = false});
  CallerScreen screen;
  {
    kit::ScrollBack kept(kit.screen);
    MenuScreenResult shown = DrawMenuScreen(kit, drives, textPath, menu, textScreen, level, extension);
    (void)shown;  // the screen is the same whether it ended at the prompt or not
    screen.tall = kept.Tall();
  }
  screen.cursorCol = kit.screen.CursorColumn();
  screen.cursorRow = kit.screen.CursorRow();
  return screen;
}

std::string AnsiScreenFile(const CallerScreen& screen) {
  const std::vector<kit::ScreenRow>& rows = screen.tall.rows;
  AnsiWriter writer(ClearColours(rows));
  auto blankRow = [&](const kit::ScreenRow& row) {
    return std::all_of(row.begin(), row.end(), [&](const kit::Cell& cell) { return writer.IsClearBlank(cell); });
  };
  // On a screen that never scrolled, the blank rows at its end need not be written.
  int count = static_cast<int>(rows.size());
  if (count == kit::ScreenRows)
    while (count > 1 && blankRow(rows[count - 1])) --count;

  writer.Pen(writer.Clear());
  writer.out += "\x1b[2J";
  bool ice = false;
  for (int r = 0; r < count; ++r) {
    for (const kit::Cell& cell : rows[r]) ice = ice || cell.iceColours;
    const bool lastRow = r + 1 == count;
    const bool wrapped = WriteRow(writer, rows[r], lastRow);
    if (lastRow) break;
    if (!wrapped) {
      writer.LineBreak();
    } else if (rows[r][Columns - 1].attr != writer.Clear()) {
      // The wrap may have scrolled a row in the last glyph's colours.
      writer.EraseToEnd(writer.Clear());
    }
  }
  writer.out += "\x1b[0m\x1b[" + std::to_string(screen.cursorRow) + ";" + std::to_string(screen.cursorCol) + "H";
  if (ice) writer.out += dos::AnsiSauceRecord(Columns, count, true);
  return writer.out;
}

std::string PlainScreenText(const kit::TallScreen& tall) {
  std::vector<std::string> lines;
  for (const kit::ScreenRow& row : tall.rows) {
    int end = Columns;
    while (end > 0 && (row[end - 1].ch == ' ' || row[end - 1].ch == 0)) --end;
    std::string line;
    for (int col = 0; col < end; ++col) kit::AppendUtf8(line, kit::Cp437ToUnicode(row[col].ch));
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace kestrel
