/*
 * Answers whether a path exists by searching for it and judging the DOS error.
 */
#include "check/PathExists.h"

#include <string>
#include <vector>

#include "dos/DirSearch.h"
#include "dos/Errors.h"

namespace kestrel {

namespace {

// Without these attributes, hidden, system and directory entries could be missed by the search.
constexpr uint8_t AnyEntry = dos::attr::Directory | dos::attr::Hidden | dos::attr::System | dos::attr::ReadOnly |
                             dos::attr::Archive;

bool IsRoot(std::string_view path) {
  return path == "\\" || (path.size() == 2 && path[1] == ':') || (path.size() == 3 && path[1] == ':' && path[2] == '\\');
}

}  // namespace

bool DirectoryExists(const dos::Drives& drives, std::string_view path) {
  std::string pattern = path.empty() ? std::string(".") : std::string(path);
  if (pattern.back() != '\\' && pattern.back() != ':') pattern += '\\';
  std::vector<dos::DirEntry> found;
  int error = dos::FindFiles(drives, pattern + "*.*", AnyEntry, found);
  // File not found still means the directory could be searched: it is merely empty.
  return error == dos::Ok || error == dos::FileNotFound;
}

bool NameExists(const dos::Drives& drives, std::string_view path) {
  if (path.empty() || path.find_first_of("*?") != std::string_view::npos) return false;
  // A root has no directory entry of its own to find, so its contents are searched instead.
  if (IsRoot(path)) return DirectoryExists(drives, path);
  // "C:\FILES\" names the directory C:\FILES.
  while (path.size() > 1 && path.back() == '\\' && !IsRoot(path)) path.remove_suffix(1);
  // Stripping can leave a root: "C:\\" with two backslashes becomes "C:\".
  if (IsRoot(path)) return DirectoryExists(drives, path);
  std::vector<dos::DirEntry> found;
  return dos::FindFiles(drives, path, AnyEntry, found) == dos::Ok;
}

}  // namespace kestrel
