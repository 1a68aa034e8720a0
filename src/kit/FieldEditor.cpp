/*
 * Runs a one-line edit field on the screen until it is accepted or cancelled. EditString and
 * EditNumber describe the field with MakeField, add two rules (which character may go in, which
 * text may be accepted) and hand it to a FieldRun. That object edits its own copy of the text,
 * turning keys and clicks into changes of text, cursor and offset and redrawing after each. The
 * caller's variable is written only after acceptance, and ShowFinal then paints the field as it is
 * left.
 */
#include "kit/FieldEditor.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <utility>

#include "kit/CharCase.h"
#include "kit/Input.h"
#include "kit/Kit.h"

namespace kit {

namespace {

constexpr uint8_t CtrlY = 25;

// Both rules must be set before a FieldRun starts, since it calls them without checking.
struct Field {
  int row = 1;
  int col = 1;         // first column of the field
  int maxLength = 0;
  int shown = 1;       // columns on the screen
  bool scrolls = false;
  bool forceUpper = false;
  bool firstKeyReplaces = false;
  bool cursorAtStart = false;
  bool mouse = false;
  bool trim = false;
  FieldColours colours;
  // Whether a character may go in at the cursor; whether a text is accepted.
  std::function<bool(const std::string& text, int cursor, bool insert, uint8_t ch)> allows;
  std::function<bool(const std::string& text)> accepts;
};

// Between keys the cursor lies in 0..Length(), where Length() means behind the last character, and
// the text is never longer than maxLength. A handler returns nothing to go on editing, true for
// accepted and false for cancelled.
class FieldRun {
 public:
  FieldRun(Kit& kit, const Field& field, std::string text)
      : kit_(kit), f_(field), text_(std::move(text)) {
    if (static_cast<int>(text_.size()) > f_.maxLength) text_.resize(std::max(f_.maxLength, 0));
    cursor_ = f_.cursorAtStart ? 0 : Length();
  }

  // Runs until Enter with an accepted text (true) or Esc (false).
  bool Run() {
    CursorShape shape = kit_.screen.GetCursorShape();
    bool useMouse = f_.mouse && kit_.mouse.present;
    if (useMouse) {
      kit_.mouse.TakePresses(MouseButton::Left);
      kit_.mouse.TakePresses(MouseButton::Right);
    }
    kit_.screen.SetCursorShape(CursorShape::Normal);
    Draw();
    std::optional<bool> ended;
    while (!ended) {
      WaitForInput(kit_);
      // Stops at the key that ends the field, so keys queued behind it stay for the next reader.
      while (!ended && KeyPressed(kit_, CtrlL::Repaints)) {
        ended = HandleKey(ReadKey(kit_, CtrlL::Repaints));
        if (!ended) Draw();
      }
      if (!ended && useMouse) {
        ended = HandleMouse();
        if (!ended) Draw();
      }
    }
    kit_.screen.SetCursorShape(shape);
    return *ended;
  }

  const std::string& Text() const { return text_; }

  // Shows a text from its start, as the field looks once it is left.
  void ShowFinal(const std::string& text) {
    text_ = text;
    offset_ = 0;
    cursor_ = 0;
    Paint();
  }

 private:
  int Length() const { return static_cast<int>(text_.size()); }

  void Scroll() {
    if (!f_.scrolls) {
      offset_ = 0;
      return;
    }
    // After deletions this pulls the view back, keeping one column free behind the text for the
    // cursor. With 10 columns shown and 25 characters the offset is at most 16.
    offset_ = std::min(offset_, std::max(0, Length() - f_.shown + 1));
    if (cursor_ < offset_) offset_ = cursor_;
    // Brings the cursor into the last column: cursor 25 with 10 columns shown gives offset 16.
    if (cursor_ > offset_ + f_.shown - 1) offset_ = cursor_ - f_.shown + 1;
  }

  void Paint() {
    for (int i = 0; i < f_.shown; ++i) {
      int at = offset_ + i;
      uint8_t ch = at < Length() ? static_cast<uint8_t>(text_[at]) : ' ';
      kit_.screen.Put(f_.col + i, f_.row, Cell{ch, ch < ' ' ? f_.colours.control : f_.colours.field});
    }
  }

  // Scroll comes first because both the painting and the cursor column depend on the offset it
  // settles.
  void Draw() {
    Scroll();
    Paint();
    kit_.screen.SetCursorPosition(f_.col + cursor_ - offset_, f_.row);
  }

  // False when the character may not go into the field at all.
  bool Type(uint8_t ch, bool firstKey) {
    if (f_.forceUpper) ch = UpCase437(ch);
    // The rule is asked about an empty field first, so a refused key does not wipe the old text.
    if (firstKey && f_.firstKeyReplaces && f_.allows(std::string(), 0, true, ch)) {
      text_.clear();
      cursor_ = 0;
    }
    if (!f_.allows(text_, cursor_, insert_, ch)) return false;
    // Overwriting works even in a full field, as the length stays the same; at the end of the text
    // it turns into an insertion.
    if (!insert_ && cursor_ < Length()) {
      text_[cursor_++] = static_cast<char>(ch);
    } else if (Length() < f_.maxLength) {
      text_.insert(text_.begin() + cursor_, static_cast<char>(ch));
      ++cursor_;
    } else {
      return false;  // the field is full
    }
    return true;
  }

  bool IsWordChar(int at) const { return at >= 0 && at < Length() && text_[at] != ' '; }

  // Trims before asking the rule, so the rule judges what the caller would get. A refusal leaves
  // the typed text, blanks included, open for editing.
  std::optional<bool> Accept() {
    std::string result = text_;
    if (f_.trim) {
      size_t first = result.find_first_not_of(' ');
      result = first == std::string::npos ? std::string()
                                          : result.substr(first, result.find_last_not_of(' ') - first + 1);
    }
    if (!f_.accepts(result)) {
      kit_.Bell();
      return std::nullopt;
    }
    text_ = result;
    return true;
  }

  std::optional<bool> HandleKey(Key key) {
    // Moving the cursor or deleting also uses up the first key, so a character typed afterwards
    // edits the old text instead of replacing it.
    bool firstKey = std::exchange(first_, false);
    if (!key.Extended()) {
      switch (key.ch) {
        case ch::Enter: return Accept();
        case ch::Esc: return false;
        case ch::Backspace:
          if (cursor_ > 0) text_.erase(--cursor_, 1);
          return std::nullopt;
        case CtrlY:
          text_.clear();
          cursor_ = 0;
          return std::nullopt;
        default:
          // A key that does nothing leaves the first key still to come.
          if (key.ch < ' ' || !Type(key.ch, firstKey)) {
            first_ = firstKey;
            kit_.Bell();
          }
          return std::nullopt;
      }
    }
    switch (key.scan) {
      case scan::Left: cursor_ = std::max(cursor_ - 1, 0); break;
      case scan::Right: cursor_ = std::min(cursor_ + 1, Length()); break;
      case scan::Home: cursor_ = 0; break;
      case scan::End: cursor_ = Length(); break;
      case scan::Del:
        if (cursor_ < Length()) text_.erase(cursor_, 1);
        break;
      case scan::Ins: insert_ = !insert_; break;
      // Skips blanks, then the word before them: in "ab cd" the cursor goes from 5 to 3, then to
      // 0.
      case scan::CtrlLeft:
        while (cursor_ > 0 && !IsWordChar(cursor_ - 1)) --cursor_;
        while (cursor_ > 0 && IsWordChar(cursor_ - 1)) --cursor_;
        break;
      // Skips the rest of the word and the blanks behind it, stopping on the next word: in "ab cd"
      // from 0 to 3.
      case scan::CtrlRight:
        while (cursor_ < Length() && IsWordChar(cursor_)) ++cursor_;
        while (cursor_ < Length() && !IsWordChar(cursor_)) ++cursor_;
        break;
      default: kit_.Bell(); break;
    }
    return std::nullopt;
  }

  std::optional<bool> HandleMouse() {
    Mouse& m = kit_.mouse;
    if (m.TakePresses(MouseButton::Right) > 0) return false;
    if (m.TakePresses(MouseButton::Left) == 0) return std::nullopt;
    // A click counts as the first action, so typing after it does not replace the text.
    first_ = false;
    int col = m.PressColumn(MouseButton::Left), row = m.PressRow(MouseButton::Left);
    if (row == f_.row && col >= f_.col && col < f_.col + f_.shown) {
      // Adds the scrolled-off part: with offset 4 and the field at column 10, a click on column 13
      // gives cursor 7. A click behind the text lands at its end.
      cursor_ = std::min(offset_ + col - f_.col, Length());
      return std::nullopt;
    }
    return Accept();
  }

  Kit& kit_;
  Field f_;
  std::string text_;
  int cursor_ = 0;
  int offset_ = 0;
  bool insert_ = true;
  bool first_ = true;
};

Field MakeField(Kit& kit, int row, int col, std::string_view prompt, int maxLength, int shown,
                const FieldColours& colours, const FieldOptions& options) {
  kit.screen.FastWrite(col, row, prompt, colours.prompt);
  Field f;
  f.row = row;
  f.col = col + static_cast<int>(prompt.size());
  f.maxLength = std::max(maxLength, 0);
  // A field never reaches past the screen's right edge; it scrolls instead.
  f.shown = std::clamp(shown, 1, std::max(ScreenColumns - f.col + 1, 1));
  f.scrolls = f.shown < f.maxLength;
  f.firstKeyReplaces = options.firstKeyReplaces;
  f.cursorAtStart = options.cursorAtStart;
  f.mouse = options.mouse;
  f.colours = colours;
  return f;
}

}  // namespace

bool EditString(Kit& kit, int row, int col, std::string_view prompt, int maxLength,
                std::string& text, const FieldColours& colours, const FieldOptions& options) {
  int shown = options.visibleWidth > 0 ? std::min(options.visibleWidth, maxLength) : maxLength;
  Field f = MakeField(kit, row, col, prompt, maxLength, shown, colours, options);
  f.forceUpper = options.forceUpper;
  f.trim = options.trim;
  f.allows = [](const std::string&, int, bool, uint8_t) { return true; };
  f.accepts = [](const std::string&) { return true; };
  FieldRun run(kit, f, text);
  bool accepted = run.Run();
  if (accepted) text = run.Text();
  // After Esc this paints the caller's unchanged text over the abandoned edit.
  run.ShowFinal(text);
  return accepted;
}

bool EditNumber(Kit& kit, int row, int col, std::string_view prompt, int width, long min, long max,
                long& value, const FieldColours& colours, const FieldOptions& options) {
  Field f = MakeField(kit, row, col, prompt, width, width, colours, options);
  bool negative = min < 0;
  f.allows = [negative](const std::string& text, int cursor, bool insert, uint8_t ch) {
    // When inserting, no digit may go in front of a minus; when overwriting, a digit may replace
    // it.
    if (ch >= '0' && ch <= '9') return !(insert && cursor == 0 && !text.empty() && text[0] == '-');
    // A minus goes in only at the very start, and not before another one. Overwriting "123" there
    // gives "-23".
    return ch == '-' && negative && cursor == 0 && (!insert || text.empty() || text[0] != '-');
  };
  long parsed = 0;
  // The whole text must convert, so a lone "-" or a number too large for long is refused. parsed
  // is captured by reference and has to outlive the run.
  f.accepts = [&parsed, min, max](const std::string& text) {
    long number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    if (number < min || number > max) return false;
    parsed = number;
    return true;
  };
  std::string start = std::to_string(value);
  // Emptied rather than left to FieldRun, which would cut 12345 at width 3 to 123, a different
  // number.
  if (static_cast<int>(start.size()) > width) start.clear();
  FieldRun run(kit, f, start);
  bool accepted = run.Run();
  if (accepted) value = parsed;
  // An accepted number stays as typed: "007" remains on the screen while value becomes 7.
  run.ShowFinal(accepted ? run.Text() : start);
  return accepted;
}

}  // namespace kit
