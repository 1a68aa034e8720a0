// The menus left by following Goto and Gosub commands, so that F2 and the
// Return entries can go back to them. Whole file names are kept: a host
// name may be longer than DOS allowed.
#pragma once

#include <array>
#include <string>

namespace kestrel {

constexpr int MenuStackSize = 50;

struct MenuStack {
  std::array<std::string, MenuStackSize + 1> names;  // names[1..50]
  int depth = 0;

  bool CanPush() const { return depth < MenuStackSize; }
  void Push(const std::string& name) {
    if (CanPush()) names[++depth] = name;
  }
  void Pop() {
    if (depth > 0) names[depth--].clear();
  }
  void Clear() {
    while (depth > 0) Pop();
  }
  const std::string& Top() const { return names[depth]; }
};

}  // namespace kestrel
