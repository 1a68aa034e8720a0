/*
 * Scrambles and unscrambles a block in place, drawing one generator byte for each byte.
 */
#include "help/HelpImageScrambler.h"

namespace kestrel {

void ScrambleBlock(std::span<uint8_t> block, uint32_t seed) {
  ScrambleGenerator generator(seed);
  for (uint8_t& byte : block) {
    uint8_t plain = byte;
    byte = static_cast<uint8_t>(plain + generator.Draw());
    generator.Feed(plain);
  }
}

void UnscrambleBlock(std::span<uint8_t> block, uint32_t seed) {
  ScrambleGenerator generator(seed);
  for (uint8_t& byte : block) {
    byte = static_cast<uint8_t>(byte - generator.Draw());
    // The byte is plain again here, so both directions feed the generator alike.
    generator.Feed(byte);
  }
}

}  // namespace kestrel
