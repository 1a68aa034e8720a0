// Turns the screen model into the fewest bytes for the terminal: only the
// cells that look different from what the terminal shows, each change of
// look as one SGR sequence (only what changes, or a reset with everything
// that stays), the cursor moved by the cheapest of CUP, HPA/VPA, CUF/CUB,
// CR, LF or writing out the cells it passes, and runs of blanks erased
// (EL, ECH) where the terminal erases in colour. Nothing is reset at the
// end of an update: the writer remembers the look the terminal is in.
//
// Cells are compared by what they show: the same glyph in the same look.
// A blank shows only its background (unless reversed), so blanks that
// differ in foreground, bold or blink are the same to the terminal.
//
// On the TrueColour palette the 16 colours go out as 24-bit SGR colours of
// the VGA palette ("38;2;R;G;B", the shortest form terminals take), in the
// same one SGR per change of look as the other colours.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "kit/Screen.h"
#include "kit/TerminalCodes.h"
#include "kit/TerminalLook.h"

namespace kit {

class CellWriter {
 public:
  // glyphs: the bytes each code page 437 byte is shown as.
  CellWriter(TerminalCodes codes, Palette palette, const std::array<std::string, 256>& glyphs);

  // The terminal's size; the screen sits at its top-left corner.
  void SetTerminalSize(int columns, int rows);
  // Nothing is known of the terminal any more: the next Update clears it
  // and sends every cell.
  void Forget();

  // Appends what makes the terminal show these cells and the cursor
  // (1-based, shown or hidden).
  void Update(const Screen::CellArray& cells, int cursorCol, int cursorRow, bool cursorVisible,
              std::string& out);
  // Appends the terminal's plain look, the cursor shown at the bottom-left
  // corner: for handing the terminal back. Forgets.
  void Leave(std::string& out);
  // A cleared terminal with this text on it, wrapped at its width. Forgets.
  void Notice(const std::string& text, std::string& out);

  TerminalCodes& Codes() { return codes_; }

 private:
  static constexpr int Unknown = -1;
  // Keys of what a cell shows: glyph id << 9 | look id, or a blank's look.
  static constexpr int BlankKey = 0x20000;
  static constexpr int DefaultBlank = 0x40000;  // a blank erased to the terminal's own colours
  // A look index is the attribute, plus 256 for a cell in iCE colours.
  static constexpr int LookCount = 512;
  static constexpr int PlainLook = 0x07;

  static int LookIndex(Cell cell) { return cell.attr | (cell.iceColours ? 0x100 : 0); }
  int KeyOf(Cell cell) const;
  int EraseKey(int look) const;  // what an erase with the pen of that look leaves; Unknown: no erase
  bool PenShows(Cell cell) const;  // the cell looks right written in the current pen
  int SgrCost(int look);
  void SetLook(int look, std::string& out);
  std::string Transition(int look);
  const ColourCode& ColourOf(int colour, bool background);

  struct Cursor {
    int row = 0, col = 0;
    bool known = false;
    bool pending = false;  // after the last column, waiting to wrap
  };
  int Horizontal(int row, int from, int to, std::string* out);
  int Vertical(int from, int to, std::string* out);
  int MoveCost(const Cursor& from, int row, int col, std::string* out);
  void MoveTo(int row, int col, std::string& out);
  int NextChange(int index) const;
  void ClearAll(std::string& out);
  void WriteCell(int row, int col, std::string& out);
  bool EraseRun(int row, int col, std::string& out);

  TerminalCodes codes_;
  Palette palette_;
  std::array<std::string, 256> glyphs_;
  std::array<bool, 256> blankGlyph_{};
  std::array<uint16_t, 256> glyphId_{};
  std::array<CellLook, LookCount> looks_{};
  std::array<CellLook, LookCount> blankLooks_{};
  std::array<uint16_t, LookCount> lookId_{};
  std::array<uint16_t, LookCount> blankLookId_{};
  std::array<ColourCode, 16> vgaForeground_, vgaBackground_;  // on TrueColour
  int columns_ = ScreenColumns;
  int rows_ = ScreenRows;

  std::array<int, ScreenColumns * ScreenRows> shown_{};  // keys of what the terminal shows
  std::array<int, ScreenColumns * ScreenRows> wantedKey_{};  // during Update
  bool shownValid_ = false;
  std::optional<CellLook> pen_;  // the look the terminal writes in; none: unknown
  int penIndex_ = Unknown;       // a look index of that look, -2 for the terminal's own
  int penLook_ = Unknown;        // its look id and blank look id, for quick comparisons
  int penBlank_ = Unknown;
  Cursor cursor_;
  int cursorVisible_ = Unknown;
  const Screen::CellArray* wanted_ = nullptr;  // during Update
};

}  // namespace kit
