#include "dos/HostNames.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <system_error>

#include "dos/AsciiCase.h"
#include "dos/Errors.h"

namespace fs = std::filesystem;

namespace dos {

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

std::vector<std::string> SplitDosPath(std::string_view path) {
  std::vector<std::string> parts;
  std::string current;
  auto flush = [&] {
    if (!current.empty() && current != ".") parts.push_back(current);
    current.clear();
  };
  for (char c : path) {
    if (c == '\\' || c == '/')
      flush();
    else
      current.push_back(c);
  }
  flush();
  return parts;
}

bool RelativeComponents(const fs::path& outer, const fs::path& inner, std::vector<std::string>& parts) {
  auto o = outer.begin(), i = inner.begin();
  for (; o != outer.end(); ++o, ++i) {
    if (o->empty()) continue;  // a trailing separator
    if (i == inner.end() || *o != *i) return false;
  }
  parts.clear();
  for (; i != inner.end(); ++i)
    if (!i->empty() && *i != "/") parts.push_back(i->string());
  return true;
}

namespace {

// The directory's own spelling of a name that is not there as given.
std::optional<std::string> ScanNoCase(const fs::path& dir, std::string_view name) {
  std::optional<std::string> best;
  // Several spellings may match; the smallest in byte order wins, so the
  // choice does not depend on the order the directory lists them in.
  DIR* listing = ::opendir(dir.c_str());
  if (listing == nullptr) return best;
  while (const dirent* entry = ::readdir(listing)) {
    std::string_view found = entry->d_name;
    if (found == "." || found == "..") continue;
    if (EqualNoCase(found, name) && (!best || found < *best)) best = std::string(found);
  }
  ::closedir(listing);
  return best;
}

}  // namespace

std::optional<std::string> FindNameNoCase(const fs::path& dir, std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  struct stat st;
  if (::lstat((dir / std::string(name)).c_str(), &st) == 0) return std::string(name);
  return ScanNoCase(dir, name);
}

bool ResolveNoCase(const fs::path& root, const std::vector<std::string>& components, fs::path& host,
                   std::vector<std::string>* realNames) {
  if (realNames) realNames->clear();
  // Names are nearly always spelled as on the host: when the whole path, or
  // its directory, exists as given, every name above is the host's own and
  // one look settles them, instead of one per component.
  // Put together as text: appending to a path splits it anew each time.
  auto join = [](std::string& path, const std::string& name) {
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
  };
  std::string exactText = root.native();
  for (const std::string& part : components) join(exactText, part);
  fs::path exact(std::move(exactText));
  struct stat st;
  size_t known = 0;
  bool onlyLastMissing = false;
  bool plain = std::all_of(components.begin(), components.end(),
                           [](const std::string& part) { return !part.empty() && part.find('/') == std::string::npos; });
  if (!plain) {
  } else if (components.empty() || ::lstat(exact.c_str(), &st) == 0) {
    known = components.size();
  } else if (exact.has_parent_path() && ::stat(exact.parent_path().c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    known = components.size() - 1;
    onlyLastMissing = true;
  }
  if (known == components.size()) {
    host = std::move(exact);
    if (realNames) *realNames = components;
    return true;
  }
  std::string hostText = root.native();
  for (size_t i = 0; i < known; ++i) {
    join(hostText, components[i]);
    if (realNames) realNames->push_back(components[i]);
  }
  bool found = true;
  for (size_t i = known; i < components.size(); ++i) {
    std::string name = components[i];
    if (found) {
      // The last name was just looked for as given; only the listing is left.
      fs::path dir(hostText);
      if (auto real = onlyLastMissing ? ScanNoCase(dir, name) : FindNameNoCase(dir, name))
        name = *real;
      else
        found = false;
    }
    join(hostText, name);
    if (realNames) realNames->push_back(name);
  }
  host = fs::path(std::move(hostText));
  return found;
}

DosError MissingError(const fs::path& host) {
  std::error_code ec;
  return fs::is_directory(host.parent_path(), ec) ? FileNotFound : PathNotFound;
}

}  // namespace dos
