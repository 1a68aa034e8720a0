/*
 * Tests entries against a pattern and works out what a replacement or an add makes of them. A
 * field at its "any" value is passed over both as a test and as a change, so a cleared pattern
 * matches every entry and alters none. Nothing is kept between calls.
 */
#include "global/EntryPattern.h"

namespace kestrel {

namespace {

bool NoFlags(const FlagSet& flags) { return flags == FlagSet{}; }

// Replaces the first occurrence of what in text; text is left alone
// without one.
void ReplaceFirst(std::string& text, const std::string& what, const std::string& with) {
  // An empty what would be found at 0 and put with in front of the text, so ApplyReplacement deals
  // with empty search data before it calls.
  size_t at = text.find(what);
  if (at == std::string::npos) return;
  text.replace(at, what.size(), with);
  if (text.size() > MaxDataLength) text.resize(MaxDataLength);
}

}  // namespace

EntryPattern ClearedPattern() {
  EntryPattern pattern;
  pattern.type = AnyType;
  pattern.security = AnySecurity;
  pattern.flags = FlagSet{};
  pattern.display.clear();
  pattern.hotKey = AnyHotKey;
  pattern.data.clear();
  pattern.foreground = 0;
  pattern.background = 0;
  return pattern;
}

bool MatchesEverything(const EntryPattern& pattern) {
  return pattern.type >= AnyType && pattern.security == AnySecurity && pattern.hotKey == AnyHotKey &&
         pattern.data.empty() && NoFlags(pattern.flags);
}

bool EntryMatches(const MenuEntry& entry, const EntryPattern& pattern) {
  if (pattern.type < AnyType && pattern.type != entry.type) return false;
  if (pattern.security != AnySecurity && pattern.security != entry.security) return false;
  if (pattern.hotKey != AnyHotKey && pattern.hotKey != entry.hotKey) return false;
  if (!pattern.data.empty() && entry.data.find(pattern.data) == std::string::npos) return false;
  if (!NoFlags(pattern.flags) && pattern.flags != entry.flags) return false;
  return true;
}

void ApplyReplacement(MenuEntry& entry, const EntryPattern& replacement, const EntryPattern& search) {
  if (replacement.type < AnyType) entry.type = replacement.type;
  if (replacement.security != AnySecurity) entry.security = replacement.security;
  if (replacement.hotKey != AnyHotKey) entry.hotKey = replacement.hotKey;
  // Empty replacement data means no change, so a replacement cannot blank out the data of an
  // entry.
  if (!replacement.data.empty()) {
    if (search.data.empty())
      entry.data = replacement.data.substr(0, MaxDataLength);
    else
      ReplaceFirst(entry.data, search.data, replacement.data);
  }
  // The four bytes are taken over as a set, not merged with the entry's own flags.
  if (!NoFlags(replacement.flags)) entry.flags = replacement.flags;
}

MenuEntry EntryToAdd(const EntryPattern& newEntry, const MenuEntry& located) {
  MenuEntry added = newEntry;
  // Data without the marker is copied as it stands.
  ReplaceFirst(added.data, "{!}", located.data);
  return added;
}

}  // namespace kestrel
