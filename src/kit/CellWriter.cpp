/*
 * Brings a terminal from the state it is remembered to be in to the wanted cells, comparing both
 * as integer keys. Update computes the keys, has ClearAll set a known start when nothing is
 * remembered, then walks the rows: MoveTo reaches a changed cell, EraseRun tries to blank a run,
 * and WriteCell writes a single glyph. These steps keep shown_, the pen and cursor_ in line with
 * the bytes they append, and later prices are worked out from that state. The output must
 * therefore reach the terminal complete and in order, or Forget must be called.
 */
#include "kit/CellWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace kit {

namespace {

// The price of a move that cannot be made. A quarter of the int range leaves room to add several
// such prices without overflow.
constexpr int NoWay = std::numeric_limits<int>::max() / 4;

// How a blank in this look shows: only its background, unless reversed.
CellLook BlankVisible(const CellLook& look) {
  // Reverse video paints the cell in the foreground colour, so the whole look still counts.
  if (look.reverse) return look;
  CellLook shown;
  shown.foreground = -1;
  shown.background = look.background;
  return shown;
}

uint32_t LookCode(const CellLook& look) {
  // Adding 1 turns "no colour" (-1) into 0, so each colour fits in five bits. Foreground 7 on
  // background 0 with no flags gives 8 | 1 << 5, which is 40.
  return static_cast<uint32_t>((look.foreground + 1) | (look.background + 1) << 5 | look.bold << 10 |
                               look.blink << 11 | look.reverse << 12);
}

// A missing code has to cost NoWay; its length of 0 would make it win each comparison.
int Repeated(const std::string& code, int n) {
  return code.empty() ? NoWay : static_cast<int>(code.size()) * n;
}

int Length(const std::string& code) { return code.empty() ? NoWay : static_cast<int>(code.size()); }

void AppendRepeated(std::string& out, const std::string& code, int n) {
  for (int i = 0; i < n; ++i) out += code;
}

// For each index, the first index with the same key (a small open hash
// with twice as many slots as keys).
template <size_t N>
std::array<uint16_t, N> FirstOfEqual(const std::array<uint32_t, N>& keys) {
  // At most half the slots can fill, so the probing below ends at a match or a free slot.
  constexpr uint32_t Slots = 2 * N;
  static_assert((Slots & (Slots - 1)) == 0);
  std::array<int16_t, Slots> slot;
  slot.fill(-1);
  std::array<uint16_t, N> first{};
  for (size_t i = 0; i < N; ++i) {
    // The top bits of the product choose the slot: for 256 keys there are 512 slots, and the shift
    // of 23 keeps nine bits.
    uint32_t at = (keys[i] * 2654435761u) >> (32 - std::countr_zero(Slots));
    while (slot[at] >= 0 && keys[slot[at]] != keys[i]) at = (at + 1) % Slots;
    if (slot[at] < 0) slot[at] = static_cast<int16_t>(i);
    first[i] = static_cast<uint16_t>(slot[at]);
  }
  return first;
}

ColourCode VgaCode(int colour, bool background) {
  ColourCode code;
  code.parameter = VgaSgrParameter(colour, background);
  code.sequence = "\x1b[" + code.parameter + "m";
  code.combines = true;
  return code;
}

}  // namespace

CellWriter::CellWriter(TerminalCodes codes, Palette palette, const std::array<std::string, 256>& glyphs)
    : codes_(std::move(codes)), palette_(palette), glyphs_(glyphs) {
  // Bytes that show the same glyph share an id, the first of them; so do
  // look indexes of the same look.
  std::array<uint32_t, 256> glyphKeys;
  for (int b = 0; b < 256; ++b) {
    glyphKeys[b] = 0;
    // A UTF-8 character has at most four bytes, so they fit in the key whole; a shorter glyph
    // leaves the remaining bytes zero.
    std::memcpy(&glyphKeys[b], glyphs_[b].data(), std::min<size_t>(glyphs_[b].size(), 4));
    blankGlyph_[b] = glyphs_[b] == " ";
  }
  std::array<uint32_t, LookCount> lookKeys, blankKeys;
  for (int look = 0; look < LookCount; ++look) {
    looks_[look] = LookOf(static_cast<uint8_t>(look), palette_, look >= 0x100);
    blankLooks_[look] = BlankVisible(looks_[look]);
    lookKeys[look] = LookCode(looks_[look]);
    blankKeys[look] = LookCode(blankLooks_[look]);
  }
  // Built once here because ColourOf returns references to these entries.
  if (palette_ == Palette::TrueColour) {
    for (int colour = 0; colour < 16; ++colour) {
      vgaForeground_[colour] = VgaCode(colour, false);
      vgaBackground_[colour] = VgaCode(colour, true);
    }
  }
  glyphId_ = FirstOfEqual(glyphKeys);
  lookId_ = FirstOfEqual(lookKeys);
  blankLookId_ = FirstOfEqual(blankKeys);
}

// The remembered cells, pen and cursor go too, even when the size is the same as before, so the
// next Update starts with a clear.
void CellWriter::SetTerminalSize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  Forget();
}

void CellWriter::Forget() {
  shownValid_ = false;
  pen_.reset();
  penIndex_ = Unknown;
  penLook_ = penBlank_ = Unknown;
  cursor_ = Cursor{};
  cursorVisible_ = Unknown;
}

// The three kinds of key cannot collide. Glyph id 65 in look 7 gives 65 << 9 | 7 = 33287, and the
// largest glyph key is 0x1FFFF, just below BlankKey; blank keys in turn stay below DefaultBlank.
int CellWriter::KeyOf(Cell cell) const {
  const int look = LookIndex(cell);
  return blankGlyph_[cell.ch] ? BlankKey | blankLookId_[look] : glyphId_[cell.ch] << 9 | lookId_[look];
}

// The result is compared with a wanted key. Unknown and DefaultBlank equal no key that KeyOf
// makes, so with a reversed look, or on a colour terminal that does not erase in colour, EraseRun
// declines and blanks are written out.
int CellWriter::EraseKey(int look) const {
  if (looks_[look].reverse) return Unknown;
  if (palette_ == Palette::Mono) return BlankKey | blankLookId_[PlainLook];
  return codes_.erasesInColour ? BlankKey | blankLookId_[look] : DefaultBlank;
}

// A blank asks only for the right visible background, so it can go out in a pen whose foreground,
// bold or blink differ.
bool CellWriter::PenShows(Cell cell) const {
  const int look = LookIndex(cell);
  return blankGlyph_[cell.ch] ? penBlank_ == blankLookId_[look] : penLook_ == lookId_[look];
}

const ColourCode& CellWriter::ColourOf(int colour, bool background) {
  if (palette_ == Palette::TrueColour) return background ? vgaBackground_[colour] : vgaForeground_[colour];
  return background ? codes_.Background(colour) : codes_.Foreground(colour);
}

// Attributes and colours are taken away only by a reset, which drops everything, so whatever the
// new look needs is then sent again. Going from bold in colour 4 to plain colour 4 sends the reset
// and colour 4; the other way round sends bold alone.
std::string CellWriter::Transition(int look) {
  const CellLook& to = looks_[look];
  const CellLook* from = pen_ ? &*pen_ : nullptr;
  // An unknown pen forces the reset. The tests below check reset before they read from, which may
  // be null.
  bool reset = from == nullptr || (from->bold && !to.bold) || (from->blink && !to.blink) ||
               (from->reverse && !to.reverse) || (from->foreground >= 0 && to.foreground < 0) ||
               (from->background >= 0 && to.background < 0);
  bool bold = to.bold && (reset || !from->bold);
  bool blink = to.blink && (reset || !from->blink);
  bool reverse = to.reverse && (reset || !from->reverse);
  bool foreground = to.foreground >= 0 && (reset || from->foreground != to.foreground);
  bool background = to.background >= 0 && (reset || from->background != to.background);
  std::string out;
  if (codes_.sgrCombines) {
    std::string parameters;
    auto add = [&parameters](const std::string& p) {
      // An empty parameter between semicolons would be read as 0, which is a reset.
      if (p.empty()) return;
      if (!parameters.empty()) parameters += ';';
      parameters += p;
    };
    if (reset) add(codes_.resetParameter);
    if (bold) add(codes_.boldParameter);
    if (blink) add(codes_.blinkParameter);
    if (reverse) add(codes_.reverseParameter);
    // A colour whose sequence has another form follows on its own.
    std::string others;
    for (auto [wanted, code] : {std::pair{foreground, foreground ? &ColourOf(to.foreground, false) : nullptr},
                                {background, background ? &ColourOf(to.background, true) : nullptr}}) {
      if (!wanted) continue;
      if (code->combines) add(code->parameter);
      else others += code->sequence;
    }
    if (!parameters.empty()) out = "\x1b[" + parameters + "m";
    return out + others;
  }
  if (reset) out += codes_.sgr0;
  if (bold) out += codes_.bold;
  if (blink) out += codes_.blink;
  if (reverse) out += codes_.reverse;
  if (foreground) out += ColourOf(to.foreground, false).sequence;
  if (background) out += ColourOf(to.background, true).sequence;
  return out;
}

// Must price exactly what SetLook would append, since EraseRun chooses by this number.
int CellWriter::SgrCost(int look) {
  if (penLook_ == lookId_[look]) return 0;
  return static_cast<int>(Transition(look).size());
}

// Sets all four pen fields together; PenShows and the cost functions rely on the ids matching
// pen_.
void CellWriter::SetLook(int look, std::string& out) {
  if (penLook_ == lookId_[look]) return;
  out += Transition(look);
  pen_ = looks_[look];
  penIndex_ = look;
  penLook_ = lookId_[look];
  penBlank_ = blankLookId_[look];
}

// Along one row, the column known and no wrap pending.
int CellWriter::Horizontal(int row, int from, int to, std::string* out) {
  // Returns the cheapest price and, when out is given, also appends that move. Callers price with
  // a null out first and repeat the call with the same state to emit, so both calls choose alike.
  // When no way exists, NoWay comes back and nothing is appended.
  if (from == to) return 0;
  enum { Cuf, Cuf1, Rewrite, Cub, Cub1, CrThen, Hpa } way = Hpa;
  int best = codes_.hpa.Empty() ? NoWay : codes_.hpa.Length(to);
  auto consider = [&](int cost, decltype(way) candidate) {
    if (cost < best) {
      best = cost;
      way = candidate;
    }
  };
  const int n = to > from ? to - from : from - to;
  if (to > from) {
    if (!codes_.cuf.Empty()) consider(codes_.cuf.Length(n), Cuf);
    consider(Repeated(codes_.cuf1, n), Cuf1);
    // Writing the cells out again: only where they show what they should
    // and the pen draws them as they are.
    if (n <= 8) {
      // Two one-byte glyphs cost 2 where ESC[2C costs 4. A cell not yet brought up to date rules
      // this out, because its new glyph would be written before its turn and shown_ would not
      // record it.
      int cost = 0;
      for (int c = from; c < to && cost < NoWay; ++c) {
        int i = row * ScreenColumns + c;
        Cell cell = (*wanted_)[i];
        if (shown_[i] != wantedKey_[i] || !PenShows(cell)) cost = NoWay;
        else cost += static_cast<int>(glyphs_[cell.ch].size());
      }
      consider(cost, Rewrite);
    }
  } else {
    if (!codes_.cub.Empty()) consider(codes_.cub.Length(n), Cub);
    consider(Repeated(codes_.cub1, n), Cub1);
    // The inner call starts at column 0 and so goes forward or nowhere; the recursion is one level
    // deep.
    if (!codes_.cr.empty()) consider(Length(codes_.cr) + Horizontal(row, 0, to, nullptr), CrThen);
  }
  if (out != nullptr && best < NoWay) {
    switch (way) {
      case Cuf: *out += codes_.cuf(n); break;
      case Cuf1: AppendRepeated(*out, codes_.cuf1, n); break;
      case Rewrite:
        for (int c = from; c < to; ++c) *out += glyphs_[(*wanted_)[row * ScreenColumns + c].ch];
        break;
      case Cub: *out += codes_.cub(n); break;
      case Cub1: AppendRepeated(*out, codes_.cub1, n); break;
      case CrThen:
        *out += codes_.cr;
        Horizontal(row, 0, to, out);
        break;
      case Hpa: *out += codes_.hpa(to); break;
    }
  }
  return best;
}

// Up or down in the same column.
int CellWriter::Vertical(int from, int to, std::string* out) {
  // Same contract as Horizontal: a price, with the bytes added only when out is given. On a tie
  // the earlier candidate stays, in the order VPA, repeated steps, parameter form.
  if (from == to) return 0;
  enum { Step, Parameter, Vpa } way = Vpa;
  int best = codes_.vpa.Empty() ? NoWay : codes_.vpa.Length(to);
  const int n = to > from ? to - from : from - to;
  const std::string& step = to > from ? codes_.cud1 : codes_.cuu1;
  const ParameterString& form = to > from ? codes_.cud : codes_.cuu;
  if (Repeated(step, n) < best) {
    best = Repeated(step, n);
    way = Step;
  }
  if (!form.Empty() && form.Length(n) < best) {
    best = form.Length(n);
    way = Parameter;
  }
  if (out != nullptr && best < NoWay) {
    if (way == Step) AppendRepeated(*out, step, n);
    else if (way == Parameter) *out += form(n);
    else *out += codes_.vpa(to);
  }
  return best;
}

// Rows and columns count from 0. With an unknown cursor only CUP and home can be used. With a wrap
// pending, relative moves from the last column are left out, while CR still leads to a known
// column.
int CellWriter::MoveCost(const Cursor& from, int row, int col, std::string* out) {
  // Forward along the row nothing beats the best way along it: CUP is
  // longer than HPA, and CR first only adds cells to pass.
  if (from.known && !from.pending && from.row == row && col > from.col && !codes_.hpa.Empty())
    return Horizontal(row, from.col, col, out);
  enum { Cup, Home, Relative, CrThen } way = Cup;
  int best = codes_.cup.Empty() ? NoWay : codes_.cup.Length(row, col);
  auto consider = [&](int cost, decltype(way) candidate) {
    if (cost < best) {
      best = cost;
      way = candidate;
    }
  };
  if (row == 0 && col == 0) consider(Length(codes_.home), Home);
  if (from.known) {
    if (!from.pending) {
      // The vertical part is checked on its own so that an impossible one drops the whole
      // candidate.
      int vertical = Vertical(from.row, row, nullptr);
      if (vertical < NoWay) consider(vertical + Horizontal(row, from.col, col, nullptr), Relative);
    }
    if (!codes_.cr.empty()) {
      int vertical = Vertical(from.row, row, nullptr);
      if (vertical < NoWay) consider(Length(codes_.cr) + vertical + Horizontal(row, 0, col, nullptr), CrThen);
    }
  }
  if (out != nullptr) {
    switch (way) {
      case Cup: *out += codes_.cup(row, col); break;
      case Home: *out += codes_.home; break;
      // The row changes first, because Horizontal may rewrite cells and has to do so on the target
      // row.
      case Relative:
        Vertical(from.row, row, out);
        Horizontal(row, from.col, col, out);
        break;
      case CrThen:
        *out += codes_.cr;
        Vertical(from.row, row, out);
        Horizontal(row, 0, col, out);
        break;
    }
  }
  return best;
}

void CellWriter::MoveTo(int row, int col, std::string& out) {
  // A pending wrap does not count as being there, even in the same column: the next glyph would
  // land on the following row.
  if (cursor_.known && !cursor_.pending && cursor_.row == row && cursor_.col == col) return;
  MoveCost(cursor_, row, col, &out);
  cursor_ = Cursor{row, col, true, false};
}

// Searches on in reading order across row ends; -1 means everything from index on is up to date.
int CellWriter::NextChange(int index) const {
  for (int i = index; i < ScreenColumns * ScreenRows; ++i)
    if (shown_[i] != wantedKey_[i]) return i;
  return -1;
}

// Leaves pen, cells and cursor in a known state, or the cells marked Unknown where the terminal
// has no clear code. Needs wanted_ to be set, as the fill colour is chosen from the cells about to
// be shown.
void CellWriter::ClearAll(std::string& out) {
  if (cursorVisible_ != 0 && !codes_.civis.empty()) {
    out += codes_.civis;
    cursorVisible_ = 0;
  }
  out += codes_.sgr0;
  pen_ = CellLook{-1, -1, false, false, false};
  // -2 marks a known pen that is no attribute's look. It matches no look id, so the next SetLook
  // still sends a change, but pen_ is set and a reset may be saved.
  penIndex_ = -2;
  // The terminal's own look is an attribute's only on a monochrome screen.
  penLook_ = *pen_ == looks_[PlainLook] ? lookId_[PlainLook] : -2;
  penBlank_ = BlankVisible(*pen_) == blankLooks_[PlainLook] ? blankLookId_[PlainLook] : -2;
  int fill = palette_ == Palette::Mono ? BlankKey | blankLookId_[PlainLook] : DefaultBlank;
  // Where the terminal clears in colour, it clears in the colour most
  // blanks have; not on a larger terminal, whose rest stays as it is.
  if (palette_ != Palette::Mono && codes_.erasesInColour && columns_ == ScreenColumns && rows_ == ScreenRows) {
    // With 1500 blanks on one background and 500 on another, clearing in the first leaves 500
    // blanks to send. A blank look id is itself the index of the first look that shows that way,
    // so the winner can go straight to SetLook.
    std::array<int, LookCount> count{};
    for (Cell cell : *wanted_)
      if (blankGlyph_[cell.ch] && !looks_[LookIndex(cell)].reverse) ++count[blankLookId_[LookIndex(cell)]];
    int most = 0;
    for (int look = 1; look < LookCount; ++look)
      if (count[look] > count[most]) most = look;
    if (count[most] > 0) {
      SetLook(most, out);
      fill = BlankKey | blankLookId_[most];
    }
  }
  if (codes_.clear.empty()) {
    // Unknown equals no wanted key, so each cell counts as changed.
    fill = Unknown;
  } else {
    out += codes_.clear;
    cursor_ = Cursor{0, 0, true, false};
  }
  shown_.fill(fill);
  shownValid_ = true;
}

void CellWriter::WriteCell(int row, int col, std::string& out) {
  const int i = row * ScreenColumns + col;
  Cell cell = (*wanted_)[i];
  // A blank that already shows correctly keeps the pen as it is, which saves an SGR sequence.
  // Other cells go through SetLook, which appends nothing when the look is the same.
  if (!(blankGlyph_[cell.ch] && PenShows(cell))) SetLook(LookIndex(cell), out);
  out += glyphs_[cell.ch];
  shown_[i] = KeyOf(cell);
  // Follows where the terminal leaves its cursor. Short of the last column it steps right; at the
  // last column it stays, waits to wrap, or has already wrapped to the next row. Wrapping at once
  // on the bottom row scrolls, so the position is given up and the next move must be absolute.
  if (col + 1 < columns_) {
    cursor_.col = col + 1;
  } else if (!codes_.autoMargins) {
    cursor_.col = col;
  } else if (codes_.lazyWrap) {
    cursor_.pending = true;
  } else if (row + 1 < rows_) {
    cursor_ = Cursor{row + 1, 0, true, false};
  } else {
    cursor_.known = false;
  }
}

// At a changed blank: erases the run of blanks it starts when that is
// shorter than writing it out; true when it did.
bool CellWriter::EraseRun(int row, int col, std::string& out) {
  const int base = row * ScreenColumns;
  const Cell cell = (*wanted_)[base + col];
  const int key = KeyOf(cell);
  const int look = LookIndex(cell);
  // Erasing is allowed only where it leaves exactly the key this cell wants.
  if (!blankGlyph_[cell.ch] || EraseKey(look) != key) return false;
  if (codes_.el.empty() && codes_.ech.Empty()) return false;
  // end runs to the end of the equal blanks, last to the final one that is out of date. With
  // blanks wanted in columns 10 to 30 and 20 to 30 already right, n is 10.
  int end = col, last = col;
  while (end < ScreenColumns && wantedKey_[base + end] == key) {
    if (shown_[base + end] != key) last = end;
    ++end;
  }
  const int n = last - col + 1;
  // No erase is shorter than three blanks written out.
  if (n <= 3) return false;
  // An erase uses just the pen's background, so a pen that differs in foreground will do; in Mono
  // any known pen that is not reversed will.
  const bool penErases = pen_ && !pen_->reverse && (palette_ == Palette::Mono || penBlank_ == blankLookId_[look]);
  const int sgr = penErases ? 0 : SgrCost(look);
  const int writing = (PenShows(cell) ? 0 : SgrCost(look)) + n;
  enum { Write, El, Ech } way = Write;
  int best = writing;
  // EL would reach past column 80 on a wider terminal: only where it
  // leaves the terminal's own blank there anyway.
  bool elReachesOnlyUs = columns_ == ScreenColumns || palette_ == Palette::Mono;
  if (!codes_.el.empty() && end == ScreenColumns && elReachesOnlyUs && sgr + Length(codes_.el) < best) {
    best = sgr + Length(codes_.el);
    way = El;
  }
  if (!codes_.ech.Empty()) {
    // ECH leaves the cursor where it is; what follows is reached from there.
    int cost = sgr + codes_.ech.Length(n);
    int next = NextChange(base + col + n);
    if (next >= 0) {
      // Writing carries the cursor past the run, so ECH is also charged the difference in reaching
      // the next change. Take ten blanks from column 5, the next change at column 15 and no look
      // to set: ESC[10X costs 5 and ESC[10C another 5, no less than ten spaces, so they are
      // written.
      Cursor here{row, col, true, false};
      Cursor after{row, col + n, true, col + n >= columns_};
      // After writing up to the edge the cursor sits on the last column with the wrap pending, not
      // one beyond it.
      if (after.pending) after.col = columns_ - 1;
      cost += MoveCost(here, next / ScreenColumns, next % ScreenColumns, nullptr) -
              MoveCost(after, next / ScreenColumns, next % ScreenColumns, nullptr);
    }
    if (cost < best) {
      best = cost;
      way = Ech;
    }
  }
  if (way == Write) return false;
  if (!penErases) SetLook(look, out);
  int erasedEnd = way == El ? ScreenColumns : col + n;
  out += way == El ? codes_.el : codes_.ech(n);
  // cursor_ is left alone because neither EL nor ECH moves the cursor.
  for (int c = col; c < erasedEnd; ++c) shown_[base + c] = key;
  return true;
}

void CellWriter::Update(const Screen::CellArray& cells, int cursorCol, int cursorRow, bool cursorVisible,
                        std::string& out) {
  // Borrowed from the caller for this call only. The helpers below read it, so they must not run
  // outside Update.
  wanted_ = &cells;
  // All keys have to be ready before the walk, since EraseRun and NextChange look ahead of the
  // current cell.
  for (int i = 0; i < ScreenColumns * ScreenRows; ++i) wantedKey_[i] = KeyOf(cells[i]);
  if (!shownValid_) ClearAll(out);
  // A cursor that is to be hidden goes first, so it does not run along.
  if (!cursorVisible && cursorVisible_ != 0 && !codes_.civis.empty()) {
    out += codes_.civis;
    cursorVisible_ = 0;
  }
  const bool skipsCorner = codes_.autoMargins && !codes_.lazyWrap && columns_ == ScreenColumns && rows_ == ScreenRows;
  for (int row = 0; row < ScreenRows; ++row) {
    for (int col = 0; col < ScreenColumns;) {
      const int i = row * ScreenColumns + col;
      if (shown_[i] == wantedKey_[i]) {
        ++col;
        continue;
      }
      // The bottom-right cell of a terminal that wraps at once would scroll it.
      if (skipsCorner && i == ScreenColumns * ScreenRows - 1) {
        // Recorded as shown although no glyph is sent, so the cell is not taken for a change again
        // until its content differs.
        shown_[i] = wantedKey_[i];
        break;
      }
      MoveTo(row, col, out);
      // On success the cell at col now matches, so the skipping loop moves on by at least one
      // cell.
      if (EraseRun(row, col, out)) {
        while (col < ScreenColumns && shown_[row * ScreenColumns + col] == wantedKey_[row * ScreenColumns + col]) ++col;
        continue;
      }
      WriteCell(row, col, out);
      ++col;
    }
  }
  // Comes last because writing moves the cursor. The arguments count from 1 and the writer from 0;
  // a hidden cursor stays where the last write left it.
  if (cursorVisible) {
    MoveTo(cursorRow - 1, cursorCol - 1, out);
    if (cursorVisible_ != 1) {
      out += codes_.cnorm;
      cursorVisible_ = 1;
    }
  }
  wanted_ = nullptr;
}

void CellWriter::Leave(std::string& out) {
  out += codes_.sgr0;
  out += codes_.cnorm;
  out += codes_.cup(rows_ - 1, 0);
  // Whoever has the terminal next may change anything, so nothing remembered can be kept.
  Forget();
}

void CellWriter::Notice(const std::string& text, std::string& out) {
  out += codes_.sgr0;
  out += codes_.civis;
  out += codes_.clear;
  // A width of 0 would keep the loop's offset at 0 and put out an empty piece on each row.
  const int width = std::max(columns_, 1);
  // The text is cut by bytes: 100 bytes at width 40 give rows of 40, 40 and 20. What does not fit
  // in the rows is dropped.
  for (int row = 0; row < rows_ && static_cast<size_t>(row) * width < text.size(); ++row) {
    out += codes_.cup(row, 0);
    out += text.substr(static_cast<size_t>(row) * width, width);
  }
  Forget();
}

}  // namespace kit
