// A backend for headless tests: a script of keys, mouse events and checks
// goes in, the screen model comes out. A script that runs dry while the
// program waits for input throws ScriptRanDry, so the test fails instead
// of blocking.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "kit/Backend.h"

namespace testing_support {

struct ScriptRanDry : std::runtime_error {
  ScriptRanDry() : std::runtime_error("the test script ran dry while Kestrel waited for input") {}
};

class ScriptedConsole : public kit::Backend {
 public:
  ScriptedConsole() = default;
  ScriptedConsole(const ScriptedConsole&) = delete;
  ScriptedConsole& operator=(const ScriptedConsole&) = delete;
  // A script not used up by the end of the test fails it: a key never read
  // or a check that never ran means the program did not do what the test
  // says.
  ~ScriptedConsole() override;

  bool mouse = false;
  bool mono = false;

  ScriptedConsole& Type(std::string_view text);  // each byte one key
  ScriptedConsole& Key(kit::Key key);
  ScriptedConsole& Ext(uint8_t scan);
  ScriptedConsole& Enter() { return Type("\r"); }
  ScriptedConsole& Esc() { return Type("\x1b"); }
  ScriptedConsole& MouseMove(int col, int row);
  ScriptedConsole& MousePress(int col, int row, kit::MouseButton button = kit::MouseButton::Left);
  ScriptedConsole& MouseRelease(int col, int row, kit::MouseButton button = kit::MouseButton::Left);
  ScriptedConsole& Click(int col, int row, kit::MouseButton button = kit::MouseButton::Left);
  // One notch of the wheel, towards the top or the bottom.
  ScriptedConsole& Wheel(int col, int row, bool towardsTop);
  // The terminal gone (SIGHUP) or Kestrel told to end (SIGTERM).
  ScriptedConsole& HangUp(int signal);
  // Runs when the program reaches this point of the script and waits for
  // input (with the screen presented); polls that do not wait pass it by.
  ScriptedConsole& Then(std::function<void()> check);

  bool Done() const { return script_.empty(); }
  // Forgets mouse releases left at the end of the script: a press that ended
  // what the test ran leaves its release to whatever reads next.
  void DropTrailingReleases();
  size_t Remaining() const { return script_.size(); }
  const kit::Screen& Shown() const { return shown_; }
  int presents = 0;
  int suspends = 0;
  int redraws = 0;  // full repaints asked for
  int bells = 0;
  int faults = 0;   // faults the kit mended (each also fails the test)

  // kit::Backend
  void Present(const kit::Screen& screen, const kit::Mouse& mouse) override;
  std::vector<kit::InputEvent> ReadInput(int timeoutMs) override;
  bool HasMouse() const override { return mouse; }
  bool Monochrome() const override { return mono; }
  void Suspend() override { ++suspends; }
  void Resume() override {}
  void RedrawAll() override { ++redraws; }
  void Bell() override { ++bells; }
  void Fault(std::string_view what) override;

 private:
  using Item = std::variant<kit::InputEvent, std::function<void()>>;
  std::deque<Item> script_;
  kit::Screen shown_;
  long idlePolls_ = 0;
};

}  // namespace testing_support
