/*
 * Finds the entries of one host directory whose names match a DOS wildcard. FindNames and
 * FindFiles both split the pattern with PlaceOf, turn its directory into a host path through
 * Drives, then walk that directory and put the names to WildcardMatch. FindNames keeps bare names,
 * while FindFiles also examines each match and filters it by attribute. Both clear the caller's
 * vector first and give FileNotFound when nothing is left in it.
 */
#include "dos/DirSearch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "dos/AsciiCase.h"
#include "dos/Errors.h"
#include "dos/HostNames.h"

namespace fs = std::filesystem;

namespace dos {

namespace {

// One part (name or extension) against its pattern part. '*' matches any
// run of characters; '?' one character, or nothing once the name part has
// ended and only wildcards remain. A table over both suffixes keeps it
// quadratic whatever the pattern.
bool MatchPart(std::string_view pattern, std::string_view name) {
  const size_t np = pattern.size(), nn = name.size();
  // match[i * (nn + 1) + j]: pattern from i matches name from j.
  std::vector<char> match((np + 1) * (nn + 1), 0);
  auto at = [&](size_t i, size_t j) -> char& { return match[i * (nn + 1) + j]; };
  // Only the two empty suffixes match at the start; the other cells of the last row stay 0, so a
  // used-up pattern never matches leftover characters.
  at(np, nn) = 1;
  // Filled backwards, because a cell reads the row after its own and, for '*', also the next cell
  // of its own row.
  for (size_t i = np; i-- > 0;) {
    char p = pattern[i];
    for (size_t j = nn + 1; j-- > 0;) {
      if (j == nn)
        at(i, j) = (p == '?' || p == '*') && at(i + 1, j);
      else if (p == '*')
        at(i, j) = at(i + 1, j) || at(i, j + 1);
      else
        at(i, j) = (p == '?' || AsciiUpper(p) == AsciiUpper(name[j])) && at(i + 1, j + 1);
    }
  }
  return at(0, 0);
}

struct Parts {
  std::string_view name, extension;
};

// "." and ".." are names without an extension; otherwise the split is at
// the last dot, so ".MNU" has an empty name part.
Parts Split(std::string_view text) {
  if (text == "." || text == "..") return {text, {}};
  size_t dot = text.rfind('.');
  if (dot == std::string_view::npos) return {text, {}};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

bool IsHiddenName(std::string_view name) { return name.size() > 1 && name[0] == '.' && name != ".."; }

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  // "*" has an empty extension part, so it matches "README" but not "A.TXT"; "*.*" matches both.
  Parts p = Split(pattern), n = Split(name);
  return MatchPart(p.name, n.name) && MatchPart(p.extension, n.extension);
}

namespace {

// A pattern's directory (absolute, as DOS text) and the wildcard of its
// names ("*.*" when it ends in a backslash).
struct SearchPlace {
  std::string dosDir, filePart;
};

// "C:*.MNU" gives "C:" and "*.MNU", and Absolute then fills in drive C's own current directory.
SearchPlace PlaceOf(const Drives& drives, std::string_view pattern) {
  std::string text(pattern);
  std::replace(text.begin(), text.end(), '/', '\\');
  size_t cut = text.rfind('\\');
  std::string dirPart, filePart;
  if (cut != std::string::npos) {
    // The backslash stays with the directory: without it "\*.MNU" would leave an empty part, which
    // means the current directory and not the root.
    dirPart = text.substr(0, cut + 1);
    filePart = text.substr(cut + 1);
  } else if (text.size() >= 2 && text[1] == ':') {
    dirPart = text.substr(0, 2);
    filePart = text.substr(2);
  } else {
    filePart = text;
  }
  if (filePart.empty()) filePart = "*.*";
  return {drives.Absolute(dirPart), filePart};
}

bool ByNameWithoutCase(const std::string& a, const std::string& b) {
  std::string ua = AsciiUpper(a), ub = AsciiUpper(b);
  // Names that differ only in case fall back to byte order, "A.MNU" before "a.mnu", so the result
  // does not depend on the host's listing order.
  return ua != ub ? ua < ub : a < b;
}

}  // namespace

DosError FindNames(const Drives& drives, std::string_view pattern, std::vector<std::string>& names) {
  names.clear();
  const SearchPlace place = PlaceOf(drives, pattern);
  fs::path host;
  if (int error = drives.ToHost(place.dosDir, host)) return error;
  std::error_code ec;
  if (!fs::is_directory(host, ec)) return PathNotFound;
  for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!IsHiddenName(name) && WildcardMatch(place.filePart, name)) names.push_back(name);
  }
  // After a failure partway through the listing, names may hold an unsorted part of it.
  if (ec) return ErrorFromErrno(ec.value(), false);
  std::sort(names.begin(), names.end(), ByNameWithoutCase);
  return names.empty() ? FileNotFound : Ok;
}

DosError FindFiles(const Drives& drives, std::string_view pattern, uint8_t attributeMask,
                   std::vector<DirEntry>& found) {
  found.clear();
  const SearchPlace place = PlaceOf(drives, pattern);
  const std::string& dosDir = place.dosDir;
  const std::string& filePart = place.filePart;
  fs::path host;
  if (int error = drives.ToHost(dosDir, host)) return error;
  std::error_code ec;
  if (!fs::is_directory(host, ec)) return PathNotFound;

  bool wantDirs = attributeMask & attr::Directory;
  bool wantHidden = attributeMask & attr::Hidden;
  int dirFd = ::open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return ErrorFromErrno(errno, false);
  auto describe = [&](const std::string& name, DirEntry& entry) {
    struct stat st;
    // Flag 0 follows links, so a link to a directory counts as a directory and a link to a file
    // shows its target's size and time.
    if (::fstatat(dirFd, name.c_str(), &st, 0) != 0) return false;  // a dangling link
    entry.name = name;
    entry.size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
    entry.modified = st.st_mtime;
    entry.attributes = 0;
    if (S_ISDIR(st.st_mode)) entry.attributes |= attr::Directory;
    if (IsHiddenName(name)) entry.attributes |= attr::Hidden;
    // The mode bits are tested as well because root passes faccessat even on a file of mode 0444.
    if ((st.st_mode & 0222) == 0 || ::faccessat(dirFd, name.c_str(), W_OK, AT_EACCESS) != 0)
      entry.attributes |= attr::ReadOnly;
    return true;
  };
  auto wanted = [&](const DirEntry& entry) {
    if ((entry.attributes & attr::Directory) && !wantDirs) return false;
    if ((entry.attributes & attr::Hidden) && !wantHidden) return false;
    return true;
  };

  std::vector<DirEntry> dots, rest;
  bool atRoot = dosDir.size() <= 3;  // "C:\"
  if (!atRoot && wantDirs) {
    for (const char* dot : {".", ".."}) {
      DirEntry entry;
      if (WildcardMatch(filePart, dot) && describe(dot, entry)) dots.push_back(entry);
    }
  }
  // directory_iterator leaves out "." and "..", so the two are not listed twice.
  for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!WildcardMatch(filePart, name)) continue;
    DirEntry entry;
    if (describe(name, entry) && wanted(entry)) rest.push_back(entry);
  }
  ::close(dirFd);
  std::sort(rest.begin(), rest.end(),
            [](const DirEntry& a, const DirEntry& b) { return ByNameWithoutCase(a.name, b.name); });
  // The dots stay out of the sort, where a name such as "#A" would come before them.
  found = std::move(dots);
  found.insert(found.end(), rest.begin(), rest.end());
  return found.empty() ? FileNotFound : Ok;
}

}  // namespace dos
