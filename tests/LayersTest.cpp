// The program's folders stand in layers: each includes only folders below
// it, so that an upward include cannot creep in unnoticed. A header and its
// source form one unit, and no units include each other, directly or round
// a longer loop, so that each can be read and tested before those that use
// it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "dos/TempTree.h"

namespace {

namespace fs = std::filesystem;

using FolderTable = std::map<std::string, std::set<std::string>>;
using LayerOrder = std::vector<std::set<std::string>>;

// From the bottom up; folders of one layer stand side by side and include
// nothing of each other.
const LayerOrder& ProgramLayers() {
  static const LayerOrder layers = {
      {"kit", "dos"}, {"ui"},     {"help"},   {"menu"}, {"config"}, {"text"},
      {"simulation", "print", "check"},      {"editor"}, {"global"}, {"app"},
  };
  return layers;
}

// What each folder includes today, exactly: an allowance that nothing uses
// any more fails too, so that the table stays the true graph.
const FolderTable& ProgramIncludes() {
  static const FolderTable table = {
      {"kit", {}},
      {"dos", {}},
      {"ui", {"kit", "dos"}},
      {"help", {"kit"}},
      {"menu", {"kit", "dos"}},
      {"config", {"kit", "dos"}},
      {"text", {"kit", "dos", "ui", "menu", "config"}},
      {"simulation", {"kit", "dos", "ui", "menu", "config", "text"}},
      {"print", {"kit", "dos", "ui", "menu"}},
      {"check", {"kit", "dos", "menu", "config"}},  // the menu checker and the menu tree
      {"editor", {"kit", "dos", "ui", "help", "menu", "config", "text", "check"}},
      {"global", {"kit", "dos", "ui", "menu", "editor"}},
      {"app", {"kit", "dos", "ui", "help", "menu", "config", "text", "simulation", "print", "check", "editor",
               "global"}},
  };
  return table;
}

struct Include {
  std::string file;  // "ui/Dialogs.cpp"
  int line;
  std::string target;  // "kit/Kit.h"
};

std::string FolderOf(const std::string& path) { return path.substr(0, path.find('/')); }
// "ui/Dialogs" for both ui/Dialogs.h and ui/Dialogs.cpp.
std::string UnitOf(const std::string& path) { return fs::path(path).replace_extension().generic_string(); }
std::string Where(const Include& include) { return include.file + ":" + std::to_string(include.line); }

// Every quoted include of a folder's file, in the .h and .cpp files below src.
std::vector<Include> ReadIncludes(const fs::path& src, std::vector<std::string>& files) {
  const std::regex pattern(R"re(^\s*#\s*include\s+"([a-z]+/[^"]+)")re");
  std::vector<Include> includes;
  for (const auto& item : fs::recursive_directory_iterator(src)) {
    std::string ext = item.path().extension().string();
    if (!item.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::string file = item.path().lexically_relative(src).generic_string();
    files.push_back(file);
    std::ifstream in(item.path());
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
      std::smatch match;
      if (std::regex_search(text, match, pattern)) includes.push_back({file, number, match[1]});
    }
  }
  std::sort(files.begin(), files.end());
  std::sort(includes.begin(), includes.end(),
            [](const Include& a, const Include& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
  return includes;
}

// The loops among units, each told by the includes that close it: the
// strongly connected parts of the graph (Tarjan), each walked from its
// first unit along a shortest way back.
std::vector<std::string> IncludeLoops(const std::vector<Include>& includes) {
  std::map<std::string, std::map<std::string, const Include*>> edges;  // unit -> unit -> first include
  for (const Include& include : includes) {
    std::string from = UnitOf(include.file), to = UnitOf(include.target);
    if (from != to) edges[from].emplace(to, &include);
    edges[to];
  }
  std::map<std::string, int> index, low;
  std::set<std::string> onStack;
  std::vector<std::string> stack;
  std::vector<std::set<std::string>> parts;
  int counter = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& unit) {
    index[unit] = low[unit] = counter++;
    stack.push_back(unit);
    onStack.insert(unit);
    for (const auto& [next, via] : edges[unit]) {
      if (!index.count(next)) {
        visit(next);
        low[unit] = std::min(low[unit], low[next]);
      } else if (onStack.count(next)) {
        low[unit] = std::min(low[unit], index[next]);
      }
    }
    if (low[unit] != index[unit]) return;
    std::set<std::string> part;
    std::string member;
    do {
      member = stack.back();
      stack.pop_back();
      onStack.erase(member);
      part.insert(member);
    } while (member != unit);
    if (part.size() > 1) parts.push_back(part);
  };
  for (const auto& [unit, targets] : edges)
    if (!index.count(unit)) visit(unit);

  std::vector<std::string> loops;
  for (const std::set<std::string>& part : parts) {
    const std::string& start = *part.begin();
    std::map<std::string, std::string> cameFrom;
    std::vector<std::string> queue{start};
    for (size_t at = 0; at < queue.size() && !cameFrom.count(start); ++at)
      for (const auto& [next, via] : edges[queue[at]])
        if (part.count(next) && !cameFrom.count(next)) {
          cameFrom[next] = queue[at];
          queue.push_back(next);
        }
    std::vector<std::string> steps;
    std::string unit = start;
    do {
      const std::string& before = cameFrom[unit];
      const Include& via = *edges[before][unit];
      steps.insert(steps.begin(), Where(via) + " includes " + via.target);
      unit = before;
    } while (unit != start);
    std::string loop = "units include each other: ";
    for (size_t i = 0; i < steps.size(); ++i) loop += (i ? ", " : "") + steps[i];
    loops.push_back(loop);
  }
  std::sort(loops.begin(), loops.end());
  return loops;
}

// Every fault of the tree below src against the table and the order.
std::vector<std::string> LayerFaults(const fs::path& src, const FolderTable& table, const LayerOrder& order) {
  std::vector<std::string> faults;
  std::map<std::string, size_t> rank;
  for (size_t i = 0; i < order.size(); ++i)
    for (const std::string& folder : order[i]) rank[folder] = i;
  for (const auto& [folder, below] : table)
    for (const std::string& used : below)
      if (!rank.count(folder) || !rank.count(used) || rank[used] >= rank[folder])
        faults.push_back("the table lets " + folder + " include " + used + ", which is not below it");

  std::vector<std::string> files;
  std::vector<Include> includes = ReadIncludes(src, files);
  std::set<std::string> folders;
  for (const std::string& file : files) folders.insert(FolderOf(file));
  for (const std::string& folder : folders)
    if (!table.count(folder)) faults.push_back("a folder without a layer: " + folder);

  std::set<std::pair<std::string, std::string>> used;
  for (const Include& include : includes) {
    std::string from = FolderOf(include.file), to = FolderOf(include.target);
    if (from == to) continue;
    used.emplace(from, to);
    auto allowed = table.find(from);
    if (allowed != table.end() && !allowed->second.count(to))
      faults.push_back(Where(include) + " includes " + include.target + ", which " + from + " may not");
  }
  for (const auto& [folder, below] : table)
    for (const std::string& to : below)
      if (folders.count(folder) && !used.count({folder, to}))
        faults.push_back("nothing in " + folder + " includes " + to + " any more: drop it from the table");

  std::vector<std::string> loops = IncludeLoops(includes);
  faults.insert(faults.end(), loops.begin(), loops.end());
  return faults;
}

std::string Lines(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
}

TEST(Layers, TheProgramIncludesOnlyDownwardAndWithoutLoops) {
  const fs::path src = fs::path(KESTREL_SOURCE_DIR) / "src";
  std::vector<std::string> files;
  ASSERT_GT(ReadIncludes(src, files).size(), 0u);
  std::vector<std::string> faults = LayerFaults(src, ProgramIncludes(), ProgramLayers());
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// A small tree with one of each fault, and downward includes and a source
// including its own header that are none.
TEST(Layers, UpwardIncludesLoopsAndUnusedAllowancesAreFound) {
  testing_support::TempTree tree;
  const fs::path src = tree / "src";
  auto WriteFile = [&](const char* file, const char* text) { tree.File(std::string("src/") + file, text); };
  WriteFile("kit/Cell.h", "#pragma once\n");
  WriteFile("kit/Screen.h", "#pragma once\n#include <vector>\n#include \"kit/Cell.h\"\n");
  WriteFile("kit/Screen.cpp", "#include \"kit/Screen.h\"\n");
  WriteFile("kit/Beep.cpp", "#include \"ui/Dialog.h\"\n");
  WriteFile("kit/Ring1.h", "#include \"kit/Ring2.h\"\n");
  WriteFile("kit/Ring2.h", "#include \"kit/Ring3.h\"\n");
  WriteFile("kit/Ring3.cpp", "#include \"kit/Ring3.h\"\n#include \"kit/Ring1.h\"\n");
  WriteFile("ui/Dialog.h", "#pragma once\n#include \"kit/Screen.h\"\n");
  WriteFile("ui/Dialog.cpp", "#include \"ui/Dialog.h\"\n#include \"ui/List.h\"\n");
  WriteFile("ui/List.h", "#pragma once\n  #  include \"ui/Dialog.h\"\n");
  WriteFile("extra/Notes.h", "#pragma once\n");

  const LayerOrder order = {{"kit", "dos"}, {"ui"}};
  EXPECT_EQ(LayerFaults(src, {{"kit", {}}, {"ui", {"kit", "dos"}}}, order),
            (std::vector<std::string>{
                "a folder without a layer: extra",
                "kit/Beep.cpp:1 includes ui/Dialog.h, which kit may not",
                "nothing in ui includes dos any more: drop it from the table",
                "units include each other: kit/Ring1.h:1 includes kit/Ring2.h, kit/Ring2.h:1 includes kit/Ring3.h, "
                "kit/Ring3.cpp:2 includes kit/Ring1.h",
                "units include each other: ui/Dialog.cpp:2 includes ui/List.h, ui/List.h:2 includes ui/Dialog.h",
            }));

  // The table itself keeps the order: an allowance upward, or between two
  // folders of one layer, is a fault even where it is used.
  EXPECT_EQ(LayerFaults(src, {{"kit", {"ui", "dos"}}, {"ui", {"kit"}}}, order),
            (std::vector<std::string>{
                "the table lets kit include dos, which is not below it",
                "the table lets kit include ui, which is not below it",
                "a folder without a layer: extra",
                "nothing in kit includes dos any more: drop it from the table",
                "units include each other: kit/Ring1.h:1 includes kit/Ring2.h, kit/Ring2.h:1 includes kit/Ring3.h, "
                "kit/Ring3.cpp:2 includes kit/Ring1.h",
                "units include each other: ui/Dialog.cpp:2 includes ui/List.h, ui/List.h:2 includes ui/Dialog.h",
            }));
}

}  // namespace
