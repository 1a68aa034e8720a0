// The console device's ANSI interpreter: whatever a display file holds, it
// writes only inside the text window, keeps the cursor there, leaves the
// screen's own colours alone, and reads the same in any split of the bytes.
//
// Input: four bytes give the window (left, top, right, bottom), one byte
// seeds how the rest is split into writes; the rest is the display file.
#include <algorithm>
#include <string_view>

#include "FuzzSupport.h"
#include "kit/ConsoleDevice.h"

namespace {

// Every cell different, so that any write shows.
void FillWithPattern(kit::Screen& screen) {
  for (int row = 1; row <= kit::ScreenRows; ++row)
    for (int col = 1; col <= kit::ScreenColumns; ++col)
      screen.Put(col, row, kit::Cell{static_cast<uint8_t>(col * 3 + row), static_cast<uint8_t>(row * 7 + col)});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  int left = 1 + data[0] % kit::ScreenColumns, top = 1 + data[1] % kit::ScreenRows;
  int right = left + data[2] % (kit::ScreenColumns - left + 1);
  int bottom = top + data[3] % (kit::ScreenRows - top + 1);
  const kit::Rect window{left, top, right, bottom};
  uint32_t split = data[4];
  std::string_view bytes(reinterpret_cast<const char*>(data + 5), size - 5);

  kit::Screen whole, pieces;
  for (kit::Screen* screen : {&whole, &pieces}) {
    FillWithPattern(*screen);
    screen->SetWindow(window);
    screen->GotoXY(1, 1);
    screen->SetAttr(0x5A);
  }
  const kit::Screen::CellArray before = whole.Cells();

  kit::ConsoleDevice all(whole);
  all.Write(bytes);
  kit::ConsoleDevice some(pieces);
  for (size_t at = 0; at < bytes.size();) {
    split = split * 1103515245u + 12345u;
    size_t length = std::min<size_t>(1 + (split >> 16) % 17, bytes.size() - at);
    some.Write(bytes.substr(at, length));
    at += length;
  }

  for (int row = 1; row <= kit::ScreenRows; ++row)
    for (int col = 1; col <= kit::ScreenColumns; ++col)
      if (!window.Contains(col, row))
        FUZZ_EXPECT(whole.Get(col, row) == before[(row - 1) * kit::ScreenColumns + (col - 1)]);
  FUZZ_EXPECT(window.Contains(whole.CursorColumn(), whole.CursorRow()));
  FUZZ_EXPECT(whole.Window() == window);
  FUZZ_EXPECT(whole.Attr() == 0x5A);

  FUZZ_EXPECT(pieces.Cells() == whole.Cells());
  FUZZ_EXPECT(pieces.CursorColumn() == whole.CursorColumn() && pieces.CursorRow() == whole.CursorRow());
  FUZZ_EXPECT(some.Attr() == all.Attr());
  return 0;
}
