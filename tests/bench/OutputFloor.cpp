/*
 * Adds up what a repaint would cost without producing any output. GreedyFloorBytes walks the rows
 * from the top and carries two things from one run of changed cells to the next, the look last set
 * (the pen) and the place of the cursor, both unknown at the start. The small helpers price moves,
 * changes of look and glyphs from that state, and Erasable decides whether blanks may be erased
 * instead of written. Pen and cursor must follow each counted sequence, or later prices start from
 * the wrong place.
 */
#include "bench/OutputFloor.h"

#include <optional>
#include <string>

#include "kit/Cp437.h"

namespace bench {

namespace {

long Digits(int n) { return static_cast<long>(std::to_string(n).size()); }

long CupBytes(int col, int row) { return 4 + Digits(row) + Digits(col); }  // ESC [ r ; c H
long CufBytes(int n) { return n == 0 ? 0 : 3 + Digits(n); }                // ESC [ n C

// Colours 0 to 7 follow the base and 8 to 15 lie 60 higher: colour 9 on base 30 gives 91.
std::string ColourParameter(int colour, int base) {
  return colour < 8 ? std::to_string(base + colour) : std::to_string(base + 60 + colour - 8);
}

// ESC [ ... m with what must change; a reset first when something goes off.
long SgrBytes(const std::optional<kit::CellLook>& pen, const kit::CellLook& look) {
  if (pen && *pen == look) return 0;
  // A reset clears everything, so each attribute still wanted is sent again after it. It is also
  // forced while the pen is unknown, which keeps the tests below from reading an empty pen. From
  // bold 1 on 4 to plain 1 on 4 the parameters are 0;31;44, 10 bytes in all.
  bool reset = !pen || (pen->bold && !look.bold) || (pen->blink && !look.blink) ||
               (pen->reverse && !look.reverse) || (pen->foreground >= 0 && look.foreground < 0) ||
               (pen->background >= 0 && look.background < 0);
  std::string parameters;
  auto add = [&parameters](const std::string& p) { parameters += (parameters.empty() ? "" : ";") + p; };
  if (reset) add("0");
  if (look.bold && (reset || !pen->bold)) add("1");
  if (look.blink && (reset || !pen->blink)) add("5");
  if (look.reverse && (reset || !pen->reverse)) add("7");
  if (look.foreground >= 0 && (reset || pen->foreground != look.foreground))
    add(ColourParameter(look.foreground, 30));
  if (look.background >= 0 && (reset || pen->background != look.background))
    add(ColourParameter(look.background, 40));
  return 3 + static_cast<long>(parameters.size());
}

long GlyphBytes(uint8_t ch) {
  std::string text;
  kit::AppendUtf8(text, kit::Cp437ToUnicode(ch));
  return static_cast<long>(text.size());
}

bool Blank(kit::Cell cell) { return kit::Cp437ToUnicode(cell.ch) == U' '; }

// Whether an erase gives this cell: a blank without reverse on a terminal
// that erases in the current background, or a plain blank in monochrome.
bool Erasable(kit::Cell cell, const kit::CellLook& look, const FloorTerminal& terminal) {
  if (!Blank(cell) || look.reverse) return false;
  return terminal.palette == kit::Palette::Mono ? !look.blink : terminal.erasesInColour;
}

}  // namespace

long GreedyFloorBytes(const kit::Screen::CellArray& before, const kit::Screen::CellArray& after,
                      const FloorTerminal& terminal) {
  long bytes = 0;
  std::optional<kit::CellLook> pen;
  int cursorRow = 0, cursorCol = 0;  // 1-based; 0: unknown
  for (int row = 1; row <= kit::ScreenRows; ++row) {
    int col = 1;
    while (col <= kit::ScreenColumns) {
      auto at = [&](int c) { return (row - 1) * kit::ScreenColumns + (c - 1); };
      if (before[at(col)] == after[at(col)]) {
        ++col;
        continue;
      }
      int end = col;  // the run of changed cells is col..end-1
      while (end <= kit::ScreenColumns && before[at(end)] != after[at(end)]) ++end;
      long move = CupBytes(col, row);
      // Going from column 10 to 12 in row 5 costs 4 bytes by CUF against 7 by CUP.
      if (cursorRow == row && cursorCol > 0 && cursorCol <= col) move = std::min(move, CufBytes(col - cursorCol));
      bytes += move;
      cursorRow = row;
      cursorCol = col;
      while (col < end) {
        kit::Cell cell = after[at(col)];
        kit::CellLook look = kit::LookOf(cell.attr, terminal.palette);
        bytes += SgrBytes(pen, look);
        pen = look;
        if (Erasable(cell, look, terminal)) {
          int blanks = col;
          while (blanks < end && after[at(blanks)] == cell) ++blanks;
          int count = blanks - col;
          if (blanks > kit::ScreenColumns) {
            bytes += 3;  // ESC [ K, the cursor stays
            col = blanks;
            continue;
          }
          // ECH leaves the cursor in place, so a step over the blanks is added when more of the
          // run follows. Nine blanks inside a run cost 8 bytes and are erased; eight also cost 8
          // and are written as spaces.
          long ech = 3 + Digits(count) + (blanks < end ? CufBytes(count) : 0);
          if (ech < count) {
            bytes += ech;
            if (blanks < end) cursorCol = blanks;
            col = blanks;
            continue;
          }
        }
        bytes += GlyphBytes(cell.ch);
        ++col;
        // After the last column the cursor's place counts as unknown.
        cursorCol = col <= kit::ScreenColumns ? col : 0;
      }
    }
  }
  return bytes;
}

}  // namespace bench
