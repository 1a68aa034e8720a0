// A terminal's scroll-back for the screen model: the rows that sequential
// output scrolls off the top of the text window, kept while a ScrollBack
// lives, so that a drawing longer than the screen can be seen whole once
// it is done. Meant for a text window as wide as the screen: a kept row is
// the whole screen row.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "kit/Screen.h"

namespace kit {

// Every row of a drawing, its first at the top and the screen as it ended
// at the bottom.
struct TallScreen {
  std::vector<ScreenRow> rows;
  int Height() const { return static_cast<int>(rows.size()); }
};

class ScrollBack final : public ScrolledRowKeeper {
 public:
  // Beyond this many kept rows the oldest go, so that a file of nothing but
  // line ends cannot take all memory.
  static constexpr size_t MaxRows = 50000;

  explicit ScrollBack(Screen& screen);  // starts keeping the screen's rows
  ~ScrollBack();                         // stops
  ScrollBack(const ScrollBack&) = delete;
  ScrollBack& operator=(const ScrollBack&) = delete;

  // The rows kept so far, then the screen's 25 rows as they are now.
  TallScreen Tall() const;
  size_t Kept() const { return rows_.size(); }

  void Keep(const ScreenRow& row) override;  // called by the screen

 private:
  Screen& screen_;
  std::deque<ScreenRow> rows_;
};

// Shows rows first .. first + 24 of the tall screen on the whole screen.
void ShowTallRows(Screen& screen, const TallScreen& tall, int first);

}  // namespace kit
