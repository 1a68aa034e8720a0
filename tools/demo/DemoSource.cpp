/*
 * Reads text sources and parses their settings, numbers and colour pairs. A file is read whole,
 * split into numbered lines, and each line can then be turned into a setting whose value the
 * number and colour parsers check. The line number travels along, so an error at any stage can
 * name its place by exception.
 */
#include "demo/DemoSource.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace demo {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

}  // namespace

void SourceError(const std::filesystem::path& file, int line, const std::string& what) {
  throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

std::string ReadSourceFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  // An empty file makes this insertion fail, but only the local stream is marked, so the result is
  // simply an empty string.
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<SourceLine> ReadSourceLines(const std::filesystem::path& file) {
  std::istringstream in(ReadSourceFile(file));
  std::vector<SourceLine> lines;
  std::string text;
  // The count includes skipped lines, so numbers match what an editor shows.
  for (int number = 1; std::getline(in, text); ++number) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::string_view trimmed = Trim(text);
    // A # marks a comment only as the first character after blanks; later in a line it is data.
    if (trimmed.empty() || trimmed.front() == '#') continue;
    // The text is stored with its outer blanks; trimming served only the test above.
    lines.push_back(SourceLine{text, number});
  }
  return lines;
}

Setting ParseSetting(const std::filesystem::path& file, const SourceLine& line) {
  // The first colon separates, so a value such as C:\RA keeps its own.
  size_t colon = line.text.find(':');
  if (colon == std::string::npos) SourceError(file, line.number, "expected 'name: value'");
  Setting setting;
  setting.line = line.number;
  for (char c : Trim(std::string_view(line.text).substr(0, colon)))
    setting.name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string_view value = Trim(std::string_view(line.text).substr(colon + 1));
  // Quotes come off after trimming, which lets a value keep outer blanks. The size test stops a
  // lone quote from matching as both ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  setting.value = std::string(value);
  return setting;
}

long ParseNumber(const std::filesystem::path& file, int line, std::string_view text, long low,
                 long high) {
  text = Trim(text);
  long value = 0;
  if (text.empty()) SourceError(file, line, "expected a number");
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
      SourceError(file, line, "not a number: " + std::string(text));
    value = value * 10 + (c - '0');
    // Stopping once past high keeps value from overflowing on long input: with high 255, "99999"
    // stops at 999 and is reported as out of range.
    if (value > high) break;
  }
  if (value < low || value > high)
    SourceError(file, line,
                "out of range " + std::to_string(low) + "-" + std::to_string(high) + ": " +
                    std::string(text));
  return value;
}

void ParseColours(const std::filesystem::path& file, const Setting& setting, uint8_t& foreground,
                  uint8_t& background) {
  size_t on = setting.value.find(" on ");
  if (on == std::string::npos)
    SourceError(file, setting.line, "expected 'FOREGROUND on BACKGROUND'");
  std::string_view value = setting.value;
  foreground = static_cast<uint8_t>(ParseNumber(file, setting.line, value.substr(0, on), 0, 15));
  // The separator is four characters long: in "14 on 1" it starts at 2, so the background starts
  // at 6.
  background = static_cast<uint8_t>(ParseNumber(file, setting.line, value.substr(on + 4), 0, 7));
}

}  // namespace demo
