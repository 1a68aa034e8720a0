// The man page and the program agree on the options, and the page renders
// without a warning.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/Tmux.h"

namespace {

const std::string ManPage = std::string(KESTREL_SOURCE_DIR) + "/doc/kestrel.1.in";

// Every "--word" in a text.
std::set<std::string> OptionsIn(const std::string& text) {
  std::set<std::string> options;
  auto isWordChar = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
  for (size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
    size_t end = at + 2;
    if (end >= text.size() || !(text[end] >= 'a' && text[end] <= 'z')) continue;
    while (end < text.size() && isWordChar(text[end])) ++end;
    options.insert(text.substr(at, end - at));
    at = end - 2;
  }
  return options;
}

// The options the page describes: the tags of its OPTIONS section.
std::set<std::string> ManPageOptions() {
  std::ifstream in(ManPage);
  std::string line, tags;
  bool inOptions = false, tag = false;
  while (std::getline(in, line)) {
    if (line.rfind(".SH", 0) == 0) inOptions = line == ".SH OPTIONS";
    if (inOptions && tag) tags += line + "\n";
    tag = inOptions && line == ".TP";
  }
  // "\-" is roff for a plain hyphen.
  for (size_t at = tags.find("\\-"); at != std::string::npos; at = tags.find("\\-", at)) tags.erase(at, 1);
  return OptionsIn(tags);
}

TEST(ManPage, DescribesTheOptionsThatHelpShows) {
  std::string help = testing_support::CommandOutput(std::string(KESTREL_BINARY) + " --help");
  std::set<std::string> fromHelp = OptionsIn(help);
  ASSERT_FALSE(fromHelp.empty()) << help;
  EXPECT_EQ(ManPageOptions(), fromHelp);
}

TEST(ManPage, RendersWithoutWarnings) {
  if (std::system("groff -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "groff is not installed";
  std::string warnings = testing_support::CommandOutput("groff -man -ww -Tutf8 -z '" + ManPage + "' 2>&1");
  EXPECT_EQ(warnings, "");
  if (std::system("man --version >/dev/null 2>&1") != 0) return;
  std::string page = testing_support::CommandOutput("MANWIDTH=80 man --warnings -l '" + ManPage + "' 2>&1 >/dev/null");
  EXPECT_EQ(page, "");
}

}  // namespace
