/*
 * Translates DOS paths into host paths over a table of 26 drive slots, each with an optional host
 * root and a current directory of its own. Absolute works on text alone; ToHost and
 * ChangeDirectory take its result and look the components up below the drive's root without regard
 * to case. Mappings belong before SetStart, which picks the current drive from those present, and
 * AutoMapFor searches upwards from the start it recorded.
 */
#include "dos/Drives.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "dos/Errors.h"
#include "dos/HostNames.h"

namespace fs = std::filesystem;

namespace dos {

namespace {

int DriveIndex(char drive) {
  if (drive >= 'a' && drive <= 'z') return drive - 'a';
  if (drive >= 'A' && drive <= 'Z') return drive - 'A';
  return -1;
}

// The letter is not checked here: "1:\X" counts as having a drive and is refused later, when
// DriveIndex gives -1.
bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

// An absolute, lexically clean host path; symbolic links in it resolved
// where they exist, so that mappings and the start compare alike.
fs::path CleanHost(const fs::path& dir) {
  std::error_code ec;
  fs::path abs = fs::absolute(dir, ec);
  if (ec) abs = dir;
  fs::path canon = fs::weakly_canonical(abs, ec);
  fs::path clean = (ec ? abs : canon).lexically_normal();
  // "/srv/bbs/" ends in an empty component, which would count in the length SetStart compares;
  // parent_path drops it. The root "/" has no relative part and stays.
  if (clean.has_relative_path() && !clean.has_filename()) clean = clean.parent_path();
  return clean;
}

// Applies ".." to split components; ".." at the root stays at the root.
void PushComponents(std::vector<std::string>& into, const std::vector<std::string>& parts) {
  for (const std::string& part : parts) {
    if (part == "..") {
      if (!into.empty()) into.pop_back();
    } else {
      into.push_back(part);
    }
  }
}

std::string JoinDos(const std::vector<std::string>& parts) {
  std::string out = "\\";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '\\';
    out += parts[i];
  }
  return out;
}

}  // namespace

Drives::Drives() {
  cwd_.fill("\\");
  map_['Z' - 'A'] = fs::path("/");
}

// Mapping a letter again puts its current directory back to the root, since the old one may not
// exist under the new host directory.
void Drives::Map(char drive, const fs::path& hostDir) {
  int index = DriveIndex(drive);
  if (index < 0) return;
  map_[index] = CleanHost(hostDir);
  cwd_[index] = "\\";
}

bool Drives::MapSpec(std::string_view mapping) {
  if (mapping.size() < 3 || DriveIndex(mapping[0]) < 0 || mapping[1] != '=') return false;
  Map(mapping[0], fs::path(std::string(mapping.substr(2))));
  return true;
}

bool Drives::MapList(std::string_view list) {
  bool allGood = true;
  while (!list.empty()) {
    size_t end = list.find(';');
    std::string_view item = list.substr(0, end);
    // A bad item does not stop the list: "C=/a;X;D=/b" maps C and D and still gives false. Empty
    // items are passed over.
    if (!item.empty() && !MapSpec(item)) allGood = false;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return allGood;
}

bool Drives::IsMapped(char drive) const {
  int index = DriveIndex(drive);
  return index >= 0 && map_[index].has_value();
}

std::optional<fs::path> Drives::MappingOf(char drive) const {
  int index = DriveIndex(drive);
  if (index < 0) return std::nullopt;
  return map_[index];
}

void Drives::SetStart(const fs::path& hostDir) {
  startHost_ = CleanHost(hostDir);
  int bestDrive = -1;
  size_t bestLength = 0;
  std::vector<std::string> bestParts, parts;
  for (int index = 0; index < 26; ++index) {
    if (!map_[index] || !RelativeComponents(*map_[index], startHost_, parts)) continue;
    size_t length = std::distance(map_[index]->begin(), map_[index]->end());
    // The deepest mapping that holds the start wins, and the lowest letter among equals. With
    // C=/srv and D=/srv/bbs, a start in /srv/bbs/menu compares lengths 2 and 3 and makes D
    // current.
    if (bestDrive < 0 || length > bestLength) {
      bestDrive = index;
      bestLength = length;
      bestParts = parts;
    }
  }
  if (bestDrive < 0) {
    // Begins at Y: the constructor fills Z and nothing empties a slot again.
    for (int index = 24; index >= 0 && bestDrive < 0; --index)
      if (!map_[index]) bestDrive = index;
    if (bestDrive < 0) return;  // all 26 letters mapped elsewhere
    map_[bestDrive] = fs::path("/");
    RelativeComponents(fs::path("/"), startHost_, bestParts);
  }
  currentDrive_ = static_cast<char>('A' + bestDrive);
  cwd_[bestDrive] = JoinDos(bestParts);
}

// Maps an unmapped letter to the nearest directory, from the start upwards, under which the whole
// path exists. With the start in /srv/bbs/menu, "C:\BBS\MENU\TOP.MNU" fails there and in /srv/bbs,
// then is found from /srv, which becomes C. The path is taken from the drive's root even without a
// leading backslash.
bool Drives::AutoMapFor(std::string_view dosPath) {
  if (!HasDrive(dosPath)) return false;
  int index = DriveIndex(dosPath[0]);
  if (index < 0 || map_[index]) return false;
  std::vector<std::string> parts;
  PushComponents(parts, SplitDosPath(dosPath.substr(2)));
  fs::path ancestor = startHost_.empty() ? CleanHost(fs::current_path()) : startHost_;
  for (;;) {
    fs::path host;
    std::error_code ec;
    if (ResolveNoCase(ancestor, parts, host) && fs::exists(host, ec)) {
      // An ancestor of the start is as clean as the start: no second look.
      map_[index] = ancestor;
      cwd_[index] = "\\";
      return true;
    }
    // Reached with "/" only after the root itself has been tried, so the climb ends here.
    if (!ancestor.has_relative_path()) return false;
    ancestor = ancestor.parent_path();
  }
}

std::string Drives::CurrentDirectory() const { return CurrentDirectoryOf(currentDrive_); }

std::string Drives::CurrentDirectoryOf(char drive) const {
  int index = DriveIndex(drive);
  if (index < 0) return std::string(1, drive) + ":\\";
  return std::string(1, static_cast<char>('A' + index)) + ":" + cwd_[index];
}

std::string Drives::Absolute(std::string_view dosPath) const {
  char drive = currentDrive_;
  if (HasDrive(dosPath)) {
    drive = dosPath[0];
    dosPath.remove_prefix(2);
  }
  int index = DriveIndex(drive);
  if (index >= 0) drive = static_cast<char>('A' + index);
  std::vector<std::string> parts;
  bool fromRoot = !dosPath.empty() && (dosPath[0] == '\\' || dosPath[0] == '/');
  // A relative path starts from the named drive's own directory: with D in \MENU, "D:..\X" gives
  // "D:\X" whatever drive is current.
  if (!fromRoot && index >= 0) parts = SplitDosPath(cwd_[index]);
  PushComponents(parts, SplitDosPath(dosPath));
  return std::string(1, drive) + ":" + JoinDos(parts);
}

DosError Drives::ToHost(std::string_view dosPath, fs::path& host) const {
  // A host call would stop at the NUL and act on a shorter name than the one given.
  if (dosPath.find('\0') != std::string_view::npos) return PathNotFound;
  std::string abs = Absolute(dosPath);
  int index = DriveIndex(abs[0]);
  if (index < 0 || !map_[index]) return InvalidDrive;
  // The result is ignored on purpose: a name that does not exist yet is no error here, and
  // MakeDirectory depends on that.
  ResolveNoCase(*map_[index], SplitDosPath(std::string_view(abs).substr(2)), host);
  return Ok;
}

DosError Drives::ChangeDirectory(std::string_view dosPath) {
  if (dosPath.empty()) return PathNotFound;
  if (dosPath.find('\0') != std::string_view::npos) return PathNotFound;
  // A bare "D:" only switches drives; D keeps the directory it was in.
  if (dosPath.size() == 2 && HasDrive(dosPath)) {
    if (!IsMapped(dosPath[0])) return InvalidDrive;
    currentDrive_ = static_cast<char>('A' + DriveIndex(dosPath[0]));
    return Ok;
  }
  std::string abs = Absolute(dosPath);
  int index = DriveIndex(abs[0]);
  if (index < 0 || !map_[index]) return InvalidDrive;
  // A named drive becomes current first, even when its directory is missing.
  if (HasDrive(dosPath)) currentDrive_ = static_cast<char>('A' + index);
  fs::path host;
  std::vector<std::string> real;
  std::error_code ec;
  if (!ResolveNoCase(*map_[index], SplitDosPath(std::string_view(abs).substr(2)), host, &real) ||
      !fs::is_directory(host, ec))
    return PathNotFound;
  // Stores the components collected in real rather than those typed, and only once the directory
  // is known to exist.
  cwd_[index] = JoinDos(real);
  currentDrive_ = static_cast<char>('A' + index);
  return Ok;
}

DosError ChangeDirectory(Drives& drives, std::string_view path) {
  // An empty path succeeds and changes nothing here, while the member function refuses it.
  if (path.empty()) return Ok;
  return drives.ChangeDirectory(path);
}

DosError Drives::MakeDirectory(std::string_view dosPath) {  fs::path host;
  if (int error = ToHost(dosPath, host)) return error;
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link also counts as a name already taken.
  if (fs::symlink_status(host, ec).type() != fs::file_type::not_found && !ec) return AccessDenied;
  // One level is made at a time; a missing parent is not created.
  if (!fs::is_directory(host.parent_path(), ec)) return PathNotFound;
  if (::mkdir(host.c_str(), 0777) != 0) return errno == ENOENT ? DosError(PathNotFound) : ErrorFromErrno(errno, true);
  return Ok;
}

}  // namespace dos
