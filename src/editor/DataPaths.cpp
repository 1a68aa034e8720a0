/*
 * Resolves a file-path command's data to a directory; only data that is wholly a number is looked
 * up among the areas.
 */
#include "editor/DataPaths.h"

#include "dos/AsciiCase.h"
#include "editor/TextNumber.h"

namespace kestrel {

std::string DataPathOf(std::string_view data, const FileAreaList& areas) {
  if (dos::AsciiUpper(data.substr(0, 2)) == "/F") return {};
  TextNumber number = ReadNumber(data);
  if (!number.whole) return std::string(data);
  for (int i = 1; i <= areas.count; ++i)
    if (areas.entries[i].number == number.value) return areas.entries[i].path;
  return {};
}

std::string WithoutTrailingBackslash(std::string_view path) {
  // back() must not be called on an empty view, hence the first test.
  if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  return std::string(path);
}

}  // namespace kestrel
