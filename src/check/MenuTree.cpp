/*
 * Turns the list of reached menus into an indented tree or a Graphviz graph. Both start from a
 * Tree, which runs ReachFrom and groups the reaches by the one that led to them. The indented text
 * follows those groups down from the first menu, so a menu appears once. The graph takes its nodes
 * from the same list but goes through the entries of the readable menus again, to draw also the
 * links that the tree leaves out.
 */
#include "check/MenuTree.h"

#include <algorithm>
#include <map>
#include <vector>

#include "dos/Errors.h"
#include "kit/Cp437.h"
#include "menu/CommandTypes.h"

namespace kestrel {

namespace {

std::string MenuName(const std::string& file) {
  std::string name = file.size() > 4 && file.ends_with(".MNU") ? file.substr(0, file.size() - 4) : file;
  return kit::Cp437ToUtf8(name);
}

std::string KeyName(uint8_t key) {
  if (key == AutoHotKey) return "auto";
  if (key == ' ' || key == 0) return "-";
  return kit::Cp437ToUtf8(std::string(1, static_cast<char>(key)));
}

std::string TypeName(uint8_t type) {
  std::string name(CommandTypeName(type));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// The caller counts the characters, because text.size() counts bytes: a key that takes two bytes
// in UTF-8 still fills one column.
std::string Padded(std::string text, size_t characters, size_t width) {
  if (characters < width) text.append(width - characters, ' ');
  return text;
}

std::string State(const Reach& reach) {
  if (reach.error == 0) return "level " + std::to_string(reach.level);
  if (reach.error == 2) return "missing";
  return "cannot be read: " + dos::ErrorCodeText(reach.error);
}

// The reaches and, for each, the ones it leads to first, in entry order.
struct Tree {
  std::vector<Reach> reaches;
  std::map<int, std::vector<int>> children;

  Tree(MenuWeb& web, const std::string& firstFile) : reaches(ReachFrom(web, firstFile)) {
    for (int i = 0; i < static_cast<int>(reaches.size()); ++i)
      if (reaches[i].from >= 0) children[reaches[i].from].push_back(i);
    // Reaches come by rising level, so a menu's children need sorting back into entry order.
    for (auto& [from, list] : children)
      std::sort(list.begin(), list.end(), [&](int a, int b) { return reaches[a].entry < reaches[b].entry; });
  }
  // Not for the first menu: its from is -1 and no entry leads to it.
  const MenuEntry& EntryTo(MenuWeb& web, const Reach& reach) const {
    return web.Menu(reaches[reach.from].file).menu.Entry(reach.entry);
  }
};

void WriteBranch(MenuWeb& web, const Tree& tree, int index, int depth, std::string& out) {
  auto found = tree.children.find(index);
  if (found == tree.children.end()) return;
  for (int child : found->second) {
    const Reach& reach = tree.reaches[child];
    const MenuEntry& entry = tree.EntryTo(web, reach);
    std::string key = KeyName(entry.hotKey);
    // KeyName gives four characters for "auto" and one otherwise, so "auto" gets one blank and "M"
    // four.
    out += std::string(static_cast<size_t>(depth) * 4, ' ') + Padded(key, entry.hotKey == AutoHotKey ? 4 : 1, 5) +
           Padded(TypeName(entry.type), TypeName(entry.type).size(), 21) + MenuName(reach.file) + ", " +
           State(reach) + "\n";
    // The recursion ends even where menus link in a circle: a reach has one parent, which stands
    // before it in the list.
    WriteBranch(web, tree, child, depth + 1, out);
  }
}

// A Graphviz identifier or label, quoted; the lines of a label are
// joined by its own line break.
std::string DotText(const std::vector<std::string>& lines) {
  std::string out = "\"";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += "\\n";
    for (char c : lines[i]) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out + "\"";
}

std::string EdgeLabel(const MenuEntry& entry) {
  // at() throws for a type not listed, so a type that IsMenuLink accepts needs a name here.
  static const std::map<uint8_t, std::string> kinds = {{1, "Goto"}, {2, "Gosub"}, {4, "Clear and Goto"}};
  std::string label = KeyName(entry.hotKey) + " " + kinds.at(entry.type);
  if (entry.security > 0) label += ", " + std::to_string(entry.security) + " up";
  return label;
}

}  // namespace

std::string MenuTreeText(MenuWeb& web, const std::string& firstFile) {
  Tree tree(web, firstFile);
  std::string out = MenuName(firstFile) + ", " + State(tree.reaches.front()) + "\n";
  WriteBranch(web, tree, 0, 1, out);
  return out;
}

std::string MenuTreeDot(MenuWeb& web, const std::string& firstFile) {
  Tree tree(web, firstFile);
  std::map<std::string, int> indexOf;
  for (int i = 0; i < static_cast<int>(tree.reaches.size()); ++i) indexOf[tree.reaches[i].file] = i;

  std::string out = "digraph menus {\n  rankdir=LR;\n  node [shape=box];\n";
  for (const Reach& reach : tree.reaches) {
    out += "  " + DotText({kit::Cp437ToUtf8(reach.file)}) + " [label=" +
           DotText({MenuName(reach.file), State(reach)}) + (reach.error ? ", style=dashed" : "") + "];\n";
  }
  // Every link of every menu reached; those the tree takes drawn solid.
  for (int i = 0; i < static_cast<int>(tree.reaches.size()); ++i) {
    const WebMenu& menu = web.Menu(tree.reaches[i].file);
    if (menu.error) continue;
    for (int k = 1; k <= menu.menu.entryCount; ++k) {
      const MenuEntry& entry = menu.menu.Entry(k);
      std::string target = IsMenuLink(entry.type) ? LinkTarget(entry) : "";
      if (target.empty()) continue;
      // at() relies on ReachFrom listing each menu that a readable reached menu links to, even one
      // that is missing.
      const Reach& to = tree.reaches[indexOf.at(target)];
      // A menu has at most one taken link; a second entry to it, or a link back to the first menu,
      // is dashed.
      bool taken = to.from == i && to.entry == k;
      out += "  " + DotText({kit::Cp437ToUtf8(menu.file)}) + " -> " + DotText({kit::Cp437ToUtf8(target)}) +
             " [label=" + DotText({EdgeLabel(entry)}) + (taken ? "" : ", style=dashed") + "];\n";
    }
  }
  return out + "}\n";
}

}  // namespace kestrel
