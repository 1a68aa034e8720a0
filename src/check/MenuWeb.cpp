/*
 * Reads menus on demand and finds the lowest security level at which a caller can reach each one.
 * ReachFrom is a shortest-path search in which a path costs the highest entry security on it, not
 * a sum. Its results come by rising level, a parent before its children.
 */
#include "check/MenuWeb.h"

#include <algorithm>
#include <queue>
#include <tuple>

#include "dos/AsciiCase.h"
#include "dos/PathText.h"
#include "menu/MenuFile.h"

namespace kestrel {

std::string LinkTarget(const MenuEntry& entry) {
  std::string word = MenuWordOf(entry.data);
  return word.empty() ? word : dos::AsciiUpper(word) + ".MNU";
}

const WebMenu& MenuWeb::Menu(const std::string& file) {
  // Held by pointer, so a returned menu stays put while others are added; a failed read is kept
  // too and not tried again.
  std::unique_ptr<WebMenu>& slot = menus_[file];
  if (!slot) {
    slot = std::make_unique<WebMenu>();
    slot->file = file;
    ClearMenu(slot->menu);
    slot->error = ReadMenuFile(drives_, dos::PathIn(menuPath_, file), slot->menu);
  }
  return *slot;
}

std::vector<Reach> ReachFrom(MenuWeb& web, const std::string& firstFile) {
  struct Best {
    uint16_t level;
    int from, entry;
    bool settled = false;
  };
  std::map<std::string, Best> best;
  // Lowest level first; among equals the one found first.
  using Waiting = std::tuple<uint16_t, long, std::string>;
  std::priority_queue<Waiting, std::vector<Waiting>, std::greater<>> waiting;
  long found = 0;
  best[firstFile] = Best{0, -1, 0};
  waiting.emplace(0, found++, firstFile);

  std::vector<Reach> reached;
  while (!waiting.empty()) {
    auto [level, order, file] = waiting.top();
    waiting.pop();
    Best& here = best[file];
    // A menu queued at 50 and later at 20 waits twice; the turn at 50 is dropped here.
    if (here.settled || here.level != level) continue;
    here.settled = true;
    const WebMenu& menu = web.Menu(file);
    int index = static_cast<int>(reached.size());
    reached.push_back(Reach{file, level, here.from, here.entry, menu.error});
    if (menu.error) continue;
    for (int k = 1; k <= menu.menu.entryCount; ++k) {
      const MenuEntry& entry = menu.menu.Entry(k);
      std::string target = IsMenuLink(entry.type) ? LinkTarget(entry) : "";
      if (target.empty()) continue;
      // A caller needs the highest security on the way: level 20 through an entry of 10 stays 20.
      uint16_t through = std::max(level, entry.security);
      auto known = best.find(target);
      if (known != best.end() && (known->second.settled || known->second.level <= through)) continue;
      best[target] = Best{through, index, k};
      waiting.emplace(through, found++, target);
    }
  }
  return reached;
}

}  // namespace kestrel
