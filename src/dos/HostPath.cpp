/*
 * Turns a host path into a DOS path: the path is made absolute, its links are resolved, and it is
 * rebuilt from the components below the longest drive mapping that contains it.
 */
#include "dos/HostPath.h"

#include <system_error>
#include <vector>

#include "dos/Errors.h"
#include "dos/HostNames.h"

namespace fs = std::filesystem;

namespace dos {

DosError DosPathOfHost(const Drives& drives, const fs::path& host, std::string& dosPath) {
  std::error_code ec;
  fs::path absolute = fs::absolute(host, ec);
  if (ec) absolute = host;
  // Links resolved as the mappings have them, the file itself may be new.
  fs::path clean = fs::weakly_canonical(absolute, ec);
  if (ec) clean = absolute;
  clean = clean.lexically_normal();

  int bestDrive = -1;
  size_t bestLength = 0;
  std::vector<std::string> bestNames, names;
  for (char drive = 'A'; drive <= 'Z'; ++drive) {
    std::optional<fs::path> mapping = drives.MappingOf(drive);
    if (!mapping || !RelativeComponents(*mapping, clean, names)) continue;
    size_t length = static_cast<size_t>(std::distance(mapping->begin(), mapping->end()));
    // Strictly longer, so when two drives map to the same directory the earlier letter wins.
    if (bestDrive < 0 || length > bestLength) {
      bestDrive = drive;
      bestLength = length;
      bestNames = names;
    }
  }
  if (bestDrive < 0) return InvalidDrive;
  dosPath = std::string(1, static_cast<char>(bestDrive)) + ":";
  // The drive's root has no components to bring a backslash, so it is added here: "C:" becomes
  // "C:\".
  if (bestNames.empty()) dosPath += "\\";
  for (const std::string& name : bestNames) {
    // dosPath is already partly written here, so it counts only when Ok is returned.
    if (name.find('\\') != std::string::npos) return PathNotFound;
    dosPath += "\\" + name;
  }
  return Ok;
}

}  // namespace dos
