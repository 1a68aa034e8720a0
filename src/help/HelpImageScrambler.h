// The help images are kept scrambled in the program, so that their texts
// do not stand in the binary as plain strings. A linear congruential
// generator with a 32-bit state draws one byte per image byte; the drawn
// byte is added on scrambling and subtracted on unscrambling (modulo 256),
// and each plain byte then replaces the lowest byte of the state.
#pragma once

#include <cstdint>
#include <span>

namespace kestrel {

constexpr uint32_t HelpScrambleSeed = 0x4B455354;  // "KEST"

class ScrambleGenerator {
 public:
  explicit ScrambleGenerator(uint32_t seed) : state_(seed) {}
  // A number from 0 to 255: the top byte of the next state.
  uint8_t Draw() {
    state_ = state_ * 134775813u + 1u;
    return static_cast<uint8_t>(state_ >> 24);
  }
  void Feed(uint8_t plain) { state_ = (state_ & 0xFFFFFF00u) | plain; }

 private:
  uint32_t state_;
};

void ScrambleBlock(std::span<uint8_t> block, uint32_t seed = HelpScrambleSeed);
void UnscrambleBlock(std::span<uint8_t> block, uint32_t seed = HelpScrambleSeed);

}  // namespace kestrel
