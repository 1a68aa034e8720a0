#include "ui/Dialogs.h"

#include <algorithm>

#include "app/App.h"
#include "app/Utilities.h"
#include "kit/FieldEditor.h"

namespace kestrel {

char AskChoice(App& app, int x, int y, std::string_view question, std::string_view keys,
               ChoiceStyle style) {
  kit::Kit& kit = app.kit;
  kit.frame = style == ChoiceStyle::Standard ? kit::QuestionFrame : kit::DoubleFrame;
  uint8_t attr = style == ChoiceStyle::Standard ? 0x2F : 0x1E;
  HideMouse(app);
  int right = x + static_cast<int>(question.size()) + 3;
  if (right > kit::ScreenColumns) {
    x = std::max(1, x - (right - kit::ScreenColumns));
    right = x + static_cast<int>(question.size()) + 3;
  }
  kit.OpenWindow(kit::FramedWindow(kit::Rect{x, y, right, y + 2}, attr, attr, attr));
  kit.screen.SetWindow(kit::WholeScreen);
  std::string line = " " + std::string(question) + " ";
  kit.screen.FastWrite(x + 1, y + 1, line, attr);

  char answer = 0;
  for (;;) {
    kit::Key key = kit.ReadKeyEvent();
    if (key.Extended()) continue;
    if (keys.find(static_cast<char>(key.ch)) != std::string_view::npos) {
      answer = static_cast<char>(key.ch);
      break;
    }
  }
  kit.EraseTopWindow();
  ShowMouse(app);
  return answer;
}

std::string InputLine(App& app, bool closeAfter, int x, int y, int width, std::string_view title,
                      std::string_view initial) {
  kit::Kit& kit = app.kit;
  kit.frame = kit::DoubleFrame;
  HideMouse(app);
  kit.OpenWindow(kit::FramedWindow(kit::Rect{x, y, x + width + 3, y + 2}, 0x1E, 0x1E, 0x1E,
                                   " " + std::string(title) + " "));
  kit.screen.SetWindow(kit::WholeScreen);

  kit.fieldOptions.cursorAtStart = true;
  kit.fieldOptions.visibleWidth = width;
  std::string text(initial);
  bool accepted = kit::EditString(kit, y + 1, x + 2, "", 75, text, kit::FieldColours{0x1F, 0x1F, 0x1F});
  kit.fieldOptions.cursorAtStart = false;

  if (closeAfter) {
    kit.EraseTopWindow();
    ShowMouse(app);
  }
  return accepted ? text : CancelText;
}

std::string InputFileName(App& app, bool closeAfter, int x, int y, int width, std::string_view title,
                          std::string_view initial) {
  bool upper = app.kit.fieldOptions.forceUpper;
  app.kit.fieldOptions.forceUpper = true;
  std::string answer = InputLine(app, closeAfter, x, y, width, title, initial);
  app.kit.fieldOptions.forceUpper = upper;
  return answer;
}

void ShowErrorCode(App& app, int errorNumber) {
  kit::Kit& kit = app.kit;
  std::string text = " Error Code : " + std::to_string(errorNumber) + " ";
  int width = static_cast<int>(text.size()) + 2;
  int left = (kit::ScreenColumns - width) / 2 + 1;
  kit.frame = kit::DoubleFrame;
  HideMouse(app);
  kit.OpenWindow(kit::FramedWindow(kit::Rect{left, 11, left + width - 1, 13}, 0x4F, 0x4F, 0x4F));
  kit.screen.SetWindow(kit::WholeScreen);
  kit.screen.FastWrite(left + 1, 12, text, 0x4F);
  kit::CursorShape shape = kit.screen.GetCursorShape();
  kit.screen.SetCursorShape(kit::CursorShape::Hidden);
  DrainMouseClicks(app);
  for (;;) {
    kit.WaitForInput();
    if (kit.KeyPressed()) break;
    if (kit.mouse.present && (kit.mouse.TakePresses(kit::MouseButton::Left) + kit.mouse.TakePresses(kit::MouseButton::Right)) > 0)
      break;
  }
  kit.DiscardKeys();
  kit.screen.SetCursorShape(shape);
  kit.EraseTopWindow();
  ShowMouse(app);
}

}  // namespace kestrel
