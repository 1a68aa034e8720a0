/*
 * Feeds raw terminal input to kit::KeyDecoder and checks the keys and mouse reports that come out.
 * Time is a number the tests hand in: Feed takes bytes with their arrival time, Tick settles what
 * has waited too long, and Take hands over the finished events, so the delay after an Escape is
 * tested without sleeping. Most tests compare events as text made by Describe, which keeps
 * failures readable. The later tests cover the terminal's own sequences from terminfo, the delay
 * read from a setting, and the reports applied to kit::Mouse.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kit/KeyDecoder.h"
#include "kit/Mouse.h"

namespace {

using kit::InputEvent;
using kit::MouseButton;
using kit::MouseReport;
using Events = std::vector<InputEvent>;
using Kind = MouseReport::Kind;

InputEvent K(uint8_t ch) { return kit::Char(ch); }
InputEvent X(uint8_t scan) { return kit::Ext(scan); }
// The button matters for presses and releases alone; Describe leaves it out for moves and the
// wheel, so those cases can keep the default.
InputEvent M(Kind kind, int col, int row, MouseButton b = MouseButton::Left) {
  return MouseReport{kind, b, col, row};
}

// Gives one word per event, parted by spaces: an extended key with scan 72 is "ext72", Escape is
// "ch27", a left press at column 10, row 5 is "pressL@10,5". No events give an empty string.
std::string Describe(const Events& events) {
  std::string out;
  for (const InputEvent& e : events) {
    if (!out.empty()) out += ' ';
    if (const auto* k = std::get_if<kit::Key>(&e)) {
      out += k->Extended() ? "ext" + std::to_string(k->scan) : "ch" + std::to_string(k->ch);
    } else if (const auto* m = std::get_if<MouseReport>(&e)) {
      // Both tables are indexed by the enumerator's number, so their order must follow that of
      // Kind and of MouseButton.
      const char* kinds[] = {"move", "press", "release", "wheel-up", "wheel-down"};
      const char* buttons[] = {"L", "R", "M"};
      const bool noButton = m->kind == Kind::Move || m->kind == Kind::WheelUp || m->kind == Kind::WheelDown;
      out += std::string(kinds[static_cast<int>(m->kind)]) +
             (noButton ? "" : buttons[static_cast<int>(m->button)]) + "@" +
             std::to_string(m->col) + "," + std::to_string(m->row);
    } else {
      out += "resize";
    }
  }
  return out;
}

// Makes input printable for failure messages: Escape becomes \e, other bytes outside printable
// ASCII become hex, so the two bytes of an e-acute read \xC3\xA9.
std::string Escaped(const std::string& bytes) {
  std::string out;
  // The loop variable is unsigned so that bytes from 0x80 up compare as large values and print as
  // two hex digits, not as negative numbers.
  for (unsigned char c : bytes) {
    if (c == 0x1B) out += "\\e";
    else if (c < 0x20 || c >= 0x7F) { char buf[8]; snprintf(buf, sizeof buf, "\\x%02X", c); out += buf; }
    else out += static_cast<char>(c);
  }
  return out;
}

// Everything the bytes give once the delay has passed; whole, or one byte
// per read 1 ms apart.
Events DecodeAll(const std::string& bytes, bool byteByByte) {
  kit::KeyDecoder decoder;
  int64_t now = 1000;
  if (byteByByte) {
    // The view points at the loop's own variable, so it is good only during this call of Feed.
    for (char c : bytes) decoder.Feed(std::string_view(&c, 1), now++);
  } else {
    decoder.Feed(bytes, now);
  }
  // A trailing Escape is held until its delay is over. Fed whole at 1000 it falls due at 1030, and
  // this Tick at 2000 releases it as a key.
  decoder.Tick(now + 1000);
  return decoder.Take();
}

struct Case {
  const char* from;  // who sends it
  // A std::string and not a C string, since one case holds a NUL byte, which must give no key and
  // must not end the input.
  std::string bytes;
  Events expected;
};

// In an X10 report the code, column and row are one byte each, 32 above their value: X10(0, 10, 5)
// ends in the bytes 32, 42 and 37. Column 200 becomes 232, which still fits a byte.
std::string X10(int code, int col, int row) {
  return std::string("\x1b[M") + static_cast<char>(code + 32) + static_cast<char>(col + 32) +
         static_cast<char>(row + 32);
}

// Literals such as "\x1b" "1" are split because a hex escape would swallow a following hex digit.
// In the mouse cases, moves with nothing between them shrink to the last one: in the burst, moves
// to columns 1, 2 and 3 give one move at 3, then the press, then one move at 5,2. Modifier bits
// are ignored: wheel code 81 is 65 for down plus 16 for Ctrl.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // Cursor block, normal and application modes.
      {"xterm", "\x1b[A", {X(72)}}, {"xterm", "\x1b[B", {X(80)}},
      {"xterm", "\x1b[D", {X(75)}}, {"xterm", "\x1b[C", {X(77)}},
      {"xterm app", "\x1bOA", {X(72)}}, {"tmux", "\x1bOB", {X(80)}},
      {"tmux", "\x1bOD", {X(75)}}, {"tmux", "\x1bOC", {X(77)}},
      {"xterm", "\x1b[H", {X(71)}}, {"xterm", "\x1b[F", {X(79)}},
      {"xterm app", "\x1bOH", {X(71)}}, {"xterm app", "\x1bOF", {X(79)}},
      {"tmux/linux", "\x1b[1~", {X(71)}}, {"tmux/linux", "\x1b[4~", {X(79)}},
      {"rxvt", "\x1b[7~", {X(71)}}, {"rxvt", "\x1b[8~", {X(79)}},
      {"xterm", "\x1b[5~", {X(73)}}, {"xterm", "\x1b[6~", {X(81)}},
      {"xterm", "\x1b[2~", {X(82)}}, {"xterm", "\x1b[3~", {X(83)}},
      // F1-F10.
      {"xterm", "\x1bOP", {X(59)}}, {"xterm", "\x1bOQ", {X(60)}},
      {"xterm", "\x1bOR", {X(61)}}, {"xterm", "\x1bOS", {X(62)}},
      {"rxvt", "\x1b[11~", {X(59)}}, {"rxvt", "\x1b[14~", {X(62)}},
      {"xterm", "\x1b[15~", {X(63)}}, {"xterm", "\x1b[17~", {X(64)}},
      {"xterm", "\x1b[18~", {X(65)}}, {"xterm", "\x1b[19~", {X(66)}},
      {"xterm", "\x1b[20~", {X(67)}}, {"xterm", "\x1b[21~", {X(68)}},
      {"linux", "\x1b[[A", {X(59)}}, {"linux", "\x1b[[B", {X(60)}},
      {"linux", "\x1b[[C", {X(61)}}, {"linux", "\x1b[[D", {X(62)}},
      {"linux", "\x1b[[E", {X(63)}},
      // Alt+F1-F10.
      {"xterm", "\x1b[1;3P", {X(104)}}, {"xterm", "\x1b[1;3Q", {X(105)}},
      {"xterm", "\x1b[1;3R", {X(106)}}, {"xterm", "\x1b[1;3S", {X(107)}},
      {"xterm", "\x1b[15;3~", {X(108)}}, {"xterm", "\x1b[17;3~", {X(109)}},
      {"xterm", "\x1b[18;3~", {X(110)}}, {"xterm", "\x1b[19;3~", {X(111)}},
      {"xterm", "\x1b[20;3~", {X(112)}}, {"tmux", "\x1b[21;3~", {X(113)}},
      {"rxvt", "\x1b\x1b[11~", {X(104)}}, {"meta", "\x1b\x1bOP", {X(104)}},
      // Ctrl block.
      {"xterm", "\x1b[1;5D", {X(115)}}, {"xterm", "\x1b[1;5C", {X(116)}},
      {"xterm", "\x1b[1;5F", {X(117)}}, {"xterm", "\x1b[6;5~", {X(118)}},
      {"xterm", "\x1b[1;5H", {X(119)}}, {"xterm", "\x1b[5;5~", {X(132)}},
      {"tmux", "\x1b[4;5~", {X(117)}}, {"tmux", "\x1b[1;5~", {X(119)}},
      {"rxvt", "\x1bOd", {X(115)}}, {"rxvt", "\x1bOc", {X(116)}},
      {"rxvt", "\x1b[8^", {X(117)}}, {"rxvt", "\x1b[6^", {X(118)}},
      {"rxvt", "\x1b[7^", {X(119)}}, {"rxvt", "\x1b[5^", {X(132)}},
      {"xterm ctrl+shift", "\x1b[1;6D", {X(115)}}, {"xterm shift", "\x1b[1;2A", {X(72)}},
      {"all", "\x1b[Z", {X(15)}},
      // Control characters.
      {"all", "\r", {K(13)}}, {"all", "\n", {K(13)}}, {"all", "\t", {K(9)}},
      {"all", "\x7f", {K(8)}}, {"all", "\b", {K(8)}}, {"all", "\x1b", {K(27)}},
      {"all", "\x01", {K(1)}}, {"all", "\x03", {K(3)}}, {"all", "\x11", {K(17)}},
      {"all", "\x13", {K(19)}}, {"all", "\x1a", {K(26)}}, {"all", std::string("\0x", 2), {K('x')}},
      {"all", "aZ~", {K('a'), K('Z'), K('~')}},
      // Alt with other keys: the Escape stays a key of its own.
      {"all", "\x1b\x1b", {K(27), K(27)}}, {"all", "\x1b" "1", {K(27), K('1')}},
      {"all", "\x1b\r", {K(27), K(13)}}, {"all", "\x1b\x1bx", {K(27), X(45)}},
      // UTF-8 typed characters into code page 437; others dropped.
      {"utf-8", "\xc3\xa9", {K(0x82)}}, {"utf-8", "\xc3\xbc", {K(0x81)}},
      {"utf-8", "\xe2\x95\x90", {K(0xCD)}}, {"utf-8", "\xe2\x82\xac" "a", {K('a')}},
      {"utf-8", "\xf0\x9f\x98\x80" "b", {K('b')}}, {"bad utf-8", "\xa9" "c", {K('c')}},
      {"bad utf-8", "\xc3" "d", {K('d')}},
      // Sequences of no known key are dropped whole, not typed.
      {"xterm focus", "\x1b[I" "e", {K('e')}}, {"unknown", "\x1b[99;9z" "f", {K('f')}},
      // Mouse, SGR and X10.
      {"sgr", "\x1b[<0;10;5M", {M(Kind::Press, 10, 5)}},
      {"sgr", "\x1b[<0;10;5m", {M(Kind::Release, 10, 5)}},
      {"sgr", "\x1b[<2;80;25M", {M(Kind::Press, 80, 25, MouseButton::Right)}},
      {"sgr", "\x1b[<1;3;4M", {M(Kind::Press, 3, 4, MouseButton::Middle)}},
      {"sgr", "\x1b[<35;20;7M", {M(Kind::Move, 20, 7)}},
      {"sgr", "\x1b[<32;20;7M", {M(Kind::Move, 20, 7)}},
      {"sgr clamp", "\x1b[<35;200;90M", {M(Kind::Move, 80, 25)}},
      {"sgr clamp", "\x1b[<35;0;0M", {M(Kind::Move, 1, 1)}},
      {"sgr wheel", "\x1b[<64;5;5M\x1b[<65;6;7M", {M(Kind::WheelUp, 5, 5), M(Kind::WheelDown, 6, 7)}},
      {"sgr wheel sideways", "\x1b[<66;5;5M\x1b[<67;5;5M", {}},
      {"sgr wheel with ctrl", "\x1b[<81;5;5M", {M(Kind::WheelDown, 5, 5)}},
      {"sgr ctrl", "\x1b[<16;2;3M", {M(Kind::Press, 2, 3)}},
      {"sgr burst", "\x1b[<35;1;1M\x1b[<35;2;1M\x1b[<35;3;1M\x1b[<0;3;1M\x1b[<35;4;1M\x1b[<35;5;2M",
       {M(Kind::Move, 3, 1), M(Kind::Press, 3, 1), M(Kind::Move, 5, 2)}},
      {"x10", X10(0, 10, 5), {M(Kind::Press, 10, 5)}},
      {"x10", X10(0, 10, 5) + X10(3, 11, 5),
       {M(Kind::Press, 10, 5), M(Kind::Release, 11, 5)}},
      {"x10", X10(2, 1, 1), {M(Kind::Press, 1, 1, MouseButton::Right)}},
      {"x10", X10(35, 200, 2), {M(Kind::Move, 80, 2)}},
      {"x10 wheel", X10(64, 1, 1) + X10(65, 2, 1), {M(Kind::WheelUp, 1, 1), M(Kind::WheelDown, 2, 1)}},
  };
  return cases;
}

TEST(KeyDecoder, SequencesOfRealTerminals) {
  for (const Case& c : Cases()) {
    // Bytes 1 ms apart stay well inside the 30 ms delay, so a sequence cut at every byte must give
    // the same events as one read whole.
    for (bool split : {false, true}) {
      EXPECT_EQ(Describe(DecodeAll(c.bytes, split)), Describe(c.expected))
          << c.from << " sends " << Escaped(c.bytes) << (split ? " byte by byte" : "");
    }
  }
}

// Scan codes run on along each row of the keyboard, so a letter's code is the row's first plus its
// place: x is 44 + 1 = 45, o is 16 + 8 = 24. Shift makes no difference.
TEST(KeyDecoder, AltLettersInEitherCase) {
  struct Row { const char* letters; int first; };
  for (Row row : {Row{"qwertyuiop", 16}, Row{"asdfghjkl", 30}, Row{"zxcvbnm", 44}}) {
    for (int i = 0; row.letters[i]; ++i) {
      for (char letter : {row.letters[i], static_cast<char>(row.letters[i] - 'a' + 'A')}) {
        std::string bytes = std::string("\x1b") + letter;
        EXPECT_EQ(Describe(DecodeAll(bytes, false)), Describe({X(row.first + i)})) << Escaped(bytes);
        EXPECT_EQ(Describe(DecodeAll(bytes, true)), Describe({X(row.first + i)})) << Escaped(bytes);
      }
    }
  }
}

// With the default delay of 30 ms a gap of 29 still joins the parts, while 30 already splits them.
// An overdue start is then read for what it is: "\x1b[1;5" becomes five plain keys, but "\x1bO" is
// Alt+O, scan 24, and the P after it is typed by itself.
TEST(KeyDecoder, EscapeDelayEdge) {
  struct Timing {
    std::string first;
    int64_t gap;  // ms until the rest arrives
    std::string rest;
    Events expected;
  };
  const Timing cases[] = {
      {"\x1b", 29, "x", {X(45)}},
      {"\x1b", 30, "x", {K(27), K('x')}},
      {"\x1b", 31, "x", {K(27), K('x')}},
      {"\x1b[1;5", 29, "D", {X(115)}},
      {"\x1b[1;5", 31, "D", {K(27), K('['), K('1'), K(';'), K('5'), K('D')}},
      {"\x1bO", 29, "P", {X(59)}},
      {"\x1bO", 31, "P", {X(24), K('P')}},
      {"\xc3", 29, "\xa9", {K(0x82)}},
  };
  for (const Timing& t : cases) {
    kit::KeyDecoder decoder;
    decoder.Feed(t.first, 100);
    // No Tick comes between the two reads, so Feed itself has to settle an overdue Escape by the
    // new time before it looks at the new bytes.
    decoder.Feed(t.rest, 100 + t.gap);
    decoder.Tick(1000);
    EXPECT_EQ(Describe(decoder.Take()), Describe(t.expected))
        << Escaped(t.first) << " then " << t.gap << " ms later " << Escaped(t.rest);
  }
}

// Deadline is empty while nothing waits on the clock; otherwise it holds the time at which the
// held bytes are given up.
TEST(KeyDecoder, DeadlineTellsWhenEscapeAloneIsSettled) {
  kit::KeyDecoder decoder;
  EXPECT_FALSE(decoder.Deadline());
  decoder.Feed("\x1b", 100);
  ASSERT_TRUE(decoder.Deadline());
  // Fed at 100 with a delay of 30. The limit is inclusive: Tick at 129 gives nothing, Tick at 130
  // gives the Escape.
  EXPECT_EQ(*decoder.Deadline(), 130);
  decoder.Tick(129);
  EXPECT_EQ(Describe(decoder.Take()), "");
  decoder.Tick(130);
  EXPECT_EQ(Describe(decoder.Take()), "ch27");
  EXPECT_FALSE(decoder.Deadline());

  // The second argument is the delay in ms. A gap of 150 is inside 200 and the arrow survives,
  // where the default would have split it. A complete sequence needs no Tick before Take.
  kit::KeyDecoder slow({}, 200);
  slow.Feed("\x1b[", 0);
  slow.Feed("A", 150);
  EXPECT_EQ(Describe(slow.Take()), "ext72");
}

TEST(KeyDecoder, AUtf8CharacterSplitByASlowLinkWaitsForItsRest) {
  kit::KeyDecoder decoder;
  decoder.Feed("\xc3", 0);
  // Unlike an Escape, a lone lead byte is no key by itself, so there is nothing to settle and no
  // time limit: the second byte may come 500 ms later and still complete the character.
  EXPECT_FALSE(decoder.Deadline().has_value());
  decoder.Tick(500);
  EXPECT_EQ(Describe(decoder.Take()), "");
  decoder.Feed("\xa9", 500);
  EXPECT_EQ(Describe(decoder.Take()), Describe(Events{K(130)}));
  // A lead byte followed by something else is dropped; the rest stays.
  decoder.Feed("\xc3", 600);
  decoder.Feed("A", 700);
  EXPECT_EQ(Describe(decoder.Take()), Describe(Events{K('A')}));
}

// Input that stops inside a sequence must not be lost: after the delay every byte becomes a plain
// key, so "\x1b[2" gives 27, 91 and 50. This holds for mouse reports too, including an X10 one
// still short of its three bytes.
TEST(KeyDecoder, CutOffSequenceGivesBackItsBytes) {
  const std::string cuts[] = {"\x1b[1;", "\x1b[<0;12", "\x1b[", "\x1b[2", "\x1b[M ", "\x1b[M"};
  for (const std::string& cut : cuts) {
    kit::KeyDecoder decoder;
    decoder.Feed(cut, 0);
    EXPECT_EQ(Describe(decoder.Take()), "") << Escaped(cut);
    decoder.Tick(30);
    Events expected;
    for (unsigned char c : cut) expected.push_back(K(c));
    EXPECT_EQ(Describe(decoder.Take()), Describe(expected)) << Escaped(cut);
  }
}

TEST(KeyDecoder, TerminfoRowsAddTheTerminalsOwnForms) {
  const std::map<std::string, const char*> fake = {
      {"kLFT5", "\x1b[5D"}, {"kf58", "\x1b[21;9~"}, {"kcbt", "\x1b\t"}, {"kf1", "\x1b[[A"},
      {"kHOM5", "\x02"}};  // a single control byte is no sequence
  // A null result stands for a capability the terminal does not have; TerminfoKeySequences asks
  // for more names than the map holds.
  auto lookup = [&fake](const char* name) -> const char* {
    auto it = fake.find(name);
    return it == fake.end() ? nullptr : it->second;
  };
  auto rows = kit::TerminfoKeySequences(lookup);
  kit::KeyDecoder plain;
  kit::KeyDecoder withTerminfo(rows);
  // The same bytes go to a decoder with the built-in sequences alone and to one with the added
  // rows, so any difference comes from the rows.
  const std::string input = "\x1b[5D\x1b[21;9~\x1b\t\x1b[[A\x02";
  plain.Feed(input, 0);
  plain.Tick(100);
  withTerminfo.Feed(input, 0);
  withTerminfo.Tick(100);
  // Without the rows the first two sequences are unknown and vanish, and Escape with Tab is two
  // keys. With them these become scans 115, 113 and 15. Byte 2 stays a character in both, though
  // kHOM5 claims it.
  EXPECT_EQ(Describe(plain.Take()), "ch27 ch9 ext59 ch2");
  EXPECT_EQ(Describe(withTerminfo.Take()), "ext115 ext113 ext15 ext59 ch2");
}

// The whole value must be a number that is not negative: "25ms" falls back to 30 and is not read
// as 25. Zero is a valid setting, not a missing one.
TEST(KeyDecoder, EscapeDelayFromEnvironmentValue) {
  const std::pair<const char*, int> cases[] = {
      {nullptr, 30}, {"", 30}, {"100", 100}, {"0", 0}, {"abc", 30}, {"-5", 30}, {"25ms", 30}};
  for (auto [value, expected] : cases) {
    EXPECT_EQ(kit::EscapeDelayFrom(value), expected) << (value ? value : "(unset)");
  }
}

TEST(KeyDecoder, MouseReportsDriveTheMouseModel) {
  kit::KeyDecoder decoder;
  kit::Mouse mouse;
  mouse.present = true;
  // Decoder and mouse live through the whole test, so each call builds on the buttons, position
  // and counts left by the one before. The time can stay 0 because complete reports wait for
  // nothing.
  auto apply = [&](const std::string& bytes) {
    decoder.Feed(bytes, 0);
    for (const InputEvent& e : decoder.Take())
      if (const auto* r = std::get_if<MouseReport>(&e)) mouse.Apply(*r);
  };
  apply("\x1b[<35;12;7M\x1b[<0;12;7M");
  EXPECT_EQ(mouse.Column(), 12);
  EXPECT_EQ(mouse.Row(), 7);
  EXPECT_TRUE(mouse.ButtonDown(MouseButton::Left));
  // A drag to 14,8 and the release of the left button, then a full right click. The left press
  // counted below came with the call before: counts stay until they are taken.
  apply("\x1b[<32;14;8M\x1b[<0;14;8m\x1b[<2;14;8M\x1b[<2;14;8m");
  EXPECT_EQ(mouse.Column(), 14);
  EXPECT_EQ(mouse.Row(), 8);
  EXPECT_FALSE(mouse.ButtonDown(MouseButton::Left));
  EXPECT_EQ(mouse.TakePresses(MouseButton::Left), 1);
  EXPECT_EQ(mouse.TakeReleases(MouseButton::Left), 1);
  EXPECT_EQ(mouse.TakePresses(MouseButton::Right), 1);
  EXPECT_EQ(mouse.TakeReleases(MouseButton::Right), 1);
  // The wheel counts notches, down less up, and leaves the buttons alone.
  apply("\x1b[<65;20;9M\x1b[<65;20;9M\x1b[<64;21;9M\x1b[<65;22;9M");
  // Three notches down and one up make 2; taking the sum sets it back to 0.
  EXPECT_EQ(mouse.TakeWheel(), 2);
  EXPECT_EQ(mouse.TakeWheel(), 0);
  EXPECT_EQ(mouse.Column(), 22);
  EXPECT_EQ(mouse.Buttons(), 0);
  EXPECT_EQ(mouse.TakePresses(MouseButton::Left), 0);
  // Code 3 is a release that does not name its button, so it has to count for the middle button
  // pressed just before.
  apply(X10(1, 30, 20) + X10(3, 31, 21));
  EXPECT_EQ(mouse.TakePresses(MouseButton::Middle), 1);
  EXPECT_EQ(mouse.TakeReleases(MouseButton::Middle), 1);
  EXPECT_EQ(mouse.Column(), 31);
  EXPECT_EQ(mouse.Row(), 21);

  // Beside the 80 x 25 screen of a larger terminal a press is no click on
  // the edge; moves and releases are clamped to it.
  apply("\x1b[<0;95;30M");
  EXPECT_EQ(mouse.TakePresses(MouseButton::Left), 0);
  EXPECT_FALSE(mouse.ButtonDown(MouseButton::Left));
  // A drag that starts on the screen and ends beside it must still deliver its release, or the
  // button would stay down. The position stops at 80,25.
  apply("\x1b[<0;40;10M\x1b[<32;95;30M\x1b[<0;95;30m");
  EXPECT_EQ(mouse.TakePresses(MouseButton::Left), 1);
  EXPECT_EQ(mouse.TakeReleases(MouseButton::Left), 1);
  EXPECT_FALSE(mouse.ButtonDown(MouseButton::Left));
  EXPECT_EQ(mouse.Column(), 80);
  EXPECT_EQ(mouse.Row(), 25);
}

}  // namespace
