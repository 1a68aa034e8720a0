// A backend with no terminal behind it, for the command-line modes that
// run the program's own screens without showing them (a global run, a
// caller's screen written to a file): nothing is shown, no key ever comes,
// and a wait for one is a fault of the program, not a hang.
#pragma once

#include <stdexcept>
#include <vector>

#include "kit/Backend.h"

namespace kit {

class OffScreen : public Backend {
 public:
  void Present(const Screen&, const Mouse&) override {}
  std::vector<InputEvent> ReadInput(int timeoutMs) override {
    if (timeoutMs != 0) throw std::logic_error("waited for a key with no terminal");
    return {};
  }
  bool HasMouse() const override { return false; }
  bool Monochrome() const override { return false; }
  void Suspend() override {}
  void Resume() override {}
};

}  // namespace kit
