/*
 * Reads patterns out of menu text and cuts a two-pattern file into its halves. AddPatternLines
 * passes the pattern through an entry record for each setting line, so the value parsing is left
 * to ApplyEntryLine. SplitPatternFile checks no settings; it only sorts lines, and keeps the line
 * count so that an error can be traced back to the file.
 */
#include "global/PatternText.h"

#include <algorithm>
#include <cctype>

#include "menu/MenuSource.h"

namespace kestrel {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool Skipped(std::string_view line) {
  line = Trim(line);
  return line.empty() || line.front() == '#' || line == "entry" || line.substr(0, 6) == "entry ";
}

// The settings a pattern tests or sets.
constexpr std::string_view PatternSettings[] = {"type", "key", "security", "flags", "data"};
constexpr std::string_view NewEntrySettings[] = {"display", "colours"};

template <size_t N>
bool In(const std::string_view (&names)[N], std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The next line of a text and what is left.
std::string_view NextLine(std::string_view& text) {
  // Without a newline the rest is the last line and text becomes empty, which ends the callers'
  // loops. "a\n" therefore gives one line, not two.
  size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

std::optional<PatternTextError> AddPatternLines(EntryPattern& pattern, std::string_view text, PatternUse use,
                                                std::vector<std::string>& given) {
  int number = 0;
  while (!text.empty()) {
    std::string_view line = NextLine(text);
    ++number;
    if (Skipped(line)) continue;
    // The line works on an encoded copy, and pattern is replaced only after every check below. A
    // refused line thus changes nothing, but the lines before it stay in the pattern.
    auto record = EncodeEntry(pattern);
    EntryLineOutcome outcome = ApplyEntryLine(line, record);
    const std::string& name = outcome.setting;
    auto fail = [&](std::string message) {
      return PatternTextError{number, (name.empty() ? "" : name + ": ") + message};
    };
    if (!outcome.message.empty()) return fail(outcome.message);
    if (!In(PatternSettings, name) && !(use == PatternUse::NewEntry && In(NewEntrySettings, name))) {
      if (In(NewEntrySettings, name)) return fail("only the entry an add appends has one; no run tests or changes it");
      return fail("not part of a pattern (type, key, security, flags and data are)");
    }
    // given belongs to the caller, so a repeat is also found across calls that share it.
    if (std::find(given.begin(), given.end(), name) != given.end()) return fail("given twice");
    given.push_back(name);
    pattern = DecodeEntry(record);
  }
  return std::nullopt;
}

PatternFileParts SplitPatternFile(std::string_view text) {
  PatternFileParts parts;
  int number = 0;
  bool first = true;
  while (!text.empty()) {
    std::string_view line = NextLine(text);
    ++number;
    std::string_view word = Trim(line);
    if (first && word == "search" && !parts.hasSecond) {
      // An empty line takes the place of "search", so line numbers in the first part equal those
      // of the file.
      parts.first += "\n";
      continue;
    }
    if (first && word == "with") {
      first = false;
      parts.hasSecond = true;
      parts.secondStartsAt = number;
      continue;
    }
    (first ? parts.first : parts.second) += std::string(line) + "\n";
  }
  return parts;
}

}  // namespace kestrel
