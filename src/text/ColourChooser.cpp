#include "text/ColourChooser.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"

namespace kestrel {

namespace {

constexpr kit::Rect ChooserWindow{14, 3, 70, 23};
constexpr kit::Rect PointerArea{15, 6, 64, 20};
constexpr uint8_t WindowAttr = 0x0F;  // white on black
constexpr uint8_t LabelAttr = 0x70;   // black on light grey
constexpr uint8_t SampleChar = 0x04;  // ♦
constexpr int NumbersRow = 5;
constexpr int LabelColumn = 66;
constexpr std::string_view ForegroundNumbers = "00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15   /";

int SampleColumn(int foreground) { return 17 + 3 * foreground; }
int SampleRow(int background) { return 7 + 2 * background; }

std::string Title(ColourMode mode) {
  switch (mode) {
    case ColourMode::Line:
      return " Choose Line Color ";
    case ColourMode::Highlight:
      return " Choose Highlight Color ";
    case ColourMode::Prompt:
      return " Choose Prompt Color ";
  }
  return {};
}

void DrawSamples(kit::Screen& screen) {
  screen.FastWrite(SampleColumn(0), NumbersRow, ForegroundNumbers, LabelAttr);
  for (int background = 0; background <= 7; ++background) {
    for (int foreground = 0; foreground <= 15; ++foreground)
      screen.Fill(SampleColumn(foreground), SampleRow(background), 2, SampleChar,
                  kit::MakeAttr(foreground, background));
    screen.FastWrite(LabelColumn, SampleRow(background) - 1, "  ", LabelAttr);
    screen.FastWrite(LabelColumn, SampleRow(background), "0" + std::to_string(background), LabelAttr);
  }
}

// The ring of blanks around the selected sample; in the window's colour it
// is gone again.
void DrawMark(kit::Screen& screen, ColourPair pair, uint8_t attr) {
  int left = SampleColumn(pair.foreground) - 1;
  int row = SampleRow(pair.background);
  screen.Fill(left, row - 1, 4, ' ', attr);
  screen.Fill(left, row + 1, 4, ' ', attr);
  screen.Fill(left, row, 1, ' ', attr);
  screen.Fill(left + 3, row, 1, ' ', attr);
}

void Select(kit::Screen& screen, ColourPair& selected, ColourPair next) {
  if (next == selected) return;
  DrawMark(screen, selected, WindowAttr);
  selected = next;
  DrawMark(screen, selected, LabelAttr);
}

// Columns 17 + 3j to 19 + 3j pick foreground j (the two before the grid
// pick 0); rows 6 + 2i and 7 + 2i pick background i.
ColourPair PairUnderPointer(int col, int row) {
  return ColourPair{static_cast<uint8_t>(std::clamp((col - SampleColumn(0)) / 3, 0, 15)),
                    static_cast<uint8_t>(std::clamp((row - SampleRow(0) + 1) / 2, 0, 7))};
}

// Nothing while the chooser goes on; true to accept, false to cancel.
std::optional<bool> ChooserKey(kit::Key key, kit::Screen& screen, ColourPair& selected) {
  if (!key.Extended()) {
    if (key.ch == kit::ch::Enter) return true;
    if (key.ch == kit::ch::Esc) return false;
    return std::nullopt;
  }
  ColourPair next = selected;
  switch (key.scan) {
    case kit::scan::Up:
      if (next.background > 0) --next.background;
      break;
    case kit::scan::Down:
      if (next.background < 7) ++next.background;
      break;
    case kit::scan::Left:
      if (next.foreground > 0) --next.foreground;
      break;
    case kit::scan::Right:
      if (next.foreground < 15) ++next.foreground;
      break;
  }
  Select(screen, selected, next);
  return std::nullopt;
}

}  // namespace

ColourPair ClampColourPair(ColourPair pair) {
  if (pair.foreground > 15) pair.foreground = 7;
  if (pair.background > 7) pair.background = 0;
  return pair;
}

bool ChooseColour(kit::Kit& kit, ColourMode mode, ColourPair& pair) {
  kit::Mouse& mouse = kit.mouse;
  kit::Screen& screen = kit.screen;
  ColourPair selected = ClampColourPair(pair);

  if (mouse.present) mouse.SetPosition(SampleColumn(selected.foreground), SampleRow(selected.background));
  // A click that opened the chooser is not an answer.
  kit::ModalScope chooser(kit, kit::FramedWindow(ChooserWindow, WindowAttr, WindowAttr, WindowAttr, Title(mode)),
                          {.hideCursor = true, .confine = PointerArea, .dropEarlierClicks = true});
  DrawSamples(screen);
  DrawMark(screen, selected, LabelAttr);
  int seenCol = mouse.Column(), seenRow = mouse.Row();
  // A move that came with a key or a click comes first: Enter and the
  // button take the sample pointed at.
  auto followPointer = [&] {
    if (!mouse.present || (mouse.Column() == seenCol && mouse.Row() == seenRow)) return;
    seenCol = mouse.Column();
    seenRow = mouse.Row();
    Select(screen, selected, PairUnderPointer(seenCol, seenRow));
  };
  std::optional<bool> accepted;
  while (!accepted) {
    kit::WaitForInput(kit);
    followPointer();
    while (!accepted && kit::KeyPressed(kit)) accepted = ChooserKey(kit::ReadKey(kit), screen, selected);
    if (accepted || !mouse.present) continue;
    followPointer();
    if (mouse.TakePresses(kit::MouseButton::Right) > 0) accepted = false;
    else if (mouse.TakePresses(kit::MouseButton::Left) > 0) accepted = true;
  }
  // A click that answered must not reach what lies beneath once released;
  // the chooser stays until then.
  kit::WaitForButtonsUp(kit);
  if (*accepted) pair = selected;
  return *accepted;
}

}  // namespace kestrel
