/*
 * Reads and writes the 128-byte SAUCE record at the end of a display file. The readers all find it
 * through TrailingSauce, which looks only at the last 128 bytes, and then pick fields by fixed
 * offsets. DisplayContent cuts the record and its comments off, while AnsiSauceRecord builds a
 * record that these readers accept.
 */
#include "dos/Sauce.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace dos {

namespace {

constexpr size_t SauceSize = 128;
// Offsets in the record.
constexpr size_t TitleAt = 7, TitleSize = 35, AuthorAt = 42, AuthorSize = 20, GroupAt = 62, GroupSize = 20;
constexpr size_t DateAt = 82, DateSize = 8, FileSizeAt = 90;
constexpr size_t DataTypeAt = 94, FileTypeAt = 95, CommentsAt = 104, FlagsAt = 105;
constexpr uint8_t CharacterData = 1, BinaryText = 5;
constexpr uint8_t LastAnsiFileType = 2;  // ASCII 0, ANSI 1, ANSI animation 2
constexpr uint8_t IceFlag = 0x01;

// The record at the end of the file, if there is one.
std::optional<std::string_view> TrailingSauce(std::string_view fileBytes) {
  if (fileBytes.size() < SauceSize) return std::nullopt;
  std::string_view record = fileBytes.substr(fileBytes.size() - SauceSize);
  if (record.substr(0, 7) != "SAUCE00") return std::nullopt;
  return record;
}

// Unsigned, since a plain char may be signed and a count of 200 would turn negative.
uint8_t Byte(std::string_view record, size_t at) { return static_cast<uint8_t>(record[at]); }

// A padded text field: editors pad with blanks, some with NULs.
std::string Field(std::string_view record, size_t at, size_t size) {
  std::string_view text = record.substr(at, size);
  size_t end = text.find('\0');
  // The NUL cut comes before the blanks are stripped, so blanks standing before a NUL go too.
  if (end != std::string_view::npos) text = text.substr(0, end);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

std::string_view DisplayContent(std::string_view fileBytes) {
  constexpr size_t CommentLine = 64, CommentHeader = 5;
  size_t end = fileBytes.size();
  if (std::optional<std::string_view> record = TrailingSauce(fileBytes)) {
    size_t sauce = end - SauceSize;
    end = sauce;
    size_t comments = Byte(*record, CommentsAt);
    size_t block = CommentHeader + comments * CommentLine;
    // Two comment lines make a block of 5 + 2 * 64 = 133 bytes before the record. It is cut off
    // only when it fits in the file and starts with its mark; otherwise the content ends at the
    // record.
    if (comments > 0 && sauce >= block && fileBytes.substr(sauce - block, 5) == "COMNT") end = sauce - block;
  }
  // The SAUCE record may hold a 0x1A of its own; only one before it counts.
  const void* mark = end ? std::memchr(fileBytes.data(), 0x1A, end) : nullptr;
  if (mark) end = static_cast<size_t>(static_cast<const char*>(mark) - fileBytes.data());
  return fileBytes.substr(0, end);
}

bool IceColours(std::string_view fileBytes) {
  std::optional<std::string_view> record = TrailingSauce(fileBytes);
  if (!record) return false;
  const uint8_t dataType = Byte(*record, DataTypeAt);
  // The flag counts only for these types; binary text qualifies whatever its file type byte says.
  const bool hasAnsiFlags =
      (dataType == CharacterData && Byte(*record, FileTypeAt) <= LastAnsiFileType) || dataType == BinaryText;
  return hasAnsiFlags && (Byte(*record, FlagsAt) & IceFlag) != 0;
}

std::optional<SauceRecord> ReadSauce(std::string_view fileBytes) {
  std::optional<std::string_view> record = TrailingSauce(fileBytes);
  if (!record) return std::nullopt;
  SauceRecord sauce;
  sauce.title = Field(*record, TitleAt, TitleSize);
  sauce.author = Field(*record, AuthorAt, AuthorSize);
  sauce.group = Field(*record, GroupAt, GroupSize);
  sauce.date = Field(*record, DateAt, DateSize);
  // Lowest byte first: 10 27 00 00 in hex gives 0x2710, which is 10000.
  for (size_t k = 0; k < 4; ++k) sauce.fileSize |= static_cast<uint32_t>(Byte(*record, FileSizeAt + k)) << (8 * k);
  sauce.iceColours = IceColours(fileBytes);
  return sauce;
}

std::string AnsiSauceRecord(int width, int height, bool iceColours) {
  constexpr size_t TInfo1At = 96, TInfo2At = 98;
  constexpr uint8_t AnsiFile = 1;
  // The NUL fill leaves the file size and the comment count at 0.
  std::string record = "SAUCE00" + std::string(SauceSize - 7, '\0');
  // Title, author and group lie side by side from 7 to 81, so one loop blanks all three.
  for (size_t at = TitleAt; at < DateAt; ++at) record[at] = ' ';  // the texts, blank
  record.replace(DateAt, DateSize, "00000000");
  record[DataTypeAt] = static_cast<char>(CharacterData);
  record[FileTypeAt] = static_cast<char>(AnsiFile);
  // Low byte first: a width of 300 (0x12C) is stored as 2C 01. Bits above the lowest 16 are
  // dropped.
  record[TInfo1At] = static_cast<char>(width & 0xFF);
  record[TInfo1At + 1] = static_cast<char>((width >> 8) & 0xFF);
  record[TInfo2At] = static_cast<char>(height & 0xFF);
  record[TInfo2At + 1] = static_cast<char>((height >> 8) & 0xFF);
  record[FlagsAt] = static_cast<char>(iceColours ? IceFlag : 0);
  // 129 bytes in all; the Ctrl-Z stands before the record, where DisplayContent stops.
  return "\x1a" + record;
}

}  // namespace dos
