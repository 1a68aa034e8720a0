/*
 * Collects the rows a screen scrolls away and joins them with its present rows into one tall
 * picture, 25 rows of which can be put back on a screen. The object is registered with the screen
 * for its whole life, so the screen must outlive it.
 */
#include "kit/ScrollBack.h"

#include <algorithm>

namespace kit {

ScrollBack::ScrollBack(Screen& screen) : screen_(screen) { screen_.KeepScrolledRows(this); }

ScrollBack::~ScrollBack() { screen_.KeepScrolledRows(nullptr); }

void ScrollBack::Keep(const ScreenRow& row) {
  if (rows_.size() == MaxRows) rows_.pop_front();
  rows_.push_back(row);
}

TallScreen ScrollBack::Tall() const {
  TallScreen tall;
  tall.rows.reserve(rows_.size() + ScreenRows);
  tall.rows.assign(rows_.begin(), rows_.end());
  const Screen::CellArray& cells = screen_.Cells();
  for (int row = 0; row < ScreenRows; ++row) {
    ScreenRow& shown = tall.rows.emplace_back();
    std::copy_n(cells.begin() + row * ScreenColumns, ScreenColumns, shown.begin());
  }
  return tall;
}

void ShowTallRows(Screen& screen, const TallScreen& tall, int first) {
  Screen::CellArray cells = screen.Cells();
  for (int row = 0; row < ScreenRows; ++row) {
    // May fall outside the picture: with 30 rows and first 10, the last five screen rows are
    // blank.
    int from = first + row;
    for (int col = 0; col < ScreenColumns; ++col)
      cells[row * ScreenColumns + col] = from >= 0 && from < tall.Height() ? tall.rows[from][col] : Cell{};
  }
  screen.SetCells(cells);
}

}  // namespace kit
