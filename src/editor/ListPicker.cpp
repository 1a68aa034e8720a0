/*
 * Runs a modal pick list until an item is chosen, a text is typed or the list is cancelled. Run
 * opens the window, draws the page and then loops, giving keys priority over the mouse; each
 * handler returns an empty optional to go on, or the result that ends the loop. The handlers share
 * current_, the highlighted item, and top_, the item on the first line, and whatever changes
 * either must redraw the lines concerned, since the loop itself draws nothing.
 */
#include "editor/ListPicker.h"

#include <algorithm>
#include <optional>

#include "editor/ListWindow.h"
#include "kit/CharCase.h"
#include "kit/FieldEditor.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"

namespace kestrel {

namespace {

constexpr uint8_t WindowAttr = 0x0E;    // yellow on black
constexpr uint8_t FrameAttr = 0x70;     // black on light grey, also the title
constexpr uint8_t ItemAttr = 0x0F;      // white on black
constexpr uint8_t CurrentAttr = 0x70;
constexpr uint8_t TextBoxAttr = 0x70;

class PickerRun {
 public:
  PickerRun(kit::Kit& kit, const PickList& list, int initial, int width, int height)
      : kit_(kit), list_(list), w_(width), h_(std::max(height, 1)), a_(h_ / 2), b_(h_ - a_) {
    // An initial item outside 1..count falls back to item 1, as does an empty list; the page
    // starts three items higher where it can, so item 10 gives top_ 7.
    current_ = initial >= 1 && initial <= list_.count ? initial : 1;
    top_ = std::max(current_ - 3, 1);
  }

  PickResult Run(std::string_view title) {
    kit::Screen& screen = kit_.screen;
    kit::ModalScope window = OpenListWindow(kit_, Outer(), FrameAttr, WindowAttr, " " + std::string(title) + " ",
                                            kit::Rect{39 - w_ / 2, 12 - a_, w_ / 2 + 41, b_ + 13});
    kit::Rect area = Area();
    for (int row = area.top; row <= area.bottom; ++row) screen.Fill(area.left, row, area.Width(), ' ', ItemAttr);
    DrawPage();

    kit::Mouse& mouse = kit_.mouse;
    if (mouse.present) {
      // Clicks made before the list opened must not choose from it, and the starting position is
      // noted so that a resting pointer does not move the highlight.
      kit::ForgetClicks(kit_);
      pointerCol_ = mouse.Column();
      pointerRow_ = mouse.Row();
    }

    std::optional<PickResult> result;
    while (!result) {
      if (kit::KeyPressed(kit_))
        result = HandleKey(kit::ReadKey(kit_));
      else if (mouse.present && (result = HandleMouse()))
        break;
      else
        kit::WaitForInput(kit_);
    }

    // The list leaves the pointer shown.
    if (mouse.present) mouse.Show();
    return *result;
  }

 private:
  kit::Rect Outer() const { return kit::Rect{38 - w_ / 2, 12 - a_, w_ / 2 + 42, b_ + 13}; }
  // For height 10, a_ and b_ are 5 and the area is rows 8 to 17, ten lines, with the frame on rows
  // 7 and 18.
  kit::Rect Area() const { return kit::Rect{39 - w_ / 2, 13 - a_, w_ / 2 + 41, b_ + 12}; }
  int FirstLineRow() const { return 13 - a_; }
  int RowOf(int item) const { return FirstLineRow() + item - top_; }
  int LastVisible() const { return std::min(top_ + h_ - 1, list_.count); }

  void DrawItem(int item) {
    if (item < top_ || item > LastVisible()) return;
    // Cut or padded to exactly w_ characters, so the highlight bar has full width and an older,
    // longer text is covered.
    std::string text = list_.items[item].text.substr(0, w_);
    text.resize(w_, ' ');
    kit_.screen.FastWrite(41 - w_ / 2, RowOf(item), text, item == current_ ? CurrentAttr : ItemAttr);
  }

  void DrawPage() {
    kit::Rect area = Area();
    for (int row = area.top; row <= area.bottom; ++row) kit_.screen.Fill(area.left, row, area.Width(), ' ', ItemAttr);
    for (int item = top_; item <= LastVisible(); ++item) DrawItem(item);
  }

  // The list area moves by one line; the item that comes into view is drawn.
  void ScrollBy(int delta) {
    top_ += delta;
    if (delta > 0) {
      kit_.screen.ScrollUp(Area(), 1, ItemAttr);
      DrawItem(LastVisible());
    } else {
      kit_.screen.ScrollDown(Area(), 1, ItemAttr);
      DrawItem(top_);
    }
  }

  // To a neighbouring item, scrolling by a line when it is off the page.
  void Step(int delta) {
    int next = current_ + delta;
    if (next < 1 || next > list_.count) return;
    int old = current_;
    // current_ moves first, so that redrawing the old item takes the highlight off it.
    current_ = next;
    DrawItem(old);
    if (current_ < top_) ScrollBy(-1);
    if (current_ > top_ + h_ - 1) ScrollBy(1);
    DrawItem(current_);
  }

  void JumpTo(int item, int top) {
    current_ = item;
    top_ = std::max(top, 1);
    DrawPage();
  }

  void PageBy(int delta) {
    // With 30 items, height 10 and top_ 15, PgDn stops at 21, the last full page, and current_
    // moves on by the same 6, keeping its screen line.
    int newTop = delta < 0 ? std::max(top_ + delta, 1) : std::max(std::min(top_ + delta, list_.count - h_ + 1), 1);
    // A page key never turns the list the other way.
    if (delta < 0 ? newTop >= top_ : newTop <= top_) return;
    current_ += newTop - top_;
    top_ = newTop;
    DrawPage();
  }

  void FindLetter(char letter) {
    uint8_t wanted = kit::UpCase437(static_cast<uint8_t>(letter));
    if (list_.count < 1) return;
    for (int n = 1; n <= list_.count; ++n) {
      // The search starts after the current item and wraps: with 5 items and item 4 current it
      // tries 5, 1, 2, 3 and last 4, so repeating a letter walks through its matches.
      int item = (current_ - 1 + n) % list_.count + 1;
      const std::string& text = list_.items[item].text;
      if (text.empty() || kit::UpCase437(static_cast<uint8_t>(text[0])) != wanted) continue;
      // The page moves just far enough to bring the match in at the bottom or top line.
      int top = top_;
      if (item > top_ + h_ - 1) top = item - h_ + 1;
      if (item < top_) top = item;
      JumpTo(item, top);
      return;
    }
  }

  // The free-text box: a text typed in place of an item.
  std::optional<PickResult> TypeText(uint8_t first) {
    std::string text(1, static_cast<char>(first));
    bool accepted = false;
    {
      kit::ModalScope box(kit_,
                          kit::FramedWindow(kit::Rect{37 - w_ / 2, 12, w_ / 2 + 43, 14}, TextBoxAttr, TextBoxAttr,
                                            TextBoxAttr, {}, kit::DoubleFrame),
                          {.hidePointer = false, .text = kit::TextArea::WholeScreen});
      kit::FieldOptions options;
      options.visibleWidth = w_;
      accepted = kit::EditString(kit_, 13, 40 - w_ / 2, "", w_, text,
                                 kit::FieldColours{TextBoxAttr, TextBoxAttr, TextBoxAttr}, options);
    }
    kit_.screen.SetCursorShape(kit::CursorShape::Hidden);
    // A field not accepted, or left empty, returns to the list instead of ending it.
    if (!accepted || text.empty()) return std::nullopt;
    return PickResult{list_.items[current_].code, text};
  }

  std::optional<PickResult> HandleKey(kit::Key key) {
    if (key.Extended()) {
      switch (key.scan) {
        case kit::scan::Up:
        case kit::scan::Left: Step(-1); break;
        case kit::scan::Down:
        case kit::scan::Right: Step(1); break;
        case kit::scan::Home: JumpTo(1, 1); break;
        case kit::scan::End: JumpTo(std::max(list_.count, 1), list_.count - h_ + 1); break;
        case kit::scan::PgUp: PageBy(-h_); break;
        case kit::scan::PgDn: PageBy(h_); break;
        default:
          if (char letter = kit::LetterOfAltScan(key.scan)) FindLetter(letter);
      }
      return std::nullopt;
    }
    if (key.ch == kit::ch::Enter) return Chosen();
    if (key.ch == kit::ch::Esc) return PickResult{};
    uint8_t up = kit::UpCase437(key.ch);
    // Typed characters open the text box, already upper-cased, so plain letters do not search;
    // that is left to Alt with a letter. Space is below the range.
    if (up >= '!' && up <= 'Z') return TypeText(up);
    return std::nullopt;
  }

  PickResult Chosen() const { return PickResult{list_.items[current_].code, {}}; }

  // The pointer selects what it is moved onto; the frame lines scroll.
  std::optional<PickResult> HandleMouse() {
    kit::Mouse& mouse = kit_.mouse;
    if (mouse.TakePresses(kit::MouseButton::Right) > 0) return PickResult{};
    // Only a moved pointer selects, otherwise one lying still on the list would undo each arrow
    // key.
    if (mouse.Column() != pointerCol_ || mouse.Row() != pointerRow_) {
      int row = mouse.Row();
      if (row == Outer().top) {
        if (top_ > 1) ScrollBy(-1);
        // Put back on the nearest list line, so that each further push onto the frame scrolls one
        // more line.
        mouse.SetPosition(mouse.Column(), FirstLineRow());
      } else if (row == Outer().bottom) {
        if (top_ + h_ - 1 < list_.count) ScrollBy(1);
        mouse.SetPosition(mouse.Column(), FirstLineRow() + h_ - 1);
      }
      pointerCol_ = mouse.Column();
      pointerRow_ = mouse.Row();
      int item = top_ + mouse.Row() - FirstLineRow();
      if (item >= top_ && item <= LastVisible() && item != current_) {
        int old = current_;
        current_ = item;
        DrawItem(old);
        DrawItem(current_);
      }
    }
    // Taken after the movement, so a click chooses the item the pointer has just reached.
    if (mouse.TakePresses(kit::MouseButton::Left) > 0) return Chosen();
    return std::nullopt;
  }

  kit::Kit& kit_;
  const PickList& list_;
  // Initialised in this order: a_ needs h_, and b_ needs both.
  int w_, h_, a_, b_;
  int current_ = 1;
  int top_ = 1;
  int pointerCol_ = 0, pointerRow_ = 0;
};

}  // namespace

PickResult ListPicker(kit::Kit& kit, const PickList& list, std::string_view title, int initial, int width,
                      int height) {
  PickerRun run(kit, list, initial, width, height);
  return run.Run(title);
}

}  // namespace kestrel
