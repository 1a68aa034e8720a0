// The tree of the menus a caller can reach from the first menu, with the
// lowest security level that reaches each and the hot keys on the way:
// as indented text, and as a Graphviz graph of every Goto and Gosub.
#pragma once

#include <string>

#include "check/MenuWeb.h"

namespace kestrel {

// Both in UTF-8, lines ended by LF.
std::string MenuTreeText(MenuWeb& web, const std::string& firstFile);
std::string MenuTreeDot(MenuWeb& web, const std::string& firstFile);

}  // namespace kestrel
