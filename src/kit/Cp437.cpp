/*
 * Translates between code page 437 bytes, Unicode code points and UTF-8 by means of fixed tables.
 * Going out, a byte picks its code point by index and AppendUtf8 encodes it. Coming in, the two
 * UTF-8 readers decode one character at a time and look it up in a reverse map, built from the
 * same forward tables on first use. The readers differ over malformed input and characters without
 * a glyph: one leaves them out, the other puts '?' in their place.
 */
#include "kit/Cp437.h"

#include <array>
#include <unordered_map>

namespace kit {

namespace {

constexpr std::array<char32_t, 32> LowGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by byte - 0x80: byte 0x82 is entry 2, U+00E9. The reverse map is built from these
// entries, so a change here alters both directions.
constexpr std::array<char32_t, 128> HighGlyphs = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Look-alikes in rows of 32 bytes: the glyphs 0x00-0x1F, ASCII, the
// accented letters and signs, the frames and blocks, Greek and mathematics.
constexpr char Lookalikes[] =
    " oOv***o#o#mfdd*><|!PS_|^v><L-^v"
    " !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--%%!<>###|++++++|+++++"
    "++++-++++++++=+++++++++++++#####"
    "aBGpSsutFTOd8fen=+><||/~o..vn2# ";
// Eight rows of 32 characters and the literal's closing zero make 257. A lost or extra character
// would shift the look-alikes behind it, so the build stops instead.
static_assert(sizeof(Lookalikes) == 257, "one look-alike per byte");

const std::unordered_map<char32_t, uint8_t>& ReverseTable() {
  static const auto table = [] {
    std::unordered_map<char32_t, uint8_t> t;
    // Runs downwards so that the lower byte would win if two shared a glyph. Byte 0 is left out
    // because its glyph is the blank, which must lead back to 0x20.
    for (int b = 255; b >= 1; --b) t[Cp437ToUnicode(static_cast<uint8_t>(b))] = static_cast<uint8_t>(b);
    t[0x0020] = 0x20;
    t[0x0000] = 0x00;
    return t;
  }();
  return table;
}

}  // namespace

char32_t Cp437ToUnicode(uint8_t byte) {
  if (byte < 0x20) return LowGlyphs[byte];
  if (byte == 0x7F) return 0x2302;
  if (byte < 0x80) return byte;
  return HighGlyphs[byte - 0x80];
}

std::optional<uint8_t> UnicodeToCp437(char32_t codePoint) {
  // Printable ASCII needs no map. U+007F goes on to the map and finds nothing, since byte 0x7F is
  // filed under U+2302; U+0001 to U+001F find nothing either, as the low bytes are filed under
  // their glyphs, such as U+263A for 0x01.
  if (codePoint < 0x80 && codePoint != 0x7F && codePoint >= 0x20) return static_cast<uint8_t>(codePoint);
  const auto& table = ReverseTable();
  auto it = table.find(codePoint);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

char AsciiLookalike(uint8_t byte) { return Lookalikes[byte]; }

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // Four, six and six bits: U+2592 becomes 0xE2 0x96 0x92.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  // Control bytes turn into glyphs as well: 0x0A comes out as U+25D9, not as a line break.
  for (unsigned char b : bytes) AppendUtf8(out, Cp437ToUnicode(b));
  return out;
}

std::string Utf8ToCp437(std::string_view s) {
  std::string out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int extra;
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else { ++i; continue; }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    // Only the lead byte is dropped, so the bytes behind it are read afresh: 0xC3 0x41 still
    // yields 'A'.
    if (!ok) { ++i; continue; }
    i += extra + 1;
    // Goes round the lookup, which has no entry for line breaks and would drop them.
    if (cp < 0x80) { out.push_back(static_cast<char>(cp)); continue; }
    if (auto b = UnicodeToCp437(cp)) out.push_back(static_cast<char>(*b));
  }
  return out;
}

std::string Utf8ToCp437Shown(std::string_view name) {
  std::string shown;
  size_t i = 0;
  while (i < name.size()) {
    const unsigned char lead = static_cast<unsigned char>(name[i]);
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    char32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    bool whole = extra >= 0 && i + static_cast<size_t>(extra) < name.size();
    for (int k = 1; whole && k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(name[i + static_cast<size_t>(k)]);
      whole = (next & 0xC0) == 0x80;
      code = code << 6 | (next & 0x3F);
    }
    // One '?' stands for one bad byte, and reading resumes at the next: 0xC3 0x41 shows as "?A".
    if (!whole) {
      shown += '?';
      ++i;
      continue;
    }
    // Control characters are turned away before the lookup, because the map would give byte 0 for
    // U+0000.
    std::optional<uint8_t> glyph = code < 0x20 ? std::nullopt : UnicodeToCp437(code);
    shown += glyph ? static_cast<char>(*glyph) : '?';
    i += static_cast<size_t>(extra) + 1;
  }
  return shown;
}

}  // namespace kit
