/*
 * Reads the current terminal's control strings from terminfo through ncurses and puts them in a
 * form that can be sent, and measured, without running the terminfo interpreter each time.
 * ReadTerminalCodes fills the table once, and terminfo must be set up before it is called. Strings
 * with numbers in them become ParameterString objects, which split the text around the numbers
 * where that is proved to work and otherwise ask tiparm on each use. Colour sequences are made on
 * first use and kept.
 */
#include "kit/TerminalCodes.h"

#include <curses.h>
#include <term.h>
#undef lines
#undef columns

#include <termios.h>

#include <algorithm>
#include <utility>

namespace kit {

namespace {

// Padding ("$<5>") is for terminals of long ago; today's need none.
std::string WithoutPadding(const char* value) {
  std::string out;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = p + 2;
      while (*end != '\0' && *end != '>') ++end;
      // An unterminated "$<" is kept as ordinary text. Otherwise p lands on the '>' and the loop's
      // own step passes it.
      if (*end == '>') {
        p = end;
        continue;
      }
    }
    out.push_back(*p);
  }
  return out;
}

// A name terminfo does not know as a string (-1) and one this terminal lacks (null) both give an
// empty string, which stands for "not available" from here on.
std::string String(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return WithoutPadding(value);
}

bool Flag(const char* name) { return tigetflag(name) > 0; }

// The result is copied at once, since tiparm reuses its buffer on the next call.
std::string Parameterised(const std::string& form, int p1, int p2 = 0) {
  if (form.empty()) return {};
  const char* value = tiparm(form.c_str(), p1, p2);
  return value == nullptr ? std::string() : WithoutPadding(value);
}

// The parameters of a sequence that is exactly "ESC [ p m"; false otherwise.
bool SgrParameter(const std::string& sequence, std::string& parameter) {
  // "ESC [ m" passes with an empty parameter. On false, parameter may already have been
  // overwritten, so it counts only with a true result.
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
  // An explicit 0 can be joined with other parameters, as in "0;1".
  if (parameter.empty()) parameter.assign(1, '0');
  return true;
}

}  // namespace

// For a cup of "ESC [ %i%p1%d ; %p2%d H" the sample is "ESC [48;64H": 47 is not found, 48 and 64
// are, so both offsets become 1 and the pieces are "ESC [", ";" and "H".
ParameterString::ParameterString(std::string form, int parameters)
    : form_(std::move(form)), parameters_(parameters) {
  if (form_.empty()) return;
  // Probes: the numbers must come out as the parameters, or one more (%i),
  // in order, and nothing else may depend on them.
  const int a = 47, b = 63;
  std::string sample = Parameterised(form_, a, b);
  for (int k1 = 0; k1 <= 1 && !plain_; ++k1) {
    for (int k2 = 0; k2 <= (parameters_ == 2 ? 1 : 0) && !plain_; ++k2) {
      std::string first = std::to_string(a + k1), second = std::to_string(b + k2);
      size_t at1 = sample.find(first);
      if (at1 == std::string::npos) continue;
      size_t after1 = at1 + first.size();
      prefix_ = sample.substr(0, at1);
      if (parameters_ == 2) {
        size_t at2 = sample.find(second, after1);
        if (at2 == std::string::npos) continue;
        middle_ = sample.substr(after1, at2 - after1);
        suffix_ = sample.substr(at2 + second.size());
      } else {
        middle_.clear();
        suffix_ = sample.substr(after1);
      }
      offset1_ = k1;
      offset2_ = k2;
      // Set before the check because operator() uses the pieces only when plain_ is true;
      // otherwise tiparm would be compared with itself. A mismatch clears it again and the search
      // goes on.
      plain_ = true;
      for (auto [p1, p2] : {std::pair{0, 0}, {3, 118}, {124, 9}})
        plain_ = plain_ && operator()(p1, p2) == Parameterised(form_, p1, p2);
    }
  }
}

std::string ParameterString::operator()(int p1, int p2) const {
  if (!plain_) return Parameterised(form_, p1, p2);
  std::string out = prefix_;
  out += std::to_string(p1 + offset1_);
  if (parameters_ == 2) {
    out += middle_;
    out += std::to_string(p2 + offset2_);
  }
  out += suffix_;
  return out;
}

// Counts without building the string: for the cup above, (9, 99) gives "ESC [10;100H", 3 + 2 + 1 +
// 3 = 9 bytes. The digit count holds for numbers from 0 up.
int ParameterString::Length(int p1, int p2) const {
  if (!plain_) return static_cast<int>(operator()(p1, p2).size());
  auto digits = [](int n) { return n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : static_cast<int>(std::to_string(n).size()); };
  int length = static_cast<int>(prefix_.size() + suffix_.size()) + digits(p1 + offset1_);
  if (parameters_ == 2) length += static_cast<int>(middle_.size()) + digits(p2 + offset2_);
  return length;
}

namespace {

ColourCode MakeColourCode(const std::string& form, int colour) {
  ColourCode code;
  code.sequence = Parameterised(form, colour);
  code.combines = SgrParameter(code.sequence, code.parameter);
  return code;
}

}  // namespace

// The colour indexes the tables unchecked, so callers must keep it in range. A later change to
// setaf does not reach entries already made.
const ColourCode& TerminalCodes::Foreground(int colour) {
  if (!foregroundDone_[colour]) {
    foreground_[colour] = MakeColourCode(setaf, colour);
    foregroundDone_[colour] = true;
  }
  return foreground_[colour];
}

const ColourCode& TerminalCodes::Background(int colour) {
  if (!backgroundDone_[colour]) {
    background_[colour] = MakeColourCode(setab, colour);
    backgroundDone_[colour] = true;
  }
  return background_[colour];
}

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
  c.cup = ParameterString(String("cup"), 2);
  c.hpa = ParameterString(String("hpa"), 1);
  c.vpa = ParameterString(String("vpa"), 1);
  c.cuf = ParameterString(String("cuf"), 1);
  c.cub = ParameterString(String("cub"), 1);
  c.cuu = ParameterString(String("cuu"), 1);
  c.cud = ParameterString(String("cud"), 1);
  c.ech = ParameterString(String("ech"), 1);
  c.autoMargins = Flag("am");
  c.lazyWrap = Flag("xenl");
  c.erasesInColour = Flag("bce");

  // LF moves straight down unless the tty driver turns it into CR LF; a
  // file (no tty driver) changes nothing.
  termios modes{};
  // This reflects the driver's modes at the moment of the call, so the output modes should be
  // settled by then.
  bool addsReturn = tcgetattr(outputFd, &modes) == 0 && (modes.c_oflag & OPOST) && (modes.c_oflag & ONLCR);
  c.lineFeedKeepsColumn = c.cud1 == "\n" && !addsReturn;
  // Here a line feed would also return to the first column, so it cannot serve as a plain move
  // down.
  if (c.cud1 == "\n" && addsReturn) c.cud1.clear();

  c.bold = String("bold");
  c.blink = String("blink");
  c.reverse = String("rev");
  c.setaf = String("setaf");
  c.setab = String("setab");
  c.colourCount = std::min(colourCount, 16);
  bool combines = ResetParameter(c.sgr0, c.resetParameter);
  for (const auto& [sequence, parameter] :
       {std::pair{&c.bold, &c.boldParameter}, {&c.blink, &c.blinkParameter}, {&c.reverse, &c.reverseParameter}})
    combines = combines && (sequence->empty() || SgrParameter(*sequence, *parameter));
  c.sgrCombines = combines;
  return c;
}

}  // namespace kit
