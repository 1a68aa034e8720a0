// The control strings of the terminal in use, read once from terminfo,
// and what the cell writer must know of how the terminal behaves. Only
// the terminal backend reads them; the cell writer builds its output from
// them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kit {

struct TerminalCodes {
  // Plain strings, padding removed; empty where the terminal lacks one.
  std::string clear, el, cr, cuf1, cub1, cuu1, cud1, home, civis, cnorm, sgr0;
  bool autoMargins = true;           // am: writing the last column wraps
  bool lazyWrap = true;              // xenl: and the cursor waits there first
  bool erasesInColour = false;       // bce: erased cells take the background
  bool lineFeedKeepsColumn = false;  // cud1 is LF and the tty adds no CR

  // One "ESC [ p1 ; p2 ... m" sets a whole look when every attribute and
  // colour capability has that form; these are their parameters.
  bool sgrCombines = false;
  std::string resetParameter;  // "0"
  std::string boldParameter, blinkParameter, reverseParameter;
  std::array<std::string, 16> foregroundParameter, backgroundParameter;
  // Otherwise the whole sequences, sent one after another.
  std::string bold, blink, reverse;
  std::array<std::string, 16> setForeground, setBackground;

  // Parameterised strings, expanded on first use and kept (rows and
  // columns from 0); empty where the terminal lacks one.
  const std::string& CursorTo(int row, int col);
  const std::string& ColumnTo(int col);  // hpa
  const std::string& RowTo(int row);     // vpa
  const std::string& Right(int n);       // cuf
  const std::string& Left(int n);        // cub
  const std::string& Up(int n);          // cuu
  const std::string& Down(int n);        // cud
  const std::string& EraseChars(int n);  // ech

  // Source forms of the parameterised strings.
  std::string cup, hpa, vpa, cuf, cub, cuu, cud, ech;

 private:
  struct Expanded {
    std::vector<std::string> values;
    std::vector<bool> done;
  };
  const std::string& Expand(Expanded& cache, const std::string& form, int index, int p1, int p2);
  Expanded cursorTo_, columnTo_, rowTo_, right_, left_, up_, down_, eraseChars_;
};

// From the terminfo entry of the terminal set up by ncurses; outputFd is
// where the bytes go (its tty modes tell whether LF keeps the column).
TerminalCodes ReadTerminalCodes(int outputFd, int colourCount);

}  // namespace kit
