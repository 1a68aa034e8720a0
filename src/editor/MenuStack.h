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
};

inline bool CanPush(const MenuStack& stack) { return stack.depth < MenuStackSize; }

inline void Push(MenuStack& stack, const std::string& name) {
  if (CanPush(stack)) stack.names[++stack.depth] = name;
}

inline void Pop(MenuStack& stack) {
  if (stack.depth > 0) stack.names[stack.depth--].clear();
}

inline const std::string& Top(const MenuStack& stack) { return stack.names[stack.depth]; }

}  // namespace kestrel
