#include "kit/CharCase.h"

#include <array>

namespace kit {

namespace {

// Capitals of 0x80-0xA5; 0 keeps the character.
constexpr std::array<uint8_t, 0xA6 - 0x80> HighCapitals = {
    0,    0x9A, 0x90, 'A',  0x8E, 'A',  0x8F, 0x80,  // 80 Ç ü é â ä à å ç
    'E',  'E',  'E',  'I',  'I',  'I',  0,    0,     // 88 ê ë è ï î ì Ä Å
    0,    0x92, 0,    'O',  0x99, 'O',  'U',  'U',   // 90 É æ Æ ô ö ò û ù
    'Y',  0,    0,    0,    0,    0,    0,    0,     // 98 ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    'A',  'I',  'O',  'U',  0xA5, 0,                 // A0 á í ó ú ñ Ñ
};

}  // namespace

uint8_t UpCase437(uint8_t ch) {
  if (ch >= 'a' && ch <= 'z') return static_cast<uint8_t>(ch - 'a' + 'A');
  if (ch >= 0x80 && ch < 0xA6 && HighCapitals[ch - 0x80] != 0) return HighCapitals[ch - 0x80];
  return ch;
}

std::string UpCase437(std::string text) {
  for (char& c : text) c = static_cast<char>(UpCase437(static_cast<uint8_t>(c)));
  return text;
}

}  // namespace kit
