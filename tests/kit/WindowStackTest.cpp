/*
 * Opens windows over a screen full of pseudo-random cells and checks that erasing them brings back
 * what they covered. Each test compares the screen with a copy taken before the window opened, so
 * a cell lost or drawn by mistake shows up as a difference. The cases include clipping at the
 * screen edges, nesting, shadows and frames too small to hold text.
 */
#include <gtest/gtest.h>

#include <random>

#include "kit/Windows.h"

namespace {

// A fixed seed gives the same cells on each run, so a failure repeats. The braces evaluate the two
// random() calls from left to right, which keeps the order of character and attribute defined.
kit::Screen RandomScreen(unsigned seed) {
  kit::Screen screen;
  std::mt19937 random(seed);
  for (int row = 1; row <= kit::ScreenRows; ++row)
    for (int col = 1; col <= kit::ScreenColumns; ++col)
      screen.Put(col, row, kit::Cell{static_cast<uint8_t>(random()), static_cast<uint8_t>(random())});
  return screen;
}

// The defaulted comparison covers every field, so a field added here is checked after each erase
// once StateOf fills it.
struct TextState {
  kit::Rect window;
  int col, row;
  uint8_t attr;
  kit::CursorShape shape;
  bool operator==(const TextState&) const = default;
};

TextState StateOf(const kit::Screen& s) {
  return {s.Window(), s.CursorColumn(), s.CursorRow(), s.Attr(), s.GetCursorShape()};
}

kit::WindowSpec Shape(kit::Rect outer, bool framed, bool shadow, bool clear = true) {
  kit::WindowSpec shape;
  shape.outer = outer;
  shape.framed = framed;
  shape.clear = clear;
  shape.frameAttr = 0x1E;
  shape.titleAttr = 0x1F;
  shape.bodyAttr = 0x17;
  shape.title = " Title ";
  shape.shadow = shadow;
  shape.shadowAttr = 0x08;
  return shape;
}

}  // namespace

// Windows opened one over the other, then erased top first: after each
// erase the screen and the text state are what they were before that
// window opened.
TEST(WindowStack, ErasingRestoresEveryCellAndTheTextState) {
  struct Case {
    const char* name;
    std::vector<kit::WindowSpec> windows;
  };
  const Case cases[] = {
      {"framed", {Shape({10, 5, 40, 12}, true, false)}},
      {"unframed, not cleared", {Shape({1, 1, 80, 1}, false, false, false)}},
      {"shadow", {Shape({10, 5, 40, 12}, true, true)}},
      {"shadow clipped at column 80 and row 25", {Shape({60, 20, 80, 25}, true, true)}},
      {"shadow one short of the edges", {Shape({60, 20, 79, 24}, true, true)}},
      {"whole screen", {Shape(kit::WholeScreen, true, true)}},
      {"one cell", {Shape({80, 25, 80, 25}, false, true)}},
      {"nested with shadows",
       {Shape({5, 3, 50, 20}, true, true), Shape({20, 10, 79, 24}, true, true),
        Shape({1, 1, 30, 12}, false, true), Shape({25, 8, 35, 14}, true, false)}},
      {"reaching past the screen", {Shape({70, 22, 95, 30}, true, true)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::Screen screen = RandomScreen(42);
    screen.SetWindow({3, 4, 60, 20});
    screen.SetCursorPosition(7, 9);
    screen.SetAttr(0x4E);
    screen.SetCursorShape(kit::CursorShape::Hidden);
    kit::WindowStack stack;
    std::vector<kit::Screen::CellArray> before;
    std::vector<TextState> states;
    for (const kit::WindowSpec& shape : c.windows) {
      before.push_back(screen.Cells());
      states.push_back(StateOf(screen));
      stack.Open(screen, shape);
      screen.Write("some output that wraps and scrolls inside the window");
      screen.SetCursorShape(kit::CursorShape::Normal);
      // An Open that drew nothing would pass the restore checks below, so the screen must first
      // differ from its saved copy.
      EXPECT_NE(screen.Cells(), before.back());
    }
    while (!stack.Empty()) {
      // The last saved copy belongs to the top window, so both vectors are popped in step with the
      // stack.
      stack.EraseTop(screen);
      EXPECT_EQ(screen.Cells(), before.back());
      EXPECT_EQ(StateOf(screen), states.back());
      before.pop_back();
      states.pop_back();
    }
  }
}

TEST(WindowStack, ShadowDarkensOneColumnRightAndOneRowBelow) {
  kit::Screen screen = RandomScreen(7);
  kit::Screen original = screen;
  kit::WindowStack stack;
  kit::WindowSpec shape = Shape({60, 20, 79, 24}, true, true);
  shape.frame = kit::SingleFrame;
  stack.Open(screen, shape);
  for (int row = 19; row <= 25; ++row) {
    for (int col = 59; col <= 80; ++col) {
      bool inside = col <= 79 && row <= 24 && col >= 60 && row >= 20;
      // For the window 60,20 to 79,24 the shadow is column 80 from row 21 and row 25 from column
      // 61. The cells 80,20 and 60,25 stay as they were.
      bool shadow = (col == 80 && row >= 21) || (row == 25 && col >= 61);
      kit::Cell was = original.Get(col, row), now = screen.Get(col, row);
      if (shadow) {
        EXPECT_EQ(now, (kit::Cell{was.ch, 0x08})) << col << "," << row;
      } else if (!inside) {
        EXPECT_EQ(now, was) << col << "," << row;
      }
    }
  }
  EXPECT_EQ(screen.Get(60, 20).ch, 0xDA);
  EXPECT_EQ(screen.Get(79, 24).ch, 0xD9);
  EXPECT_EQ(screen.Window(), (kit::Rect{61, 21, 78, 23}));
}

TEST(WindowStack, AFrameWithNothingInsideTouchesNothingElse) {
  // Two rows or two columns are all frame: rows 5 to 6 would leave an inside from row 6 to row 5.
  for (kit::Rect outer : {kit::Rect{10, 5, 30, 6}, kit::Rect{10, 5, 11, 12}}) {
    kit::Screen screen = RandomScreen(7);
    kit::Screen::CellArray before = screen.Cells();
    kit::WindowStack stack;
    stack.Open(screen, Shape(outer, true, false));
    for (int row = 1; row <= kit::ScreenRows; ++row)
      for (int col = 1; col <= kit::ScreenColumns; ++col)
        if (!outer.Contains(col, row)) {
          // Cells are stored row by row, so column 1 of row 2 is at index 80.
          ASSERT_EQ(screen.Get(col, row), before[(row - 1) * 80 + col - 1]);
        }
    stack.EraseTop(screen);
    EXPECT_EQ(screen.Cells(), before);
  }
}
