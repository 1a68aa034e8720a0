/*
 * Turns a DOS file name into one word of a host shell line. A name with a drive or directory is
 * mapped to its host path, while a bare name is matched without regard to case in the current
 * directory. Word then quotes whatever holds a character outside the plain set.
 */
#include "text/ShellWords.h"

#include <filesystem>

#include "dos/ChildProgram.h"
#include "dos/Drives.h"
#include "dos/HostNames.h"

namespace kestrel {

namespace {

constexpr std::string_view PlainCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_@%+=:,.-";

bool IsDosPath(std::string_view name) {
  return name.find_first_of("\\/") != std::string_view::npos || (name.size() >= 2 && name[1] == ':');
}

bool IsPlain(std::string_view word) {
  return !word.empty() && word.find_first_not_of(PlainCharacters) == std::string_view::npos;
}

std::string Word(std::string_view name) { return IsPlain(name) ? std::string(name) : dos::QuotedForShell(name); }

}  // namespace

std::string FileNameWord(const dos::Drives& drives, std::string_view name) {
  std::filesystem::path host;
  if (IsDosPath(name)) {
    if (drives.ToHost(drives.Absolute(name), host) == 0) return Word(host.string());
    return Word(name);
  }
  std::string real(name);
  // Without a match, as for a file still to be created, the name stays as given.
  if (drives.ToHost(drives.CurrentDirectory(), host) == 0)
    if (auto found = dos::FindNameNoCase(host, name)) real = *found;
  // A program would take "-rf.ANS" for its options; "./-rf.ANS" is the
  // same file.
  if (!real.empty() && real[0] == '-') return IsPlain(real) ? "./" + real : dos::QuotedForShell("./" + real);
  return Word(real);
}

}  // namespace kestrel
