/*
 * Reads a number from the front of a text and reports where it stopped, leaving the caller to
 * judge the range and whether trailing characters matter.
 */
#include "editor/TextNumber.h"

namespace kestrel {

namespace {

constexpr long Saturated = 1L << 30;  // far above any level or number in a menu

int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  // In base 10 the letters A to F fail here and end the number.
  return v < base ? v : -1;
}

}  // namespace

TextNumber ReadNumber(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  int base = 10;
  if (at < text.size() && text[at] == '$') {
    base = 16;
    ++at;
  }
  long value = 0;
  size_t digits = 0;
  for (; at < text.size(); ++at, ++digits) {
    int d = DigitValue(text[at], base);
    if (d < 0) break;
    // Past the limit digits are still passed over, so stop and whole cover the full text.
    if (value < Saturated) value = value * base + d;
  }
  TextNumber number;
  number.value = negative ? -value : value;
  number.stop = at;
  // A lone "$" has no digits and is not whole; " -12x" gives -12 with stop 4.
  number.whole = digits > 0 && at == text.size();
  return number;
}

}  // namespace kestrel
