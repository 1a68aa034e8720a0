#include "dos/ChildProgram.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "dos/HostNames.h"

namespace fs = std::filesystem;

namespace dos {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A host name as one shell word: left alone when it holds only characters
// no shell treats specially, otherwise in single quotes.
std::string ShellWord(const std::string& text) {
  static constexpr std::string_view Safe =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_@%+=:,./-";
  if (!text.empty() && text.find_first_not_of(Safe) == std::string::npos) return text;
  return QuotedForShell(text);
}

bool IsDosPath(std::string_view word) {
  return (word.size() >= 2 && word[1] == ':' &&
          ((word[0] >= 'A' && word[0] <= 'Z') || (word[0] >= 'a' && word[0] <= 'z'))) ||
         word.find('\\') != std::string_view::npos;
}

// Quotes, variables and command substitution belong to the sysop's shell
// syntax; such words are never touched.
bool HasShellSyntax(std::string_view word) { return word.find_first_of("'\"`$") != std::string_view::npos; }

bool IsRegularFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool IsExecutable(const fs::path& path) { return IsRegularFile(path) && ::access(path.c_str(), X_OK) == 0; }

// "QEDIT.EXE" also names "qedit": DOS programs lose the extension on a
// host. Gives the name itself, and without such an extension.
std::vector<std::string> ProgramNames(std::string_view word) {
  std::vector<std::string> names{std::string(word)};
  if (word.size() > 4) {
    std::string_view ext = word.substr(word.size() - 4);
    if (EqualNoCase(ext, ".EXE") || EqualNoCase(ext, ".COM") || EqualNoCase(ext, ".BAT"))
      names.emplace_back(word.substr(0, word.size() - 4));
  }
  return names;
}

// The command word: found on PATH or through the drives, without regard
// to case. Empty when it stays as typed.
std::string HostCommand(const Drives& drives, std::string_view word) {
  if (IsDosPath(word)) {
    std::string abs = drives.Absolute(word);
    for (const std::string& name : ProgramNames(abs)) {
      fs::path host;
      if (drives.ToHost(name, host) == 0 && IsExecutable(host)) return ShellWord(host.string());
    }
    return {};
  }
  if (word.find('/') != std::string_view::npos) return {};
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    size_t colon = dirs.find(':');
    std::string_view part = dirs.substr(0, colon);
    // An empty entry would mean Kestrel's own directory: not searched.
    const fs::path dir(part);
    for (const std::string& name : ProgramNames(word)) {
      if (part.empty()) break;
      auto real = FindNameNoCase(dir, name);
      if (real && IsExecutable(dir / *real)) return *real == word ? std::string() : ShellWord(*real);
    }
    if (colon == std::string_view::npos) break;
    dirs.remove_prefix(colon + 1);
  }
  return {};
}

// Another word: a file or directory it names gets its real name; a DOS
// path its host path. Empty when it stays as typed.
std::string HostArgument(const Drives& drives, const fs::path& hostCwd, std::string_view word) {
  std::error_code ec;
  if (IsDosPath(word)) {
    fs::path host;
    if (drives.ToHost(word, host) == 0 && fs::exists(host, ec)) return ShellWord(host.string());
    return {};
  }
  if (word.find('/') != std::string_view::npos) return {};
  auto real = FindNameNoCase(hostCwd, word);
  if (!real || *real == word || !fs::exists(hostCwd / *real, ec)) return {};
  return ShellWord(*real);
}

}  // namespace

std::string QuotedForShell(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

std::vector<std::string> CommandProcessors() {
  std::vector<std::string> names;
  for (const char* variable : {"COMSPEC", "SHELL"}) {
    const char* value = std::getenv(variable);
    if (value && *value) names.emplace_back(value);
  }
  names.emplace_back("/bin/sh");
  return names;
}

std::string CommandProcessor() { return CommandProcessors().front(); }

std::string HostCommandLine(const Drives& drives, std::string_view dosLine) {
  fs::path hostCwd;
  bool haveCwd = drives.ToHost(drives.CurrentDirectory(), hostCwd) == 0;
  std::string out;
  bool first = true;
  size_t i = 0;
  while (i < dosLine.size()) {
    if (IsBlank(dosLine[i])) {
      out += dosLine[i++];
      continue;
    }
    // A word runs to the next blank outside quotes.
    size_t start = i;
    char quote = 0;
    for (; i < dosLine.size(); ++i) {
      char c = dosLine[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '\'' || c == '"') {
        quote = c;
      } else if (IsBlank(c)) {
        break;
      }
    }
    std::string_view word = dosLine.substr(start, i - start);
    std::string host;
    if (!HasShellSyntax(word)) {
      if (first)
        host = HostCommand(drives, word);
      else if (haveCwd)
        host = HostArgument(drives, hostCwd, word);
    }
    out += host.empty() ? std::string(word) : host;
    first = false;
  }
  return out;
}

}  // namespace dos
