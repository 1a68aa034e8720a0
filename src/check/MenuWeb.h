// The BBS's menus as a web: which menu leads to which through its Goto,
// Gosub and Clear Gosub and Goto entries, and the lowest security level at
// which a caller gets from the first menu to each.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dos/Errors.h"
#include "menu/MenuRecord.h"

#include "menu/MenuLinks.h"

namespace dos {
class Drives;
}

namespace kestrel {

// The menu file an entry's data names, as the BBS takes it: the first word
// in capitals followed by ".MNU"; empty when the data has no word.
std::string LinkTarget(const MenuEntry& entry);

struct WebMenu {
  std::string file;  // "TOP.MNU"
  dos::DosError error;  // of reading it: 0, 2 when there is no such file, ...
  MenuDocument menu;
};

// The menus of the menu directory, each read once when first asked for.
class MenuWeb {
 public:
  MenuWeb(const dos::Drives& drives, std::string menuPath) : drives_(drives), menuPath_(std::move(menuPath)) {}
  const WebMenu& Menu(const std::string& file);

 private:
  const dos::Drives& drives_;
  std::string menuPath_;
  std::map<std::string, std::unique_ptr<WebMenu>> menus_;
};

// How the walk from the first menu reached a menu at its lowest level.
struct Reach {
  std::string file;
  uint16_t level = 0;  // the lowest security level that gets here
  int from = -1;       // the reach it came from, -1 for the first menu
  int entry = 0;       // the entry of that menu that leads here
  dos::DosError error;  // of reading this menu (2: it does not exist)
};

// Every menu reachable from the first one, the first one first, then in
// order of their levels (and of finding them, among equal levels). A
// caller needs the highest security of the entries on the way.
std::vector<Reach> ReachFrom(MenuWeb& web, const std::string& firstFile);

}  // namespace kestrel
