// Upper-casing of code page 437 characters, as the DOS country table for
// that code page did it.
#pragma once

#include <cstdint>
#include <string>

namespace kit {

// The capital of a character: a-z become A-Z; the accented small letters
// become their capitals where code page 437 has them (ü Ü, é É, ä Ä, å Å,
// ç Ç, æ Æ, ö Ö, ñ Ñ) and the plain capital where it has none (â à á A,
// ê ë è E, ï î ì í I, ô ò ó O, û ù ú U, ÿ Y). Everything else is kept.
uint8_t UpCase437(uint8_t ch);

std::string UpCase437(std::string text);

}  // namespace kit
