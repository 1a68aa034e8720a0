/*
 * Turns a file name into one shell word and capitalises a command line while leaving quoted words
 * alone. Paths and bare names are looked up on the host first; a failed lookup still gives the
 * name as passed, quoted.
 */
#include "text/ShellWords.h"

#include <filesystem>

#include "dos/ChildProgram.h"
#include "dos/Drives.h"

namespace kestrel {

namespace {

constexpr std::string_view PlainCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_@%+=:,.-";

bool IsDosPath(std::string_view name) {
  return name.find_first_of("\\/") != std::string_view::npos || (name.size() >= 2 && name[1] == ':');
}

}  // namespace

std::string FileNameWord(const dos::Drives& drives, std::string_view name) {
  // An empty name would pass the character search too, and returned bare it would vanish from the
  // command line, so it goes on to be quoted.
  if (!name.empty() && name.find_first_not_of(PlainCharacters) == std::string_view::npos) return std::string(name);
  std::filesystem::path host;
  if (IsDosPath(name)) {
    if (drives.ToHost(drives.Absolute(name), host) == 0) return dos::QuotedForShell(host.string());
  } else if (drives.ToHost(drives.CurrentDirectory(), host) == 0) {
    if (auto real = dos::FindNameNoCase(host, name)) return dos::QuotedForShell(*real);
  }
  return dos::QuotedForShell(name);
}

std::string UpperCaseOutsideQuotes(std::string_view line) {
  std::string out(line);
  bool quoted = false;
  for (size_t i = 0; i < out.size(); ++i) {
    char& c = out[i];
    // In 'it'\''s' the second quote closes, the backslash skips the third and the fourth opens
    // again, so the s keeps its case.
    if (c == '\'') {
      quoted = !quoted;
    } else if (!quoted && c == '\\') {
      ++i;  // an escaped character, such as the quote of '\''
    } else if (!quoted && c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return out;
}

}  // namespace kestrel
