// Reading the demo BBS's readable sources (formats in demo/README.md).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

// One meaningful line of a source, with where it came from for messages.
struct SourceLine {
  std::string text;
  int number = 0;
};

struct Setting {
  std::string name;   // lower case, blanks kept: "prompt colours"
  std::string value;  // quotes removed
  int line = 0;
};

// The file's lines without line ends; comments and blank lines dropped.
std::vector<SourceLine> ReadSourceLines(const std::filesystem::path& file);
// The whole file as bytes, unchanged.
std::string ReadSourceFile(const std::filesystem::path& file);

// "name: value" (a value in double quotes is taken as written between them).
Setting ParseSetting(const std::filesystem::path& file, const SourceLine& line);

// "14 on 1" -> foreground 14, background 1.
void ParseColours(const std::filesystem::path& file, const Setting& setting, uint8_t& foreground,
                  uint8_t& background);
// A whole decimal number in [low, high].
long ParseNumber(const std::filesystem::path& file, int line, std::string_view text, long low,
                 long high);

// Throws std::runtime_error naming the file and line.
[[noreturn]] void SourceError(const std::filesystem::path& file, int line, const std::string& what);

}  // namespace demo
