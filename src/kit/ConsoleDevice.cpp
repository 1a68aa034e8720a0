/*
 * Interprets a byte stream with ANSI escape sequences and plays it into a window of the screen.
 * Write is a state machine: plain bytes go straight to the screen, Control handles the control
 * bytes, and CsiByte collects parameters until a final byte makes Apply move, erase or, through
 * ApplySgr, change colours. The colour flags are kept apart and SetColours folds them into one
 * attribute. State, parameters and colours last between calls, so a sequence may be split over two
 * writes.
 */
#include "kit/ConsoleDevice.h"

#include <algorithm>

namespace kit {

namespace {

constexpr uint8_t Esc = 0x1B;

// The bytes the console acts on; every other byte is a glyph.
constexpr bool IsControl(uint8_t b) { return b == '\r' || b == '\n' || b == '\b' || b == '\t' || b == 7 || b == Esc; }

// ANSI colour numbers (red = 1, blue = 4) to the PC's (blue = 1, red = 4).
constexpr int PcColour(int ansi) { return ((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2); }

}  // namespace

ConsoleDevice::ConsoleDevice(Screen& screen, uint8_t firstAttr, bool iceColours)
    : screen_(screen), firstAttr_(firstAttr), ice_(iceColours) {
  Reset();
}

// Resets the parser, the saved position and the colours, but touches neither the cells nor the
// screen's cursor.
void ConsoleDevice::Reset() {
  state_ = State::Text;
  paramCount_ = 0;
  sequenceLength_ = 0;
  savedX_ = savedY_ = 1;
  reverse_ = concealed_ = false;
  // Bright and blink are the bits SGR 1 and 5 set, so SGR 22 and 25 undo
  // them in the first colours too.
  bold_ = firstAttr_ & 0x08;
  blink_ = firstAttr_ & 0x80;
  fg_ = firstAttr_ & 0x07;
  bg_ = (firstAttr_ >> 4) & 0x07;
  SetColours();
}

void ConsoleDevice::Write(std::string_view bytes) {
  // The device's colours are lent to the screen for this call only; the caller's are put back at
  // the end, while attr_ keeps the stream's for the next call.
  const uint8_t callerAttr = screen_.Attr();
  const bool callerIce = screen_.IceColours();
  screen_.SetAttr(attr_);
  screen_.SetIceColours(ice_);
  const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data());
  const uint8_t* end = p + bytes.size();
  while (p < end) {
    if (state_ == State::Text) {
      // The hot path: a run of glyphs.
      while (p < end && !IsControl(*p)) screen_.WriteChar(*p++);
      if (p < end) Control(*p++);
      continue;
    }
    uint8_t b = *p;
    bool reprocess = false;
    // Ends a sequence that runs on too long, so that it cannot swallow the rest of the stream.
    if (++sequenceLength_ > MaxSequence) {
      state_ = State::Text;
      continue;  // the byte shows as text
    }
    switch (state_) {
      case State::Escape:
        if (b == '[') {
          state_ = State::Csi;
          paramCount_ = 0;
          privateMarker_ = intermediate_ = false;
        } else if (b == Esc) {
          // A second Esc starts the sequence afresh, with its full length allowed again.
          sequenceLength_ = 0;
        } else if (b >= 0x20 && b <= 0x2F) {
          state_ = State::Intermediate;
        } else if (b >= 0x30 && b <= 0x7E) {
          state_ = State::Text;  // a two-byte escape: skipped
        } else {
          state_ = State::Text;
          reprocess = true;
        }
        break;
      case State::Intermediate:
        if (b >= 0x30 && b <= 0x7E) {
          state_ = State::Text;
        } else if (b < 0x20 || b > 0x2F) {
          state_ = State::Text;
          reprocess = true;
        }
        break;
      case State::Csi:
        CsiByte(b, reprocess);
        break;
      case State::Text:
        break;
    }
    // A byte to be reprocessed is not consumed: the next round meets it in the text state, so a
    // carriage return straight after Esc still acts.
    if (!reprocess) ++p;
  }
  screen_.SetAttr(callerAttr);
  screen_.SetIceColours(callerIce);
}

void ConsoleDevice::Control(uint8_t byte) {
  switch (byte) {
    case '\r':
    case '\b':
    case 7:
      screen_.WriteControl(byte);
      break;
    case '\n':
      screen_.NewLine();
      break;
    case '\t': {
      int width = screen_.Window().Width();
      int x = std::clamp(screen_.WhereX(), 1, width);
      // Stops lie at columns 1, 9, 17 and so on, and the tab writes blanks in the current colours
      // up to the next one. In a window 80 wide, a tab at column 78 aims for 81 and writes three
      // blanks.
      int next = std::min(((x - 1) / 8 + 1) * 8 + 1, width + 1);
      for (; x < next; ++x) screen_.WriteChar(' ');
      break;
    }
    case Esc:
      state_ = State::Escape;
      sequenceLength_ = 0;
      break;
  }
}

void ConsoleDevice::CsiByte(uint8_t b, bool& reprocess) {
  if (b >= '0' && b <= '9') {
    // A count of 0 means no parameter was given at all; the first digit or separator opens
    // parameter one.
    if (paramCount_ == 0) paramCount_ = 1, params_[0] = 0;
    if (paramCount_ <= MaxParams) {
      int& value = params_[paramCount_ - 1];
      // The cap keeps a long row of digits from overflowing the int.
      value = std::min(value * 10 + (b - '0'), 9999);
    }
  } else if (b == ';' || b == ':') {
    if (paramCount_ == 0) paramCount_ = 1, params_[0] = 0;
    ++paramCount_;
    if (paramCount_ <= MaxParams) params_[paramCount_ - 1] = 0;
    // The count stops one past the limit, which marks the surplus: digits of further parameters
    // are dropped instead of being added to the last one kept.
    paramCount_ = std::min(paramCount_, MaxParams + 1);
  } else if (b >= 0x3C && b <= 0x3F) {
    privateMarker_ = true;
  } else if (b >= 0x20 && b <= 0x2F) {
    intermediate_ = true;
  } else if (b >= 0x40 && b <= 0x7E) {
    state_ = State::Text;
    // Private modes (ESC[=7h, ESC[?7h) and sequences with intermediate
    // bytes mean nothing to this console.
    if (!privateMarker_ && !intermediate_) Apply(static_cast<char>(b));
  } else {
    // A control byte or a high byte breaks the sequence off; it acts as
    // itself, so a damaged file does not swallow the text that follows.
    state_ = State::Text;
    reprocess = true;
  }
}

// Zero counts as left out, so ESC[0A moves up one row just as ESC[A does.
int ConsoleDevice::Param(int index, int byDefault) const {
  if (index >= std::min(paramCount_, MaxParams)) return byDefault;
  return params_[index] == 0 ? byDefault : params_[index];
}

void ConsoleDevice::Apply(char final) {
  const Rect window = screen_.Window();
  const int width = window.Width(), height = window.Height();
  // Moves start from a position inside the window and are limited to its edges, so they never
  // scroll.
  int x = std::clamp(screen_.WhereX(), 1, width);
  int y = std::clamp(screen_.WhereY(), 1, height);
  switch (final) {
    case 'A':
      screen_.GotoXY(x, std::max(1, y - Param(0, 1)));
      break;
    case 'B':
      screen_.GotoXY(x, std::min(height, y + Param(0, 1)));
      break;
    case 'C':
      screen_.GotoXY(std::min(width, x + Param(0, 1)), y);
      break;
    case 'D':
      screen_.GotoXY(std::max(1, x - Param(0, 1)), y);
      break;
    case 'H':
    case 'f':
      // The sequence gives the row first and GotoXY takes the column first: ESC[5;10H goes to
      // column 10, row 5.
      screen_.GotoXY(std::clamp(Param(1, 1), 1, width), std::clamp(Param(0, 1), 1, height));
      break;
    case 's':
      savedX_ = x;
      savedY_ = y;
      break;
    case 'u':
      screen_.GotoXY(std::clamp(savedX_, 1, width), std::clamp(savedY_, 1, height));
      break;
    case 'J': {
      int mode = Param(0, 0);
      if (mode == 2) {
        screen_.ClearWindow();
        break;
      }
      // Fill takes screen coordinates while x and y count within the window: with the left edge at
      // 11, x = 5 is screen column 15.
      int row = window.top + y - 1, col = window.left + x - 1;
      if (mode == 0) {
        screen_.Fill(col, row, window.right - col + 1, Blank());
        for (int r = row + 1; r <= window.bottom; ++r) screen_.Fill(window.left, r, width, Blank());
      } else if (mode == 1) {
        for (int r = window.top; r < row; ++r) screen_.Fill(window.left, r, width, Blank());
        screen_.Fill(window.left, row, col - window.left + 1, Blank());
      }
      screen_.GotoXY(x, y);
      break;
    }
    case 'K': {
      int mode = Param(0, 0);
      int row = window.top + y - 1, col = window.left + x - 1;
      if (mode == 0)
        screen_.Fill(col, row, window.right - col + 1, Blank());
      else if (mode == 1)
        screen_.Fill(window.left, row, col - window.left + 1, Blank());
      else if (mode == 2)
        screen_.Fill(window.left, row, width, Blank());
      screen_.GotoXY(x, y);
      break;
    }
    case 'm':
      ApplySgr();
      break;
    default:
      break;  // h, l and everything else: no effect
  }
}

void ConsoleDevice::ApplySgr() {
  int count = std::min(paramCount_, MaxParams);
  // A bare ESC[m means reset, the same as ESC[0m.
  if (count == 0) count = 1, params_[0] = 0;
  for (int i = 0; i < count; ++i) {
    // Read directly and not through Param, because 0 is a command here. Codes apply from left to
    // right, so 0;1;31 resets first and ends as bright red, 0x0C.
    int p = params_[i];
    switch (p) {
      case 0:
        bold_ = blink_ = reverse_ = concealed_ = false;
        // Reset goes to light grey on black, not to the first attribute the device was made with.
        fg_ = 7;
        bg_ = 0;
        break;
      case 1: bold_ = true; break;
      case 5: blink_ = true; break;
      case 7: reverse_ = true; break;
      case 8: concealed_ = true; break;
      case 22: bold_ = false; break;
      case 25: blink_ = false; break;
      case 27: reverse_ = false; break;
      case 28: concealed_ = false; break;
      case 39: fg_ = 7; break;
      case 49: bg_ = 0; break;
      default:
        if (p >= 30 && p <= 37) fg_ = PcColour(p - 30);
        else if (p >= 40 && p <= 47) bg_ = PcColour(p - 40);
        break;
    }
  }
  SetColours();
  // Needed at once, since the glyphs that follow in the same Write take the screen's attribute.
  screen_.SetAttr(attr_);
}

void ConsoleDevice::SetColours() {
  int fore = fg_, back = bg_;
  // The order matters. Swapping comes before the bright bit, so bright always falls on the
  // foreground: 1;7 on grey and black gives 0x78. Concealing comes last, so that brightness cannot
  // make the hidden text visible again.
  if (reverse_) std::swap(fore, back);
  if (bold_) fore |= 8;
  if (concealed_) fore = back;
  attr_ = static_cast<uint8_t>((blink_ ? 0x80 : 0) | (back << 4) | fore);
}

}  // namespace kit
