#include "kit/TerminalCodes.h"

#include <curses.h>
#include <term.h>
#undef lines
#undef columns

#include <termios.h>

#include "kit/Screen.h"

namespace kit {

namespace {

// Padding ("$<5>") is for terminals of long ago; today's need none.
std::string WithoutPadding(const char* value) {
  std::string out;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = p + 2;
      while (*end != '\0' && *end != '>') ++end;
      if (*end == '>') {
        p = end;
        continue;
      }
    }
    out.push_back(*p);
  }
  return out;
}

std::string String(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return WithoutPadding(value);
}

bool Flag(const char* name) { return tigetflag(name) > 0; }

std::string Parameterised(const std::string& form, int p1, int p2 = 0) {
  if (form.empty()) return {};
  const char* value = tiparm(form.c_str(), p1, p2);
  return value == nullptr ? std::string() : WithoutPadding(value);
}

// The parameters of a sequence that is exactly "ESC [ p m"; false otherwise.
bool SgrParameter(const std::string& sequence, std::string& parameter) {
  if (sequence.size() < 3 || sequence.compare(0, 2, "\x1b[") != 0 || sequence.back() != 'm') return false;
  parameter.assign(sequence.begin() + 2, sequence.end() - 1);
  return parameter.find_first_not_of("0123456789;") == std::string::npos;
}

// sgr0 often adds a charset reset ("ESC ( B", SI) to "ESC [ m"; the SGR part
// alone resets the look once the charset is known to be right.
bool ResetParameter(const std::string& sgr0, std::string& parameter) {
  size_t at = sgr0.find("\x1b[");
  if (at == std::string::npos) return false;
  size_t end = sgr0.find('m', at);
  if (end == std::string::npos || !SgrParameter(std::string(sgr0, at, end - at + 1), parameter)) return false;
  if (parameter.empty()) parameter.assign(1, '0');
  return true;
}

}  // namespace

const std::string& TerminalCodes::Expand(Expanded& cache, const std::string& form, int index, int p1,
                                         int p2) {
  if (index >= static_cast<int>(cache.values.size())) {
    cache.values.resize(index + 1);
    cache.done.resize(index + 1, false);
  }
  if (!cache.done[index]) {
    cache.values[index] = Parameterised(form, p1, p2);
    cache.done[index] = true;
  }
  return cache.values[index];
}

const std::string& TerminalCodes::CursorTo(int row, int col) {
  return Expand(cursorTo_, cup, row * ScreenColumns + col, row, col);
}
const std::string& TerminalCodes::ColumnTo(int col) { return Expand(columnTo_, hpa, col, col, 0); }
const std::string& TerminalCodes::RowTo(int row) { return Expand(rowTo_, vpa, row, row, 0); }
const std::string& TerminalCodes::Right(int n) { return Expand(right_, cuf, n, n, 0); }
const std::string& TerminalCodes::Left(int n) { return Expand(left_, cub, n, n, 0); }
const std::string& TerminalCodes::Up(int n) { return Expand(up_, cuu, n, n, 0); }
const std::string& TerminalCodes::Down(int n) { return Expand(down_, cud, n, n, 0); }
const std::string& TerminalCodes::EraseChars(int n) { return Expand(eraseChars_, ech, n, n, 0); }

TerminalCodes ReadTerminalCodes(int outputFd, int colourCount) {
  TerminalCodes c;
  c.clear = String("clear");
  c.el = String("el");
  c.cr = String("cr");
  c.cuf1 = String("cuf1");
  c.cub1 = String("cub1");
  c.cuu1 = String("cuu1");
  c.cud1 = String("cud1");
  c.home = String("home");
  c.civis = String("civis");
  c.cnorm = String("cnorm");
  c.sgr0 = String("sgr0");
  c.cup = String("cup");
  c.hpa = String("hpa");
  c.vpa = String("vpa");
  c.cuf = String("cuf");
  c.cub = String("cub");
  c.cuu = String("cuu");
  c.cud = String("cud");
  c.ech = String("ech");
  c.autoMargins = Flag("am");
  c.lazyWrap = Flag("xenl");
  c.erasesInColour = Flag("bce");

  // LF moves straight down unless the tty driver turns it into CR LF; a
  // file (no tty driver) changes nothing.
  termios modes{};
  bool addsReturn = tcgetattr(outputFd, &modes) == 0 && (modes.c_oflag & OPOST) && (modes.c_oflag & ONLCR);
  c.lineFeedKeepsColumn = c.cud1 == "\n" && !addsReturn;
  if (c.cud1 == "\n" && addsReturn) c.cud1.clear();

  c.bold = String("bold");
  c.blink = String("blink");
  c.reverse = String("rev");
  const std::string setaf = String("setaf"), setab = String("setab");
  const int colours = std::min(colourCount, 16);
  for (int i = 0; i < colours; ++i) {
    c.setForeground[i] = Parameterised(setaf, i);
    c.setBackground[i] = Parameterised(setab, i);
  }
  bool combines = ResetParameter(c.sgr0, c.resetParameter);
  for (const auto& [sequence, parameter] :
       {std::pair{&c.bold, &c.boldParameter}, {&c.blink, &c.blinkParameter}, {&c.reverse, &c.reverseParameter}})
    combines = combines && (sequence->empty() || SgrParameter(*sequence, *parameter));
  for (int i = 0; i < colours && combines; ++i)
    combines = SgrParameter(c.setForeground[i], c.foregroundParameter[i]) &&
               SgrParameter(c.setBackground[i], c.backgroundParameter[i]);
  c.sgrCombines = combines;
  return c;
}

}  // namespace kit
