// The control strings of the terminal in use, read once from terminfo,
// and what the cell writer must know of how the terminal behaves. Only
// the terminal backend reads them; the cell writer builds its output from
// them.
#pragma once

#include <array>
#include <string>

namespace kit {

// A parameterised string of terminfo (rows and columns from 0). Where it is
// numbers between fixed text, as on every ANSI terminal, it is put together
// directly: start-up draws hundreds of them.
class ParameterString {
 public:
  ParameterString() = default;
  ParameterString(std::string form, int parameters);
  bool Empty() const { return form_.empty(); }
  std::string operator()(int p1, int p2 = 0) const;
  int Length(int p1, int p2 = 0) const;

 private:
  std::string form_;
  int parameters_ = 1;
  bool plain_ = false;  // prefix (p1 + offset1) middle (p2 + offset2) suffix
  std::string prefix_, middle_, suffix_;
  int offset1_ = 0, offset2_ = 0;
};

// A colour's sequence and, where it is "ESC [ p m", its parameter p.
struct ColourCode {
  std::string sequence;
  std::string parameter;
  bool combines = false;
};

struct TerminalCodes {
  // Plain strings, padding removed; empty where the terminal lacks one.
  std::string clear, el, cr, cuf1, cub1, cuu1, cud1, home, civis, cnorm, sgr0;
  ParameterString cup, hpa, vpa, cuf, cub, cuu, cud, ech;
  bool autoMargins = true;           // am: writing the last column wraps
  bool lazyWrap = true;              // xenl: and the cursor waits there first
  bool erasesInColour = false;       // bce: erased cells take the background
  bool lineFeedKeepsColumn = false;  // cud1 is LF and the tty adds no CR

  // One "ESC [ p1 ; p2 ... m" sets a whole look when sgr0 and the attribute
  // capabilities have that form; these are their parameters. Otherwise the
  // whole sequences go out one after another.
  bool sgrCombines = false;
  std::string resetParameter;  // "0"
  std::string boldParameter, blinkParameter, reverseParameter;
  std::string bold, blink, reverse;
  int colourCount = 0;

  // Colours 0-15, expanded on first use.
  const ColourCode& Foreground(int colour);
  const ColourCode& Background(int colour);

  std::string setaf, setab;  // source forms

 private:
  std::array<ColourCode, 16> foreground_, background_;
  std::array<bool, 16> foregroundDone_{}, backgroundDone_{};
};

// From the terminfo entry of the terminal set up by ncurses; outputFd is
// where the bytes go (its tty modes tell whether LF keeps the column).
TerminalCodes ReadTerminalCodes(int outputFd, int colourCount);

}  // namespace kit
