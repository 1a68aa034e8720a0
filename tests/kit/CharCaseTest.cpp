/*
 * Checks upper case conversion for code page 437, byte by byte and once for a whole string.
 * Accented small letters without a capital of their own fall back to the plain letter, and other
 * bytes stay as they are.
 */
#include <gtest/gtest.h>

#include "kit/CharCase.h"

TEST(CharCase, UpCase437MapsLettersOfTheCodePage) {
  struct Case {
    uint8_t in, out;
  };
  // The backquote and the brace are the neighbours of a and z, so they catch a letter range that
  // is one too wide.
  const Case cases[] = {
      {'a', 'A'},   {'z', 'Z'},   {'A', 'A'},   {'5', '5'},   {'{', '{'},   {'`', '`'},
      {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E}, {0x86, 0x8F}, {0x87, 0x80}, {0x91, 0x92},
      {0x94, 0x99}, {0xA4, 0xA5},                                         // small letters with a capital
      {0x83, 'A'},  {0x8A, 'E'},  {0x8D, 'I'},  {0x95, 'O'},  {0x97, 'U'}, {0x98, 'Y'},
      {0xA0, 'A'},  {0xA3, 'U'},                                          // accented without a capital
      {0x9A, 0x9A}, {0x80, 0x80}, {0xE1, 0xE1}, {0xB3, 0xB3}, {0x00, 0x00}, {0xFF, 0xFF},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::UpCase437(c.in), c.out) << "byte 0x" << std::hex << int(c.in);
  EXPECT_EQ(kit::UpCase437(std::string("top.mnu\x84")), "TOP.MNU\x8E");
}
