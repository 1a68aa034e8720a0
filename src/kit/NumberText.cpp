/*
 * Turns a number into padded text; digits wider than width are never cut.
 */
#include "kit/NumberText.h"

namespace kit {

std::string NumberText(unsigned value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

}  // namespace kit
