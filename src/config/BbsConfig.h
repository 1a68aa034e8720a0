// What Kestrel learns from the BBS's own files: the menu and text
// directories, the message boards, the file areas and the security levels.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kestrel {

struct BbsSetup {
  std::string menuPath;  // DOS path, no trailing backslash
  std::string textPath;
};

struct Board {
  std::string name;  // up to 40 characters
  uint8_t number = 0;
};

struct BoardList {
  std::array<Board, 201> entries;  // entries[1..200]
  int count = 0;
};

struct FileArea {
  std::string path;  // up to 40 characters, upper case
  uint8_t number = 0;
};

struct FileAreaList {
  std::array<FileArea, 201> entries;  // entries[1..200]
  int count = 0;
};

struct SecurityLevelTable {
  std::array<uint16_t, 51> levels{};  // levels[1..50]
  int count = 1;
};

constexpr size_t ConfigBlockSize = 3186;
constexpr size_t MessagesBlockSize = 25600;
constexpr size_t FilesBlockSize = 25200;

// Parsers of the blocks (exact sizes given); they fill the tables from scratch.
BbsSetup ParseConfig(std::span<const uint8_t> block);
BoardList ParseMessages(std::span<const uint8_t> block);
FileAreaList ParseFiles(std::span<const uint8_t> block);
// One level per line: the text before the first blank, as a decimal number
// (not a number: 0; larger: its low 16 bits); at most 50 levels are kept.
SecurityLevelTable ParseLimits(const std::vector<std::string>& lines);

// 'A' for the first level of the table, 'B' for the second, ...
char SecurityClassLetter(const SecurityLevelTable& table, uint16_t level);

}  // namespace kestrel
