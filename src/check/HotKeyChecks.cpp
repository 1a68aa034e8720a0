#include "check/HotKeyChecks.h"

#include <algorithm>
#include <optional>
#include <string>

#include "kit/CharCase.h"

namespace kestrel {

namespace {

// A blank (or 0) is no key; an automatic command has none either.
bool HasHotKey(const MenuEntry& entry) {
  return entry.hotKey != ' ' && entry.hotKey != 0 && entry.hotKey != AutoHotKey;
}

// The BBS takes a key without regard to case.
bool SameKey(uint8_t a, uint8_t b) { return kit::UpCase437(a) == kit::UpCase437(b); }

std::string KeyText(uint8_t key) { return std::string(1, static_cast<char>(key)); }

// The lowest level in use that sees an entry of this security.
std::optional<uint16_t> LowestLevelSeeing(const SecurityLevelTable& levels, uint16_t security) {
  std::optional<uint16_t> lowest;
  for (int i = 1; i <= levels.count; ++i)
    if (levels.levels[i] >= security && (!lowest || levels.levels[i] < *lowest)) lowest = levels.levels[i];
  return lowest;
}

// The first entry with a key is the one the BBS takes; a later one with
// the same key is lost to every caller who sees both.
void CheckClashes(const SecurityLevelTable& levels, const WebMenu& menu, std::vector<Finding>& findings) {
  for (int k = 2; k <= menu.menu.entryCount; ++k) {
    const MenuEntry& later = menu.menu.Entry(k);
    if (!HasHotKey(later)) continue;
    for (int j = 1; j < k; ++j) {
      const MenuEntry& earlier = menu.menu.Entry(j);
      if (!HasHotKey(earlier) || !SameKey(earlier.hotKey, later.hotKey)) continue;
      std::optional<uint16_t> level = LowestLevelSeeing(levels, std::max(earlier.security, later.security));
      if (!level) continue;
      findings.push_back(Finding{menu.file, k,
                                 "hot key " + KeyText(later.hotKey) + " is also on entry " + std::to_string(j) +
                                     "; level " + std::to_string(*level) + " sees both"});
      break;
    }
  }
}

void CheckHighlights(const std::string& display, int number, const WebMenu& menu, std::vector<Finding>& findings) {
  std::vector<uint8_t> reported;
  for (uint8_t key : HighlightedKeys(display)) {
    bool owned = false;
    for (int k = 1; k <= menu.menu.entryCount && !owned; ++k)
      owned = HasHotKey(menu.menu.Entry(k)) && SameKey(menu.menu.Entry(k).hotKey, key);
    bool again = std::any_of(reported.begin(), reported.end(), [&](uint8_t seen) { return SameKey(seen, key); });
    if (owned || again) continue;
    reported.push_back(key);
    findings.push_back(Finding{menu.file, number,
                               "^" + KeyText(key) + "^ is highlighted but no entry has the hot key " + KeyText(key)});
  }
}

// What a caller sees of a display text: without the marks and the final ";".
bool ShowsNothing(std::string_view display) {
  if (!display.empty() && display.back() == ';') display.remove_suffix(1);
  return std::all_of(display.begin(), display.end(), [](char c) { return c == ' ' || c == '^'; });
}

}  // namespace

std::vector<uint8_t> HighlightedKeys(std::string_view display) {
  std::vector<uint8_t> keys;
  if (!display.empty() && display.back() == ';') display.remove_suffix(1);
  // The marks switch the highlight on and off, starting off on each line.
  size_t open = std::string_view::npos;
  for (size_t i = 0; i < display.size(); ++i) {
    if (display[i] != '^') continue;
    if (open == std::string_view::npos) {
      open = i;
      continue;
    }
    if (i == open + 2 && display[open + 1] != ' ') keys.push_back(static_cast<uint8_t>(display[open + 1]));
    open = std::string_view::npos;
  }
  return keys;
}

void CheckHotKeys(const SecurityLevelTable& levels, const WebMenu& menu, std::vector<Finding>& findings) {
  CheckClashes(levels, menu, findings);
  CheckHighlights(menu.menu.header.prompt, 0, menu, findings);
  for (int k = 1; k <= menu.menu.entryCount; ++k) {
    const MenuEntry& entry = menu.menu.Entry(k);
    CheckHighlights(entry.display, k, menu, findings);
    if (HasHotKey(entry) && ShowsNothing(entry.display))
      findings.push_back(Finding{menu.file, k, "hot key " + KeyText(entry.hotKey) + " but the text line is empty"});
  }
}

}  // namespace kestrel
