/*
 * Waits for the answers a global run depends on, from keyboard or mouse, and turns each into a
 * bool; the two yes/no questions share one screen position.
 */
#include "global/GlobalQuestions.h"

#include "kit/CharCase.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr int QuestionColumn = 21, QuestionRow = 13;

}  // namespace

bool WaitAcceptOrCancel(kit::Kit& kit, uint8_t& lastKey) {
  lastKey = ' ';
  bool rightButton = false;
  // A click from before the prompt appeared must not answer it.
  kit::DrainClicks(kit);
  // Keys are looked at before buttons. An extended key ends the wait with 0, which is not Esc and
  // so accepts.
  for (;;) {
    if (kit::KeyPressed(kit)) {
      kit::Key key = kit::ReadKey(kit);
      lastKey = key.Extended() ? 0 : kit::UpCase437(key.ch);
      break;
    }
    if (kit.mouse.present) {
      if (kit.mouse.TakePresses(kit::MouseButton::Right) > 0) {
        rightButton = true;
        break;
      }
      if (kit.mouse.TakePresses(kit::MouseButton::Left) > 0) break;
    }
    kit::WaitForInput(kit);
  }
  // Further clicks made meanwhile must not answer the next question.
  kit::DrainClicks(kit);
  return !rightButton && lastKey != kit::ch::Esc;
}

bool AskAbortGlobal(kit::Kit& kit) {
  return IsYes(AskChoice(kit, QuestionColumn, QuestionRow, "Abort the global proccess (Y/N) ?", YesNoEsc));
}

bool AskEveryEntryMatches(kit::Kit& kit) {
  return IsYes(AskChoice(kit, QuestionColumn, QuestionRow, "Every entry matches. Go on (Y/N)", YesNoEsc));
}

}  // namespace kestrel
