/*
 * Composes DOS names and paths by text alone.
 */
#include "dos/PathText.h"

namespace dos {

std::string ForceExtension(std::string_view name, std::string_view extension) {
  // Without a dot find gives npos and the whole name stays: "README" with "BAK" gives
  // "README.BAK", and "A.B.C" gives "A.BAK".
  std::string out(name.substr(0, name.find('.')));
  out += '.';
  out += extension;
  return out;
}

std::string JoinPath(std::string_view first, std::string_view second) {
  std::string out(first);
  out += second;
  size_t pair = out.find("\\\\");
  if (pair != std::string::npos) out.erase(pair, 1);
  return out;
}

std::string PathIn(std::string_view directory, std::string_view name) {
  bool absolute = (name.size() >= 2 && name[1] == ':') || (!name.empty() && name[0] == '\\');
  if (absolute || directory.empty()) return std::string(name);
  std::string path(directory);
  // No backslash after a bare drive: "C:" and "X" give "C:X", which is not "C:\X".
  if (path.back() != '\\' && path.back() != ':') path += '\\';
  return path + std::string(name);
}

}  // namespace dos
