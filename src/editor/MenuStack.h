// The menus left by following Goto and Gosub commands.
#pragma once

#include <array>
#include <string>

namespace kestrel {

struct MenuStack {
  std::array<std::string, 51> names;  // names[1..50], up to 15 characters each
  int depth = 0;
};

}  // namespace kestrel
