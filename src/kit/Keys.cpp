#include "kit/Keys.h"

#include <cctype>
#include <cstring>

namespace kit {

namespace {
// Letters in the order of the PC keyboard rows and their first scan codes.
struct Row { const char* letters; uint8_t first; };
constexpr Row AltRows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};
}  // namespace

uint8_t AltLetterScan(char letter) {
  char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const Row& row : AltRows) {
    const char* at = std::strchr(row.letters, up);
    if (up != 0 && at) return static_cast<uint8_t>(row.first + (at - row.letters));
  }
  return 0;
}

char LetterOfAltScan(uint8_t scan) {
  for (const Row& row : AltRows) {
    int n = static_cast<int>(std::strlen(row.letters));
    if (scan >= row.first && scan < row.first + n) return row.letters[scan - row.first];
  }
  return 0;
}

}  // namespace kit
