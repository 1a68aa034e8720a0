#include "dos/HostNames.h"

#include <system_error>

#include "dos/AsciiCase.h"
#include "dos/Drives.h"
#include "dos/Errors.h"

namespace fs = std::filesystem;

namespace dos {

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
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

std::optional<std::string> FindNameNoCase(const fs::path& dir, std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  std::error_code ec;
  if (fs::symlink_status(dir / std::string(name), ec).type() != fs::file_type::not_found && !ec)
    return std::string(name);
  std::optional<std::string> best;
  // Several spellings may match; the smallest in byte order wins, so the
  // choice does not depend on the order the directory lists them in.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string found = it->path().filename().string();
    if (EqualNoCase(found, name) && (!best || found < *best)) best = found;
  }
  return best;
}

bool ResolveNoCase(const fs::path& root, const std::vector<std::string>& components, fs::path& host,
                   std::vector<std::string>* realNames) {
  host = root;
  bool found = true;
  if (realNames) realNames->clear();
  for (const std::string& part : components) {
    std::string name = part;
    if (found) {
      if (auto real = FindNameNoCase(host, part))
        name = *real;
      else
        found = false;
    }
    host /= name;
    if (realNames) realNames->push_back(name);
  }
  return found;
}

int MissingError(const fs::path& host) {
  std::error_code ec;
  return fs::is_directory(host.parent_path(), ec) ? FileNotFound : PathNotFound;
}

}  // namespace dos
