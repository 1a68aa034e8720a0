// Fixed file layouts as tables of fields (offset and width in bytes). Each
// format is described once as such a table, and its reader and its writer
// both go through these accessors, so the two cannot drift apart.
//
// Readers never trust the bytes: a field that lies (partly) outside the
// buffer reads as zeros, and a string's length byte is clamped to what its
// field can hold.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dos {

struct Field {
  size_t offset;
  size_t width;
  // A ShortString field of width N + 1 holds up to N characters.
  constexpr size_t MaxChars() const { return width - 1; }
  constexpr size_t End() const { return offset + width; }
};

inline uint8_t GetByte(std::span<const uint8_t> bytes, Field field) {
  return field.offset < bytes.size() ? bytes[field.offset] : 0;
}

// Little-endian, as every multi-byte number in the files.
inline uint16_t GetWord(std::span<const uint8_t> bytes, Field field) {
  uint16_t low = GetByte(bytes, field);
  uint16_t high = GetByte(bytes, Field{field.offset + 1, 1});
  return static_cast<uint16_t>(low | (high << 8));
}

// The length byte at the field's start, then the characters; the length is
// clamped to maxChars (the field's own capacity unless a reader takes less
// or, as for CONFIG.RA's paths, more).
inline std::string GetShortString(std::span<const uint8_t> bytes, Field field, size_t maxChars) {
  size_t length = std::min<size_t>(GetByte(bytes, field), maxChars);
  size_t first = field.offset + 1;
  if (first >= bytes.size()) return {};
  length = std::min(length, bytes.size() - first);
  return std::string(reinterpret_cast<const char*>(bytes.data() + first), length);
}

inline std::string GetShortString(std::span<const uint8_t> bytes, Field field) {
  return GetShortString(bytes, field, field.MaxChars());
}

// Writers expect a buffer that holds the whole layout.
inline void PutByte(std::span<uint8_t> bytes, Field field, uint8_t value) {
  bytes[field.offset] = value;
}

inline void PutWord(std::span<uint8_t> bytes, Field field, uint16_t value) {
  bytes[field.offset] = static_cast<uint8_t>(value & 0xFF);
  bytes[field.offset + 1] = static_cast<uint8_t>(value >> 8);
}

inline void PutBytes(std::span<uint8_t> bytes, Field field, std::span<const uint8_t> value) {
  std::fill_n(bytes.begin() + field.offset, field.width, uint8_t{0});
  std::copy_n(value.begin(), std::min(value.size(), field.width), bytes.begin() + field.offset);
}

// The text cut to the field's capacity; the bytes after its last character
// are written as zeros, so equal strings always give equal images.
inline void PutShortString(std::span<uint8_t> bytes, Field field, std::string_view text) {
  size_t length = std::min(text.size(), field.MaxChars());
  std::fill_n(bytes.begin() + field.offset, field.width, uint8_t{0});
  bytes[field.offset] = static_cast<uint8_t>(length);
  std::copy_n(text.begin(), length, bytes.begin() + field.offset + 1);
}

}  // namespace dos
