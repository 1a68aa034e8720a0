#include "kit/KeyDecoder.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "kit/Cp437.h"

namespace kit {

namespace {

constexpr char Esc = '\x1b';

// A key that xterm and its descendants send as CSI (or SS3) with an
// optional modifier parameter, and the PC key of each modifier. Shift only
// changes the F keys on a PC; the cursor block keeps its plain code.
struct ModifiableKey {
  const char* form;  // "A": ESC [ A, ESC O A, ESC [ 1 ; m A;  "5~": ESC [ 5 ~, ESC [ 5 ; m ~
  bool csiPlain;     // ESC [ X itself is the key (not for the letters of F1-F4)
  bool ss3;          // ESC O X too
  uint8_t plain, shift, ctrl, alt;
};

// Scan codes of the enhanced PC keyboard beyond the ones the program uses;
// decoding them keeps such keys from turning into stray characters.
constexpr ModifiableKey ModifiableKeys[] = {
    {"A", true, true, 72, 72, 141, 152},    // Up
    {"B", true, true, 80, 80, 145, 160},    // Down
    {"C", true, true, 77, 77, 116, 157},    // Right
    {"D", true, true, 75, 75, 115, 155},    // Left
    {"H", true, true, 71, 71, 119, 151},    // Home
    {"F", true, true, 79, 79, 117, 159},    // End
    {"1~", true, false, 71, 71, 119, 151},  // Home (vt220, tmux, Linux console)
    {"4~", true, false, 79, 79, 117, 159},  // End
    {"7~", true, false, 71, 71, 119, 151},  // Home (rxvt)
    {"8~", true, false, 79, 79, 117, 159},  // End (rxvt)
    {"5~", true, false, 73, 73, 132, 153},  // PgUp
    {"6~", true, false, 81, 81, 118, 161},  // PgDn
    {"2~", true, false, 82, 82, 146, 162},  // Ins
    {"3~", true, false, 83, 83, 147, 163},  // Del
    {"P", false, true, 59, 84, 94, 104},    // F1
    {"Q", false, true, 60, 85, 95, 105},    // F2
    {"R", false, true, 61, 86, 96, 106},    // F3
    {"S", false, true, 62, 87, 97, 107},    // F4
    {"11~", true, false, 59, 84, 94, 104},  // F1 (rxvt, old xterm)
    {"12~", true, false, 60, 85, 95, 105},  // F2
    {"13~", true, false, 61, 86, 96, 106},  // F3
    {"14~", true, false, 62, 87, 97, 107},  // F4
    {"15~", true, false, 63, 88, 98, 108},  // F5
    {"17~", true, false, 64, 89, 99, 109},  // F6
    {"18~", true, false, 65, 90, 100, 110}, // F7
    {"19~", true, false, 66, 91, 101, 111}, // F8
    {"20~", true, false, 67, 92, 102, 112}, // F9
    {"21~", true, false, 68, 93, 103, 113}, // F10
    {"23~", true, false, 133, 135, 137, 139},  // F11
    {"24~", true, false, 134, 136, 138, 140},  // F12
};

struct FixedSequence {
  const char* bytes;
  Key key;
};

// Forms that fit no pattern above.
const FixedSequence FixedSequences[] = {
    {"\x1b[Z", Ext(15)},  // Shift+Tab
    {"\x1b[[A", Ext(59)}, {"\x1b[[B", Ext(60)}, {"\x1b[[C", Ext(61)},  // Linux console F1-F5
    {"\x1b[[D", Ext(62)}, {"\x1b[[E", Ext(63)},
    {"\x1bOd", Ext(115)}, {"\x1bOc", Ext(116)},  // rxvt Ctrl+Left, Ctrl+Right
    {"\x1bOa", Ext(141)}, {"\x1bOb", Ext(145)},  // rxvt Ctrl+Up, Ctrl+Down
    {"\x1bOM", Char(13)},                        // keypad Enter
    {"\x1bOj", Char('*')}, {"\x1bOk", Char('+')}, {"\x1bOl", Char(',')}, {"\x1bOm", Char('-')},
    {"\x1bOn", Char('.')}, {"\x1bOo", Char('/')}, {"\x1bOp", Char('0')}, {"\x1bOq", Char('1')},
    {"\x1bOr", Char('2')}, {"\x1bOs", Char('3')}, {"\x1bOt", Char('4')}, {"\x1bOu", Char('5')},
    {"\x1bOv", Char('6')}, {"\x1bOw", Char('7')}, {"\x1bOx", Char('8')}, {"\x1bOy", Char('9')},
};

// The key of xterm's modifier parameter m (1 + bits: 1 Shift, 2 Alt, 4 Ctrl);
// Ctrl wins over Alt, Alt over Shift, as the PC has one code per key.
uint8_t ScanWithModifier(const ModifiableKey& k, int m) {
  int bits = m - 1;
  if (bits & 4) return k.ctrl;
  if (bits & 2) return k.alt;
  if (bits & 1) return k.shift;
  return k.plain;
}

std::vector<KeySequence> BuildStandardTable() {
  std::vector<KeySequence> rows;
  auto add = [&rows](std::string bytes, Key key) { rows.push_back({std::move(bytes), key}); };
  for (const ModifiableKey& k : ModifiableKeys) {
    std::string form = k.form;
    bool tilde = form.back() == '~';
    std::vector<std::string> plainForms;
    if (k.csiPlain) plainForms.push_back(std::string("\x1b[") + form);
    if (k.ss3) plainForms.push_back(std::string("\x1bO") + form);
    for (const std::string& p : plainForms) {
      add(p, Ext(k.plain));
      add(Esc + p, Ext(k.alt));  // Alt sent as a leading Escape (rxvt and others)
    }
    for (int m = 2; m <= 8; ++m) {
      std::string mod = ";" + std::to_string(m);
      std::string bytes = tilde ? "\x1b[" + form.substr(0, form.size() - 1) + mod + "~"
                                : "\x1b[1" + mod + form;
      add(bytes, Ext(ScanWithModifier(k, m)));
    }
    if (tilde) {  // rxvt: ^ Ctrl, $ Shift, @ Ctrl+Shift
      std::string number = "\x1b[" + form.substr(0, form.size() - 1);
      add(number + "^", Ext(k.ctrl));
      add(number + "$", Ext(k.shift));
      add(number + "@", Ext(k.ctrl));
    }
  }
  for (const FixedSequence& f : FixedSequences) add(f.bytes, f.key);
  return rows;
}

struct Capability {
  const char* name;
  Key key;
};

// Key capabilities of terminfo and the PC keys they stand for.
constexpr Capability KeyCapabilities[] = {
    {"kcuu1", Ext(72)},  {"kcud1", Ext(80)},  {"kcub1", Ext(75)},  {"kcuf1", Ext(77)},
    {"khome", Ext(71)},  {"kend", Ext(79)},   {"kpp", Ext(73)},    {"knp", Ext(81)},
    {"kich1", Ext(82)},  {"kdch1", Ext(83)},  {"kcbt", Ext(15)},   {"kent", Char(13)},
    {"kf1", Ext(59)},    {"kf2", Ext(60)},    {"kf3", Ext(61)},    {"kf4", Ext(62)},
    {"kf5", Ext(63)},    {"kf6", Ext(64)},    {"kf7", Ext(65)},    {"kf8", Ext(66)},
    {"kf9", Ext(67)},    {"kf10", Ext(68)},
    {"kf49", Ext(104)},  {"kf50", Ext(105)},  {"kf51", Ext(106)},  {"kf52", Ext(107)},
    {"kf53", Ext(108)},  {"kf54", Ext(109)},  {"kf55", Ext(110)},  {"kf56", Ext(111)},
    {"kf57", Ext(112)},  {"kf58", Ext(113)},
    {"kLFT5", Ext(115)}, {"kRIT5", Ext(116)}, {"kEND5", Ext(117)}, {"kNXT5", Ext(118)},
    {"kHOM5", Ext(119)}, {"kPRV5", Ext(132)}, {"kUP5", Ext(141)},  {"kDN5", Ext(145)},
    {"kLFT3", Ext(155)}, {"kRIT3", Ext(157)}, {"kEND3", Ext(159)}, {"kNXT3", Ext(161)},
    {"kHOM3", Ext(151)}, {"kPRV3", Ext(153)}, {"kUP3", Ext(152)},  {"kDN3", Ext(160)},
};

bool IsFinalByte(uint8_t b) { return b >= 0x40 && b <= 0x7E; }

}  // namespace

const std::vector<KeySequence>& StandardKeySequences() {
  static const std::vector<KeySequence> table = BuildStandardTable();
  return table;
}

std::vector<KeySequence> TerminfoKeySequences(const TerminfoLookup& lookup) {
  std::vector<KeySequence> rows;
  for (const Capability& cap : KeyCapabilities) {
    const char* value = lookup(cap.name);
    // Single control bytes (kbs and the like) are decoded on their own.
    if (value == nullptr || value[0] != Esc || std::strlen(value) < 2) continue;
    rows.push_back({value, cap.key});
  }
  return rows;
}

int EscapeDelayFrom(const char* value) {
  if (value == nullptr || *value == '\0') return KeyDecoder::DefaultEscapeDelayMs;
  int ms = 0;
  const char* end = value + std::strlen(value);
  auto [ptr, ec] = std::from_chars(value, end, ms);
  if (ec != std::errc() || ptr != end || ms < 0 || ms > 10000) return KeyDecoder::DefaultEscapeDelayMs;
  return ms;
}

KeyDecoder::KeyDecoder(const std::vector<KeySequence>& extra, int escapeDelayMs, bool utf8)
    : escapeDelayMs_(escapeDelayMs), utf8_(utf8) {
  for (const KeySequence& row : extra) table_[row.bytes] = row.key;
  for (const KeySequence& row : StandardKeySequences()) table_[row.bytes] = row.key;
  for (const auto& [bytes, key] : table_) longestSequence_ = std::max(longestSequence_, bytes.size());
}

void KeyDecoder::Feed(std::string_view bytes, int64_t nowMs) {
  Tick(nowMs);
  if (bytes.empty()) return;
  pending_.append(bytes);
  lastArrivalMs_ = nowMs;
  Decode(false);
}

void KeyDecoder::Tick(int64_t nowMs) {
  auto deadline = Deadline();
  if (deadline && nowMs >= *deadline) Decode(true);
}

bool KeyDecoder::WaitingForUtf8() const {
  if (!utf8_ || pending_.empty()) return false;
  const uint8_t lead = static_cast<uint8_t>(pending_[0]);
  size_t len = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
             : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
  if (len == 0 || pending_.size() >= len) return false;
  for (size_t k = 1; k < pending_.size(); ++k)
    if ((static_cast<uint8_t>(pending_[k]) & 0xC0) != 0x80) return false;
  return true;
}

std::optional<int64_t> KeyDecoder::Deadline() const {
  if (pending_.empty() || WaitingForUtf8()) return std::nullopt;
  return lastArrivalMs_ + escapeDelayMs_;
}

std::vector<InputEvent> KeyDecoder::Take() {
  std::vector<InputEvent> out;
  out.swap(events_);
  return out;
}

void KeyDecoder::Emit(InputEvent event) {
  const auto* report = std::get_if<MouseReport>(&event);
  if (report && report->kind == MouseReport::Kind::Move && !events_.empty()) {
    const auto* last = std::get_if<MouseReport>(&events_.back());
    if (last && last->kind == MouseReport::Kind::Move) {
      events_.back() = event;
      return;
    }
  }
  events_.push_back(event);
}

// expired: every byte waiting has had its delay, so nothing more belongs to
// it; an unfinished sequence then gives back its bytes one by one.
void KeyDecoder::Decode(bool expired) {
  while (!pending_.empty()) {
    uint8_t c = static_cast<uint8_t>(pending_[0]);
    Step step = Step::Done;
    if (c == 0x1B) {
      step = DecodeEscape(expired);
    } else if (c >= 0x80) {
      step = DecodeUtf8(expired);
    } else {
      pending_.erase(0, 1);
      if (c == 0x7F) Emit(Char(ch::Backspace));
      else if (c == '\n') Emit(Char(ch::Enter));
      else if (c != 0) Emit(Char(c));  // NUL (Ctrl+Space) has no PC character
    }
    if (step == Step::NeedMore) return;
  }
}

KeyDecoder::Step KeyDecoder::DecodeEscape(bool expired) {
  const size_t n = pending_.size();
  if (n == 1) {
    if (!expired) return Step::NeedMore;
    pending_.erase(0, 1);
    Emit(Char(ch::Esc));
    return Step::Done;
  }
  std::string_view p = pending_;
  if (p.starts_with("\x1b[<")) {
    size_t used = 0;
    if (DecodeSgrMouse(expired, used) == Step::NeedMore) return Step::NeedMore;
    if (used > 0) {
      pending_.erase(0, used);
      return Step::Done;
    }
  } else if (p.starts_with("\x1b[M")) {
    size_t used = 0;
    if (DecodeX10Mouse(used) == Step::NeedMore) {
      if (!expired) return Step::NeedMore;
      // Cut off by the delay: its bytes come back as keys.
      Emit(Char(ch::Esc));
      pending_.erase(0, 1);
      return Step::Done;
    }
    if (used > 0) {
      pending_.erase(0, used);
      return Step::Done;
    }
  }

  // The longest row of the table that the bytes start with, unless they may
  // still grow into a longer one.
  auto next = table_.lower_bound(p);
  if (next != table_.end() && next->first == p) ++next;
  bool mayGrow = next != table_.end() && next->first.starts_with(p);
  if (mayGrow && !expired) return Step::NeedMore;
  for (size_t len = std::min(n, longestSequence_); len >= 2; --len) {
    auto it = table_.find(p.substr(0, len));
    if (it != table_.end()) {
      Emit(it->second);
      pending_.erase(0, len);
      return Step::Done;
    }
  }

  // A well-formed control sequence of no key we know is dropped whole.
  if (p[1] == '[') {
    size_t i = 2;
    while (i < n && p[i] >= 0x30 && p[i] <= 0x3F) ++i;
    while (i < n && p[i] >= 0x20 && p[i] <= 0x2F) ++i;
    if (i == n && !expired) return Step::NeedMore;
    if (i < n && IsFinalByte(static_cast<uint8_t>(p[i]))) {
      pending_.erase(0, i + 1);
      return Step::Done;
    }
  } else if (p[1] == 'O' && n >= 3 && IsFinalByte(static_cast<uint8_t>(p[2]))) {
    pending_.erase(0, 3);
    return Step::Done;
  }

  if (uint8_t scan = AltLetterScan(p[1]); scan != 0) {
    Emit(Ext(scan));
    pending_.erase(0, 2);
    return Step::Done;
  }
  // Escape on its own; what follows is decoded by itself.
  Emit(Char(ch::Esc));
  pending_.erase(0, 1);
  return Step::Done;
}

KeyDecoder::Step KeyDecoder::DecodeUtf8(bool expired) {
  const uint8_t lead = static_cast<uint8_t>(pending_[0]);
  if (!utf8_) {
    pending_.erase(0, 1);
    if (auto b = UnicodeToCp437(lead); b && *b != 0) Emit(Char(*b));
    return Step::Done;
  }
  size_t len = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) len = 2, cp = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF) len = 3, cp = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4) len = 4, cp = lead & 0x07;
  if (len == 0) {  // a stray continuation byte or no lead byte at all
    pending_.erase(0, 1);
    return Step::Done;
  }
  for (size_t k = 1; k < len; ++k) {
    if (k >= pending_.size()) {
      if (!expired) return Step::NeedMore;
      pending_.erase(0, 1);
      return Step::Done;
    }
    uint8_t b = static_cast<uint8_t>(pending_[k]);
    if ((b & 0xC0) != 0x80) {
      pending_.erase(0, 1);
      return Step::Done;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pending_.erase(0, len);
  if (auto b = UnicodeToCp437(cp); b && *b != 0) Emit(Char(*b));
  return Step::Done;
}

// ESC [ < code ; x ; y M (press or motion) or m (release).
KeyDecoder::Step KeyDecoder::DecodeSgrMouse(bool expired, size_t& used) {
  std::string_view p = pending_;
  int values[3] = {0, 0, 0};
  size_t i = 3;
  for (int field = 0; field < 3; ++field) {
    size_t start = i;
    while (i < p.size() && p[i] >= '0' && p[i] <= '9' && i - start < 6) {
      values[field] = values[field] * 10 + (p[i] - '0');
      ++i;
    }
    if (i == p.size()) {
      used = 0;
      return expired ? Step::Done : Step::NeedMore;
    }
    bool last = field == 2;
    char expect = p[i];
    if (i == start || (!last && expect != ';') || (last && expect != 'M' && expect != 'm')) {
      used = 0;  // not a report: left to the general rules
      return Step::Done;
    }
    ++i;
  }
  used = i;
  MouseEvent(values[0], values[1], values[2], p[i - 1] == 'm', true);
  return Step::Done;
}

// ESC [ M followed by three bytes, each offset by 32.
KeyDecoder::Step KeyDecoder::DecodeX10Mouse(size_t& used) {
  if (pending_.size() < 6) {
    used = 0;
    return Step::NeedMore;
  }
  auto byte = [this](size_t k) { return static_cast<int>(static_cast<uint8_t>(pending_[k])) - 32; };
  used = 6;
  MouseEvent(byte(3), byte(4), byte(5), false, false);
  return Step::Done;
}

void KeyDecoder::MouseEvent(int code, int x, int y, bool release, bool sgr) {
  if (code < 0 || (code & 128)) return;  // extra buttons
  MouseReport report;
  report.col = std::clamp(x, 1, ScreenColumns);
  report.row = std::clamp(y, 1, ScreenRows);
  int button = code & 3;
  if (code & 64) {
    // Buttons 4 and 5 are the wheel's notches; 6 and 7 (sideways) mean nothing here.
    if (button > 1 || (code & 32)) return;
    report.kind = button == 0 ? MouseReport::Kind::WheelUp : MouseReport::Kind::WheelDown;
    Emit(report);
    return;
  }
  if (code & 32) {
    report.kind = MouseReport::Kind::Move;
    Emit(report);
    return;
  }
  constexpr MouseButton Buttons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
  if (button == 3) {
    if (sgr) return;
    // X10 tells a release without the button: release every one held.
    report.kind = MouseReport::Kind::Release;
    bool any = false;
    for (int b = 0; b < 3; ++b) {
      if (!(buttonsDown_ & (1 << b))) continue;
      report.button = Buttons[b];
      Emit(report);
      any = true;
    }
    buttonsDown_ = 0;
    if (!any) {
      report.kind = MouseReport::Kind::Move;
      Emit(report);
    }
    return;
  }
  report.button = Buttons[button];
  report.kind = release ? MouseReport::Kind::Release : MouseReport::Kind::Press;
  // A press beside the 80 x 25 screen (on a larger terminal) is no click on
  // the cell at its edge; releases still count, so no button stays down.
  bool outside = x < 1 || x > ScreenColumns || y < 1 || y > ScreenRows;
  if (!release && outside) return;
  if (release) buttonsDown_ &= static_cast<uint8_t>(~(1 << button));
  else buttonsDown_ |= static_cast<uint8_t>(1 << button);
  Emit(report);
}

}  // namespace kit
