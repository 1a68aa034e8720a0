// What the terminal backend sends, played into a small emulator of an ANSI
// terminal (cursor, wrap, erase, SGR, as xterm, tmux, screen and the Linux
// console do them): after every update the emulator must show what the
// screen model holds, for each terminal type and palette.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "kit/Cp437.h"
#include "kit/Mouse.h"
#include "kit/Screen.h"
#include "kit/TerminalBackend.h"
#include "kit/TerminalLook.h"

namespace {

// A 24-bit colour of the emulated terminal: DirectColour | 0xRRGGBB.
constexpr int DirectColour = 0x1000000;

// The defaults are the state after SGR 0, so a reset is simply a new Pen.
struct Pen {
  int foreground = -1, background = -1;  // -1: the terminal's own; an index or a direct colour
  bool bold = false, blink = false, reverse = false;
  bool operator==(const Pen&) const = default;
};

// The glyph is one whole UTF-8 sequence, so that ExpectShows can compare it as a string.
struct EmuCell {
  std::string glyph = " ";
  Pen pen;
};

// Enough of a VT100-family terminal for what Kestrel sends.
class Emulator {
 public:
  // With bce an erase fills cells with the current background; without it, with the terminal's
  // own.
  Emulator(int columns, int rows, bool bce) : columns_(columns), rows_(rows), bce_(bce), cells_(columns * rows) {}

  // Cursor, pen and pending wrap carry over from one call to the next, but a half-read sequence
  // does not. Each call therefore needs whole escape sequences and whole UTF-8 characters, as the
  // bytes of a complete Present give.
  void Feed(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size();) {
      unsigned char c = static_cast<unsigned char>(bytes[i]);
      if (c == 0x1b) {
        i = Escape(bytes, i + 1);
      } else if (c == '\r') {
        col_ = 0, pending_ = false, ++i;
      } else if (c == '\n') {
        // A line feed keeps the column; only a carriage return goes back to the first one.
        if (row_ < rows_ - 1) ++row_;
        pending_ = false, ++i;
      } else if (c == '\b') {
        if (pending_) pending_ = false;
        else if (col_ > 0) --col_;
        ++i;
      } else if (c == 0x0f || c == 0x0e || c == 0x07) {
        // Character set shifts and the bell change neither cells nor cursor here.
        ++i;
      } else if (c < 0x20) {
        // Model bytes below 0x20 have to arrive as the UTF-8 form of their CP437 glyph, so a raw
        // control byte not handled above is a failure.
        ADD_FAILURE() << "control byte " << int(c);
        ++i;
      } else {
        // The lead byte gives the length: 0xE2 starts three bytes, so "\xe2\x95\x94" fills one
        // cell. Each sequence takes exactly one column.
        size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        Put(bytes.substr(i, length));
        i += length;
      }
    }
  }

  // Counts from 0, unlike the Screen, which counts from 1.
  const EmuCell& At(int col, int row) const { return cells_[row * columns_ + col]; }
  int Row() const { return row_; }
  int Col() const { return col_; }

 private:
  // Wrapping is delayed: a glyph in the last column leaves the cursor there and sets pending_, and
  // only the next glyph moves to the following row. So the bottom right cell can be filled without
  // scrolling, while one more glyph after it is a failure.
  void Put(const std::string& glyph) {
    if (pending_) {
      col_ = 0, pending_ = false;
      if (row_ < rows_ - 1) ++row_;
      else ADD_FAILURE() << "the terminal would scroll";
    }
    cells_[row_ * columns_ + col_] = EmuCell{glyph, pen_};
    if (col_ == columns_ - 1) pending_ = true;
    else ++col_;
  }

  // Takes the cells from `from` up to but not including `to`, clipped at the right edge, and
  // leaves the cursor alone. Erased cells never keep bold, blink or reverse, so a reversed blank
  // cannot be made by erasing.
  void Erase(int from, int to) {  // cells of the cursor row
    Pen erased;
    if (bce_) erased.background = pen_.reverse ? -1 : pen_.background;
    for (int c = from; c < to && c < columns_; ++c) cells_[row_ * columns_ + c] = EmuCell{" ", erased};
  }

  // Expects i just after the escape byte and returns the index of the first byte it has not used,
  // where Feed goes on.
  size_t Escape(const std::string& b, size_t i) {
    if (i >= b.size()) return i;
    char kind = b[i];
    // Choosing a character set takes one more byte, which is skipped along with the bracket.
    if (kind == '(' || kind == ')') return i + 2;
    if (kind == 'M') {  // reverse index
      if (row_ > 0) --row_;
      pending_ = false;
      return i + 1;
    }
    if (kind != '[') {
      ADD_FAILURE() << "escape " << kind;
      return i + 1;
    }
    ++i;
    bool privateMode = i < b.size() && (b[i] == '?' || b[i] == '>' || b[i] == '=');
    if (privateMode) ++i;
    std::vector<int> p;
    // -1 stands for a parameter left out, so that arg can tell it from a written 0. "\x1b[;5H"
    // gives {-1, 5}, which is row 1, column 5 and ends as row_ 0, col_ 4.
    int value = -1;
    while (i < b.size() && ((b[i] >= '0' && b[i] <= '9') || b[i] == ';')) {
      if (b[i] == ';') {
        p.push_back(value);
        value = -1;
      } else {
        value = (value < 0 ? 0 : value * 10) + (b[i] - '0');
      }
      ++i;
    }
    // The last parameter has no semicolon after it, so it is added here. The list is thus never
    // empty, and a bare "\x1b[m" reaches Sgr as {-1}, which it reads as a reset.
    p.push_back(value);
    char final = i < b.size() ? b[i] : '\0';
    auto arg = [&p](size_t n, int fallback) { return n < p.size() && p[n] >= 0 ? p[n] : fallback; };
    // Private modes leave the cursor, the pen and a pending wrap as they are.
    if (privateMode) return i + 1;  // modes: cursor, mouse, alternate screen
    switch (final) {
      case 'H': row_ = arg(0, 1) - 1, col_ = arg(1, 1) - 1; break;
      case 'G': col_ = arg(0, 1) - 1; break;
      case 'd': row_ = arg(0, 1) - 1; break;
      case 'A': row_ = std::max(0, row_ - arg(0, 1)); break;
      case 'B': row_ = std::min(rows_ - 1, row_ + arg(0, 1)); break;
      case 'C': col_ = std::min(columns_ - 1, col_ + arg(0, 1)); break;
      case 'D': col_ = std::max(0, (pending_ ? columns_ - 1 : col_) - arg(0, 1)); break;
      // Erasing starts at the cursor and does not move it, so the sender has to step over the
      // blanks itself before it writes on.
      case 'X': Erase(col_, col_ + arg(0, 1)); break;
      case 'K': Erase(col_, columns_); break;
      case 'J': {
        int saveRow = row_;
        // Erase works on the cursor's row, so row_ walks down the screen and is put back
        // afterwards.
        for (row_ = 0; row_ < rows_; ++row_) Erase(0, columns_);
        row_ = saveRow;
        break;
      }
      case 'm': Sgr(p); break;
      // Setting the region also homes the cursor, so a sender that reckons with the old position
      // would write in the wrong place.
      case 'r': row_ = col_ = 0; break;  // scrolling region, whole screen
      case 'h':
      case 'l':
      case 't': break;  // modes, window operations
      default: ADD_FAILURE() << "CSI " << final << " in " << ::testing::PrintToString(b.substr(i > 40 ? i - 40 : 0, 60));
    }
    pending_ = false;
    return i + 1;
  }

  // Applies the parameters from left to right to the pen kept from earlier sequences. In
  // "0;5;97;44" the 0 must come first, or it would wipe out the blink and the colours.
  void Sgr(const std::vector<int>& p) {
    for (size_t n = 0; n < p.size(); ++n) {
      int v = p[n] < 0 ? 0 : p[n];
      if (v == 0) pen_ = Pen{};
      else if (v == 1) pen_.bold = true;
      else if (v == 5) pen_.blink = true;
      else if (v == 7) pen_.reverse = true;
      else if (v >= 30 && v <= 37) pen_.foreground = v - 30;
      else if (v >= 40 && v <= 47) pen_.background = v - 40;
      else if (v >= 90 && v <= 97) pen_.foreground = v - 90 + 8;
      else if (v >= 100 && v <= 107) pen_.background = v - 100 + 8;
      else if (v == 39) pen_.foreground = -1;
      else if (v == 49) pen_.background = -1;
      else if ((v == 38 || v == 48) && n + 4 < p.size() && p[n + 1] == 2) {
        // A direct colour takes five parameters: 38 or 48, 2, then red, green and blue.
        // 48;2;0;170;0 becomes 0x100AA00. The DirectColour bit keeps direct black, 0x1000000,
        // apart from colour index 0.
        for (size_t k = n + 2; k <= n + 4; ++k)
          if (p[k] < 0 || p[k] > 255) ADD_FAILURE() << "colour part " << p[k];
        (v == 38 ? pen_.foreground : pen_.background) = DirectColour | p[n + 2] << 16 | p[n + 3] << 8 | p[n + 4];
        // Skips the four parameters just used, so that a red part of 5, say, is not taken for
        // blink.
        n += 4;
      } else if (v == 10) {
      } else ADD_FAILURE() << "SGR " << v;
    }
  }

  int columns_, rows_;
  bool bce_;
  std::vector<EmuCell> cells_;
  int row_ = 0, col_ = 0;
  bool pending_ = false;
  Pen pen_;
};

// Only term, mono and colorTerm reach the backend. The bce flag sets up the emulator and has to
// match the real terminal type, while palette is the expected choice, against which the cells are
// checked.
struct TermCase {
  const char* term;
  bool bce;
  kit::Palette palette;
  bool mono;
  const char* colorTerm = nullptr;  // COLORTERM
};

const TermCase Terms[] = {
    {"xterm-256color", true, kit::Palette::Sixteen, false},
    {"tmux-256color", false, kit::Palette::Sixteen, false},
    {"screen", false, kit::Palette::Eight, false},
    {"linux", true, kit::Palette::Eight, false},
    {"xterm", true, kit::Palette::Eight, false},
    {"xterm-256color", true, kit::Palette::Mono, true},
    {"vt100", false, kit::Palette::Mono, false},  // no colours, no HPA or ECH, padding
    {"xterm-256color", true, kit::Palette::TrueColour, false, "truecolor"},
    {"tmux-256color", false, kit::Palette::TrueColour, false, "24bit"},
};

// A backend on a given terminal type writing into a file, and the bytes of each Present.
struct FileTerminal {
  FILE* file = std::tmpfile();
  // Reading from /dev/null gives end of file at once, so no input disturbs the output.
  int input = open("/dev/null", O_RDONLY);
  std::unique_ptr<kit::TerminalBackend> backend;
  long offset = 0;

  FileTerminal(const TermCase& t, int columns, int rows) {
    // The environment has to be ready before the backend is built below. COLORTERM is set or
    // removed each time, since a value from an earlier case or from the user's shell would change
    // the palette.
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("NO_COLOR");
    if (t.colorTerm) setenv("COLORTERM", t.colorTerm, 1);
    else unsetenv("COLORTERM");
    backend = std::make_unique<kit::TerminalBackend>(file, input, t.term, kit::TerminalOptions{t.mono, true},
                                                     columns, rows);
  }
  ~FileTerminal() {
    // The backend was given both the file and the input, so it goes first, while they are still
    // open.
    backend.reset();
    std::fclose(file);
    close(input);
  }
  // Returns what was written since the last call. If offset is 500 and the file has grown to 620
  // bytes, it returns the last 120 and moves offset to 620.
  std::string NewBytes() {
    // The size and the read below go past stdio to the descriptor, so buffered bytes must be
    // written out first.
    std::fflush(file);
    struct stat st {};
    fstat(fileno(file), &st);
    std::string bytes(static_cast<size_t>(st.st_size - offset), '\0');
    // pread leaves the file position alone, so the backend's next output still goes to the end of
    // the file.
    pread(fileno(file), bytes.data(), bytes.size(), offset);
    offset = st.st_size;
    return bytes;
  }
};

// What a cell of the model must look like on the emulated terminal.
void ExpectShows(const Emulator& emu, const kit::Screen& screen, const TermCase& t, const std::string& when) {
  for (int row = 1; row <= kit::ScreenRows; ++row) {
    for (int col = 1; col <= kit::ScreenColumns; ++col) {
      kit::Cell cell = screen.Get(col, row);
      kit::CellLook look = kit::LookOf(cell.attr, t.palette, cell.iceColours);
      if (t.palette == kit::Palette::TrueColour) {
        // LookOf gives ANSI numbers but VgaColour wants PC ones. The swap of red and blue is its
        // own inverse, so PcToAnsiColour also leads back: ANSI 4 becomes PC 1, which is 0;0;170.
        look.foreground = DirectColour | static_cast<int>(kit::VgaColour(kit::PcToAnsiColour(look.foreground)));
        look.background = DirectColour | static_cast<int>(kit::VgaColour(kit::PcToAnsiColour(look.background)));
      }
      std::string glyph;
      kit::AppendUtf8(glyph, kit::Cp437ToUnicode(cell.ch));
      const EmuCell& shown = emu.At(col - 1, row - 1);
      bool same = shown.glyph == glyph && shown.pen.background == look.background &&
                  shown.pen.reverse == look.reverse;
      // A blank shows only its background, unless reversed.
      if (glyph != " " || look.reverse)
        same = same && shown.pen.foreground == look.foreground && shown.pen.bold == look.bold &&
               shown.pen.blink == look.blink;
      if (!same) {
        ADD_FAILURE() << t.term << (t.mono ? " mono" : "") << ", " << when << ": cell " << col << "," << row
                      << " shows '" << shown.glyph << "' fg " << shown.pen.foreground << " bg "
                      << shown.pen.background << ", wanted '" << glyph << "' fg " << look.foreground << " bg "
                      << look.background;
        // One wrong move of the cursor can spoil hundreds of cells, so only the first difference
        // is reported.
        return;
      }
    }
  }
}

// Screens that change the way Kestrel's do: windows of text and blanks in
// a few attributes, bars, runs of frame glyphs, the odd blink, art in iCE
// colours and glyphs of the control range.
void Scribble(kit::Screen& screen, std::mt19937& random) {
  static const uint8_t attrs[] = {0x07, 0x1F, 0x1E, 0x1B, 0x5E, 0x70, 0x0F, 0x08, 0x2F, 0xCE, 0x4F, 0x00, 0x17};
  auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  int shapes = pick(1, 6);
  for (int s = 0; s < shapes; ++s) {
    int row = pick(1, kit::ScreenRows), col = pick(1, kit::ScreenColumns);
    // Often runs past column 80, which also tries the clipping at the right edge.
    int length = pick(1, 90);
    uint8_t attr = attrs[pick(0, std::size(attrs) - 1)];
    switch (pick(0, 5)) {
      case 0: screen.Fill(col, row, length, ' ', attr); break;
      // The range 0xB0 to 0xDF holds the shades, frame glyphs and blocks of CP437.
      case 1: screen.Fill(col, row, length, static_cast<uint8_t>(pick(0xB0, 0xDF)), attr); break;
      case 2: {
        std::string text;
        for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(pick(0, 255)));
        screen.FastWrite(col, row, text, attr);
        break;
      }
      case 3: screen.Put(col, row, kit::Cell{static_cast<uint8_t>(pick(0, 255)), attr}); break;
      case 4:
        // The height limit is drawn again on each pass and the length for each row, so the block
        // gets a ragged edge; ScreenRows + 1 keeps r on the screen.
        for (int r = row; r < std::min(row + pick(1, 8), kit::ScreenRows + 1); ++r)
          screen.Fill(col, r, pick(1, 30), pick(0, 1) ? ' ' : 'x', attr);
        break;
      // With iCE colours on, bit 7 brightens the background: 0x1E becomes 0x9E, yellow on bright
      // blue.
      case 5: screen.Fill(col, row, length, kit::PenCell(pick(0, 1) ? ' ' : 0xDB, attr | 0x80, true)); break;
    }
  }
  screen.SetCursorShape(pick(0, 2) == 0 ? kit::CursorShape::Normal : kit::CursorShape::Hidden);
  screen.SetCursorPosition(pick(1, kit::ScreenColumns), pick(1, kit::ScreenRows));
}

TEST(TerminalOutput, EveryUpdateLeavesTheTerminalShowingTheModel) {
  // At 80x25 the model fills the terminal, so its last column and last cell meet the delayed wrap.
  // At 100x30 there is room beyond it, and erasing or wrapping works out differently.
  const std::pair<int, int> sizes[] = {{80, 25}, {100, 30}};
  for (const TermCase& t : Terms) {
    for (auto [columns, rows] : sizes) {
      SCOPED_TRACE(std::string(t.term) + " " + std::to_string(columns) + "x" + std::to_string(rows));
      FileTerminal terminal(t, columns, rows);
      Emulator emu(columns, rows, t.bce);
      // The start sequences have to be played first, or the emulator's pen and cursor would differ
      // from what the backend assumes at the first Present.
      emu.Feed(terminal.NewBytes());
      // The fixed seed gives each terminal and size the same series of screens, so a failing step
      // can be repeated.
      std::mt19937 random(17);
      kit::Screen screen;
      kit::Mouse mouse;
      // The screen is kept between steps, so each Present is an update of the last one. HasFailure
      // covers the whole test: after the first failure the remaining terminals run no steps
      // either.
      for (int step = 0; step < 300 && !HasFailure(); ++step) {
        Scribble(screen, random);
        // True at steps 50, 147 and 244, which mixes full repaints in among the updates.
        if (step % 97 == 50) terminal.backend->RedrawAll();
        terminal.backend->Present(screen, mouse);
        emu.Feed(terminal.NewBytes());
        ExpectShows(emu, screen, t, "step " + std::to_string(step));
        // The place of a hidden cursor does not show, so the backend may leave it anywhere.
        if (screen.GetCursorShape() == kit::CursorShape::Normal) {
          EXPECT_EQ(emu.Col(), screen.CursorColumn() - 1);
          EXPECT_EQ(emu.Row(), screen.CursorRow() - 1);
        }
      }
    }
  }
}

// The SGR sequences among the bytes, in order.
std::vector<std::string> SgrSequences(const std::string& bytes) {
  std::vector<std::string> found;
  for (size_t at = bytes.find("\x1b["); at != std::string::npos; at = bytes.find("\x1b[", at + 1)) {
    // Finds the first byte after the digits and semicolons. Only an 'm' there makes it an SGR:
    // "\x1b[5C" ends in 'C', and "\x1b[?25l" stops at the '?', so both are passed over.
    size_t end = bytes.find_first_not_of("0123456789;", at + 2);
    if (end != std::string::npos && bytes[end] == 'm') found.push_back(bytes.substr(at, end - at + 1));
  }
  return found;
}

TEST(TerminalOutput, COLORTERMAnnouncesTrueColourWhereTheTerminalHasColours) {
  struct Case {
    const char* colorTerm;
    bool mono;
    kit::Palette palette;
  };
  const Case cases[] = {
      {"truecolor", false, kit::Palette::TrueColour}, {"24bit", false, kit::Palette::TrueColour},
      {nullptr, false, kit::Palette::Sixteen},        {"yes", false, kit::Palette::Sixteen},
      {"truecolor", true, kit::Palette::Mono},
  };
  for (const Case& c : cases) {
    FileTerminal terminal(TermCase{"xterm-256color", true, c.palette, c.mono, c.colorTerm}, 80, 25);
    EXPECT_EQ(terminal.backend->GetPalette(), c.palette) << (c.colorTerm ? c.colorTerm : "unset") << " mono " << c.mono;
  }
  // xterm alone gives eight colours, as in Terms, and COLORTERM raises that to true colour. On
  // vt100, which has no colours, it changes nothing.
  FileTerminal eight(TermCase{"xterm", true, kit::Palette::Eight, false, "truecolor"}, 80, 25);
  EXPECT_EQ(eight.backend->GetPalette(), kit::Palette::TrueColour);
  FileTerminal none(TermCase{"vt100", false, kit::Palette::Mono, false, "truecolor"}, 80, 25);
  EXPECT_EQ(none.backend->GetPalette(), kit::Palette::Mono);
  // The environment belongs to the whole process, so the variable is removed for the tests that
  // follow.
  unsetenv("COLORTERM");
}

// Each PC colour, as a foreground and (iCE colours for the bright ones) as
// a background, goes out as its VGA value: one SGR with only what changed.
TEST(TerminalOutput, TrueColourSendsTheVgaValuesInOneSgrPerChange) {
  const char* const vga[16] = {"0;0;0",     "0;0;170",    "0;170;0",    "0;170;170",
                               "170;0;0",   "170;0;170",  "170;85;0",   "170;170;170",
                               "85;85;85",  "85;85;255",  "85;255;85",  "85;255;255",
                               "255;85;85", "255;85;255", "255;255;85", "255;255;255"};
  for (const char* term : {"xterm-256color", "tmux-256color"}) {
    SCOPED_TRACE(term);
    FileTerminal terminal(TermCase{term, false, kit::Palette::TrueColour, false, "truecolor"}, 80, 25);
    kit::Screen screen;
    screen.SetCursorShape(kit::CursorShape::Hidden);
    kit::Mouse mouse;
    // The first Present paints the whole screen. Its bytes are read and dropped, so that sgrAfter
    // sees only what a single changed cell causes.
    terminal.backend->Present(screen, mouse);
    terminal.NewBytes();
    // Changes the same cell each time, and the backend remembers the colours it last sent. The
    // result thus depends on the call before, and the calls below must keep their order.
    auto sgrAfter = [&](kit::Cell cell) {
      screen.Put(1, 1, cell);
      terminal.backend->Present(screen, mouse);
      return SgrSequences(terminal.NewBytes());
    };
    // Starts from white, so that black, the first colour of the loop, is a change too; the
    // background stays black throughout.
    sgrAfter(kit::Cell{'X', 0x0F});  // each colour comes after another
    for (int pc = 0; pc < 16; ++pc)
      EXPECT_EQ(sgrAfter(kit::Cell{'X', kit::MakeAttr(pc, 0)}),
                std::vector<std::string>{"\x1b[38;2;" + std::string(vga[pc]) + "m"})
          << "foreground " << pc;
    // White on white, so that the loop below starts with a change of background and the foreground
    // is never sent again.
    sgrAfter(kit::PenCell('X', 0xFF, true));
    for (int pc = 0; pc < 16; ++pc) {
      // MakeAttr gets the low three bits and bit 7 carries the bright one: PC 9 gives 0x1F | 0x80
      // = 0x9F.
      uint8_t attr = static_cast<uint8_t>(kit::MakeAttr(15, pc & 7) | (pc & 8 ? 0x80 : 0));
      EXPECT_EQ(sgrAfter(kit::PenCell('X', attr, true)), std::vector<std::string>{"\x1b[48;2;" + std::string(vga[pc]) + "m"})
          << "background " << pc;
    }
    // Each entry builds on the one before. From 0x2E to 0x9E the yellow stays, so only blink and
    // background go out. Turning blink off takes SGR 0, which also clears the colours, so both are
    // sent again.
    const std::pair<kit::Cell, std::string> changes[] = {
        {kit::Cell{'X', 0x2E}, "\x1b[38;2;255;255;85;48;2;0;170;0m"},          // both colours at once
        {kit::Cell{'X', 0x9E}, "\x1b[5;48;2;0;0;170m"},                        // blink on: nothing reset
        {kit::PenCell('X', 0x9E, true), "\x1b[0;38;2;255;255;85;48;2;85;85;255m"},  // blink off: a reset
        {kit::Cell{'X', 0x1E}, "\x1b[48;2;0;0;170m"},
    };
    for (const auto& [cell, sgr] : changes)
      EXPECT_EQ(sgrAfter(cell), std::vector<std::string>{sgr}) << "attr " << int(cell.attr) << " ice " << cell.iceColours;
  }
}

}  // namespace
