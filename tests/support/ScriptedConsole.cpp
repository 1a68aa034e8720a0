/*
 * Feeds a program under test from one queue of input events and checks, in the order the test
 * added them. The builder methods append to the queue and return the console, so calls chain;
 * ReadInput takes from its front, and Present keeps a copy of the last screen for the checks to
 * look at. A queue left over at destruction fails the test, and a wait on an empty one throws.
 */
#include "support/ScriptedConsole.h"

#include <gtest/gtest.h>

namespace testing_support {

ScriptedConsole::~ScriptedConsole() {
  if (script_.empty()) return;
  size_t checks = 0;
  // A check gives true and adds 1; the rest of the queue is input events.
  for (const Item& item : script_) checks += std::holds_alternative<std::function<void()>>(item);
  ADD_FAILURE() << "the test script was not used up: " << script_.size() - checks << " input events and "
                << checks << " checks never reached";
}

void ScriptedConsole::DropTrailingReleases() {
  while (!script_.empty()) {
    // Both pointers are null for a check, so the loop stops there as it does at a key or a press.
    const auto* event = std::get_if<kit::InputEvent>(&script_.back());
    const auto* report = event ? std::get_if<kit::MouseReport>(event) : nullptr;
    if (!report || report->kind != kit::MouseReport::Kind::Release) break;
    script_.pop_back();
  }
}

void ScriptedConsole::Fault(std::string_view what) {
  ++faults;
  ADD_FAILURE() << "the kit reported a fault: " << what;
}

ScriptedConsole& ScriptedConsole::Type(std::string_view text) {
  // Read as unsigned, so that a byte from 0x80 up does not turn negative.
  for (unsigned char ch : text) script_.emplace_back(kit::InputEvent{kit::Char(ch)});
  return *this;
}

ScriptedConsole& ScriptedConsole::Key(kit::Key key) {
  script_.emplace_back(kit::InputEvent{key});
  return *this;
}

ScriptedConsole& ScriptedConsole::Ext(uint8_t scan) { return Key(kit::Ext(scan)); }

ScriptedConsole& ScriptedConsole::MouseMove(int col, int row) {
  script_.emplace_back(kit::InputEvent{kit::MouseReport{kit::MouseReport::Kind::Move, kit::MouseButton::Left, col, row}});
  return *this;
}

ScriptedConsole& ScriptedConsole::MousePress(int col, int row, kit::MouseButton button) {
  script_.emplace_back(kit::InputEvent{kit::MouseReport{kit::MouseReport::Kind::Press, button, col, row}});
  return *this;
}

ScriptedConsole& ScriptedConsole::MouseRelease(int col, int row, kit::MouseButton button) {
  script_.emplace_back(kit::InputEvent{kit::MouseReport{kit::MouseReport::Kind::Release, button, col, row}});
  return *this;
}

ScriptedConsole& ScriptedConsole::Click(int col, int row, kit::MouseButton button) {
  return MousePress(col, row, button).MouseRelease(col, row, button);
}

ScriptedConsole& ScriptedConsole::Wheel(int col, int row, bool towardsTop) {
  using Kind = kit::MouseReport::Kind;
  script_.emplace_back(kit::InputEvent{kit::MouseReport{towardsTop ? Kind::WheelUp : Kind::WheelDown, kit::MouseButton::Left, col, row}});
  return *this;
}

ScriptedConsole& ScriptedConsole::HangUp(int signal) {
  script_.emplace_back(kit::InputEvent{kit::HangUpEvent{signal}});
  return *this;
}

ScriptedConsole& ScriptedConsole::Then(std::function<void()> check) {
  script_.emplace_back(std::move(check));
  return *this;
}

void ScriptedConsole::Present(const kit::Screen& screen, const kit::Mouse&) {
  shown_ = screen;
  ++presents;
}

std::vector<kit::InputEvent> ScriptedConsole::ReadInput(int timeoutMs) {
  while (!script_.empty()) {
    // Checks run only once the program waits: a poll that does not wait
    // (draining keys, say) may still be in the middle of drawing.
    if (timeoutMs == 0 && std::holds_alternative<std::function<void()>>(script_.front())) {
      // The check stays queued for a later wait. A program that polls without ever waiting would
      // spin here, so after 100000 empty polls in a row the next one throws.
      if (++idlePolls_ > 100000) throw ScriptRanDry();
      return {};
    }
    // Taken off the queue before it runs, so a check sees Remaining without itself and may queue
    // more input.
    Item item = std::move(script_.front());
    script_.pop_front();
    if (auto* check = std::get_if<std::function<void()>>(&item)) {
      (*check)();
      // Checks queued one after another run within the same wait, until an event is found or the
      // script is empty.
      continue;
    }
    idlePolls_ = 0;
    return {std::get<kit::InputEvent>(item)};
  }
  // A poll that does not wait may find nothing; a wait, or endless polling,
  // on an empty script means the test forgot input.
  if (timeoutMs != 0 || ++idlePolls_ > 100000) throw ScriptRanDry();
  return {};
}

}  // namespace testing_support
