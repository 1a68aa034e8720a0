/*
 * Draws small framed windows over the screen and holds control until the user answers. Each
 * function opens a modal scope whose lifetime is the window's, writes or edits inside it, and
 * returns a key, a text or nothing. The two input functions share one path, differing only in how
 * long the window lives, and file errors are shortened to fit and then shown as ordinary messages.
 */
#include "ui/Dialogs.h"

#include <algorithm>

#include "dos/Errors.h"
#include "kit/FieldEditor.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"

namespace kestrel {

namespace {

constexpr uint8_t QuestionAttr = 0x2F;  // white on green
constexpr uint8_t BlueAttr = 0x1E;      // yellow on blue
constexpr uint8_t FieldAttr = 0x1F;     // white on blue
constexpr uint8_t MessageAttr = 0x4F;   // white on red
constexpr size_t MessageWidth = kit::ScreenColumns - 4;  // inside the frame, a blank each side

}  // namespace

char AskChoice(kit::Kit& kit, int x, int y, std::string_view question, std::string_view keys,
               ChoiceStyle style) {
  bool standard = style == ChoiceStyle::Standard;
  uint8_t attr = standard ? QuestionAttr : BlueAttr;
  // The frame takes two columns and the blanks around the question two more. A 39-character
  // question at x = 50 gives right = 92, so the window moves 12 columns left and spans 38 to 80.
  int right = x + static_cast<int>(question.size()) + 3;
  if (right > kit::ScreenColumns) {
    x = std::max(1, x - (right - kit::ScreenColumns));
    right = x + static_cast<int>(question.size()) + 3;
  }
  kit::ModalScope dialog(kit,
                         kit::FramedWindow(kit::Rect{x, y, right, y + 2}, attr, attr, attr, {},
                                           standard ? kit::QuestionFrame : kit::DoubleFrame),
                         {.text = kit::TextArea::WholeScreen});
  std::string line = " " + std::string(question) + " ";
  kit.screen.FastWrite(x + 1, y + 1, line, attr);

  // Ctrl-L can be an answer only when the caller lists it in keys; otherwise it keeps its
  // repainting role.
  kit::CtrlL ctrlL = keys.find('\x0c') == std::string_view::npos ? kit::CtrlL::Repaints : kit::CtrlL::Key;
  for (;;) {
    kit::Key key = kit::ReadKey(kit, ctrlL);
    // Extended keys are ruled out first, so their character byte is never taken for an answer. Esc
    // leaves the loop only if keys contains it.
    if (!key.Extended() && keys.find(static_cast<char>(key.ch)) != std::string_view::npos)
      return static_cast<char>(key.ch);
  }
}

namespace {

kit::WindowSpec InputWindow(int x, int y, int width, std::string_view title) {
  return kit::FramedWindow(kit::Rect{x, y, x + width + 3, y + 2}, BlueAttr, BlueAttr, BlueAttr,
                           " " + std::string(title) + " ");
}

std::string EditInputLine(kit::Kit& kit, int x, int y, int width, std::string_view initial, InputStyle style) {
  kit::FieldOptions options;
  options.forceUpper = style.upper;
  options.firstKeyReplaces = true;
  options.cursorAtStart = true;
  options.visibleWidth = width;
  options.trim = style.trim;
  std::string text(initial);
  // EditString takes the row before the column, unlike FastWrite. The text may grow to 75
  // characters even when the visible width is smaller.
  bool accepted = kit::EditString(kit, y + 1, x + 2, "", 75, text,
                                  kit::FieldColours{FieldAttr, FieldAttr, FieldAttr}, options);
  return accepted ? text : CancelText;
}

}  // namespace

KeptInputLine InputLineKeptOpen(kit::Kit& kit, int x, int y, int width, std::string_view title,
                                std::string_view initial, InputStyle style) {
  kit::ModalScope window(kit, InputWindow(x, y, width, title), {.text = kit::TextArea::WholeScreen});
  std::string text = EditInputLine(kit, x, y, width, initial, style);
  // Moving the scope into the result hands the open window to the caller.
  return KeptInputLine{std::move(window), std::move(text)};
}

std::string InputLine(kit::Kit& kit, int x, int y, int width, std::string_view title, std::string_view initial,
                      InputStyle style) {
  // The temporary result dies as this returns, which closes the window.
  return InputLineKeptOpen(kit, x, y, width, title, initial, style).text;
}

void ShowMessage(kit::Kit& kit, std::string_view message) {
  std::string text = " " + std::string(message.substr(0, MessageWidth)) + " ";
  int width = static_cast<int>(text.size()) + 2;
  // Centres the window: 20 characters make it 24 wide, from column 29 to 52.
  int left = (kit::ScreenColumns - width) / 2 + 1;
  kit::ModalScope dialog(kit,
                         kit::FramedWindow(kit::Rect{left, 11, left + width - 1, 13}, MessageAttr, MessageAttr,
                                           MessageAttr),
                         {.hideCursor = true, .text = kit::TextArea::WholeScreen});
  kit.screen.FastWrite(left + 1, 12, text, MessageAttr);
  kit::WaitForKeyOrClick(kit);
  // The key that ended the wait is still queued, and would otherwise reach the caller's next read.
  kit::DiscardKeys(kit);
}

void ShowFileError(kit::Kit& kit, std::string_view file, int errorNumber) {
  // A long path gives up its start, never the number and its meaning.
  const size_t room = MessageWidth - dos::FileErrorText("", errorNumber).size();
  std::string shown(file);
  // With an error part of 32 characters, room is 44, so a longer path keeps its last 41 behind the
  // dots.
  if (shown.size() > room) shown = "..." + shown.substr(shown.size() - (room - 3));
  ShowMessage(kit, dos::FileErrorText(shown, errorNumber));
}

}  // namespace kestrel
