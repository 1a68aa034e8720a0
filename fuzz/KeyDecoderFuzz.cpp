// The key decoder, told bytes and the times they arrived in:
//  - nothing stays waiting once the Escape delay has run out (but the
//    start of a UTF-8 character, which waits for its rest);
//  - bytes that come in pieces within the delay decode as they do at once;
//  - bytes that come one by one, each after the delay, all come back:
//    every byte as its own key (LF as Enter, DEL as Backspace; NUL has no
//    PC key), an Escape never swallowing what follows;
//  - no more keys than bytes; mouse positions on the screen.
//
// Input: a byte of options (UTF-8 or Latin-1 input, the delay), then
// pieces of [gap in ms][length][bytes].
#include <string>
#include <variant>
#include <vector>

#include "FuzzSupport.h"
#include "kit/Cp437.h"
#include "kit/KeyDecoder.h"

using kit::InputEvent;

namespace {

struct Piece {
  int gapMs;
  std::string bytes;
};

bool SameEvent(const InputEvent& a, const InputEvent& b) {
  if (a.index() != b.index()) return false;
  if (auto* key = std::get_if<kit::Key>(&a)) return *key == std::get<kit::Key>(b);
  if (auto* report = std::get_if<kit::MouseReport>(&a)) return *report == std::get<kit::MouseReport>(b);
  return true;
}

bool SameEvents(const std::vector<InputEvent>& a, const std::vector<InputEvent>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameEvent(a[i], b[i])) return false;
  return true;
}

// Feeds the pieces at their times, then lets every delay run out; the
// events are taken once at the end, so that moves merge alike.
std::vector<InputEvent> Decode(kit::KeyDecoder& decoder, const std::vector<Piece>& pieces) {
  int64_t now = 1000;
  for (const Piece& piece : pieces) {
    now += piece.gapMs;
    decoder.Feed(piece.bytes, now);
  }
  decoder.Tick(now + 100000);
  return decoder.Take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool utf8 = data[0] & 1;
  const int delay = 1 + (data[0] >> 1);  // 1-128 ms
  std::vector<Piece> pieces;
  std::string all;
  bool withinDelay = true;  // each byte arrives within the delay of the one before
  int sinceArrival = 0;
  for (size_t i = 1; i + 2 <= size;) {
    int gap = data[i];
    size_t length = std::min<size_t>(data[i + 1], size - i - 2);
    pieces.push_back({gap, std::string(reinterpret_cast<const char*>(data + i + 2), length)});
    sinceArrival += gap;
    if (length > 0) {
      if (!all.empty() && sinceArrival >= delay) withinDelay = false;
      sinceArrival = 0;
    }
    all += pieces.back().bytes;
    i += 2 + length;
  }

  kit::KeyDecoder decoder({}, delay, utf8);
  std::vector<InputEvent> events = Decode(decoder, pieces);
  FUZZ_EXPECT(!decoder.Deadline().has_value());
  size_t keys = 0;
  for (const InputEvent& e : events) {
    if (std::holds_alternative<kit::Key>(e)) ++keys;
    if (auto* report = std::get_if<kit::MouseReport>(&e)) {
      FUZZ_EXPECT(report->col >= 1 && report->col <= kit::ScreenColumns);
      FUZZ_EXPECT(report->row >= 1 && report->row <= kit::ScreenRows);
    }
  }
  FUZZ_EXPECT(keys <= all.size());

  if (withinDelay) {
    kit::KeyDecoder atOnce({}, delay, utf8);
    FUZZ_EXPECT(SameEvents(Decode(atOnce, {{0, all}}), events));
  }

  // One by one, slowly. Bytes of UTF-8 characters wait for each other by
  // design, so that mode is checked on ASCII only.
  bool ascii = true;
  for (char c : all) ascii = ascii && static_cast<uint8_t>(c) < 0x80;
  if (utf8 && !ascii) return 0;
  std::vector<Piece> slow;
  std::vector<InputEvent> expected;
  for (char c : all) {
    slow.push_back({delay + 1, std::string(1, c)});
    uint8_t b = static_cast<uint8_t>(c);
    if (b == 0) continue;
    if (b == 0x7F) expected.push_back(kit::Char(kit::ch::Backspace));
    else if (b == '\n') expected.push_back(kit::Char(kit::ch::Enter));
    else if (b < 0x80) expected.push_back(kit::Char(b));
    else if (auto cp = kit::UnicodeToCp437(b); cp && *cp != 0) expected.push_back(kit::Char(*cp));
  }
  kit::KeyDecoder oneByOne({}, delay, utf8);
  FUZZ_EXPECT(SameEvents(Decode(oneByOne, slow), expected));
  return 0;
}
