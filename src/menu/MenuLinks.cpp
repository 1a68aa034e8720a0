/*
 * Tells which command types lead to another menu and takes the menu name out of an entry's data.
 */
#include "menu/MenuLinks.h"

#include "menu/CommandTypes.h"

namespace kestrel {

bool IsMenuLink(uint8_t type) {
  return type == GotoNewMenuType || type == GosubNewMenuType || type == ClearGosubAndGotoType;
}

std::string FirstWord(std::string_view text) {
  size_t blank = text.find(' ');
  // The text " MAIN" comes back whole from here, where MenuWordOf would give "MAIN".
  if (blank == std::string_view::npos || blank == 0) return std::string(text);
  return std::string(text.substr(0, blank));
}

std::string MenuWordOf(std::string_view data) {
  size_t start = data.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  data.remove_prefix(start);
  return std::string(data.substr(0, data.find(' ')));
}

}  // namespace kestrel
