// The program's folders stand in layers: each may include only the folders
// below it, so that an upward include cannot creep in unnoticed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// The lookup is not transitive: help may use ui, and ui may use dos, yet help may not include dos
// itself. A folder's own name is left out of its set because the test accepts it separately.
const std::map<std::string, std::set<std::string>>& AllowedIncludes() {
  static const std::map<std::string, std::set<std::string>> table = {
      {"kit", {}},
      {"dos", {"kit"}},  // the console device writes into the screen model
      {"ui", {"kit", "dos"}},
      {"help", {"kit", "ui"}},
      {"menu", {"kit", "dos", "ui"}},
      {"config", {"kit", "dos", "ui", "menu"}},
      {"text", {"kit", "dos", "ui", "help", "menu", "config"}},
      {"simulation", {"kit", "dos", "ui", "menu", "config", "text"}},
      {"print", {"kit", "dos", "ui", "menu", "config", "text"}},
      {"check", {"kit", "dos", "ui", "menu", "config"}},  // the menu checker and the menu tree
      {"editor", {"kit", "dos", "ui", "help", "menu", "config", "text", "check"}},
      {"global", {"kit", "dos", "ui", "menu", "config", "editor"}},
      {"app", {"kit", "dos", "ui", "help", "menu", "config", "text", "simulation", "print", "check", "editor",
               "global"}},
  };
  return table;
}

TEST(Layers, EachFolderIncludesOnlyTheFoldersBelowIt) {
  const fs::path src = fs::path(KESTREL_SOURCE_DIR) / "src";
  // Matches quoted includes with a lowercase folder in front and captures that first folder;
  // system headers in angle brackets do not match.
  const std::regex include(R"re(^\s*#\s*include\s+"([a-z]+)/)re");
  int files = 0;
  for (const auto& item : fs::recursive_directory_iterator(src)) {
    if (!item.is_regular_file()) continue;
    std::string ext = item.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    // The first part of the path below src: "ui/Utilities.h" gives "ui". A source file directly in
    // src gives its own name, which has no entry in the table.
    std::string folder = item.path().lexically_relative(src).begin()->string();
    auto allowed = AllowedIncludes().find(folder);
    // ASSERT and not EXPECT, since the iterator is dereferenced further down.
    ASSERT_NE(allowed, AllowedIncludes().end()) << "a folder without a layer: " << folder;
    ++files;
    std::ifstream in(item.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      std::string used = match[1];
      EXPECT_TRUE(used == folder || allowed->second.count(used))
          << item.path().lexically_relative(src).string() << ":" << number << " includes " << used;
    }
  }
  // Without this a src folder holding no sources would pass with nothing checked.
  EXPECT_GT(files, 0);
}

}  // namespace
