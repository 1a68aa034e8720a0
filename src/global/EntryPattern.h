// A menu entry used as a pattern: as a condition it picks entries, as a
// replacement it says what they become, as the entry to add it is copied.
// Each field has one value that means "any" (no test, no change): type 254
// and up, security 0, hot key 254, empty data, all four flag bytes zero.
// The display text and the colours are neither tested nor changed.
#pragma once

#include <string>

#include "menu/MenuRecord.h"

namespace kestrel {

using EntryPattern = MenuEntry;

constexpr uint8_t AnyType = EmptySlotType;  // and every value above
constexpr uint8_t AnyHotKey = 254;
constexpr uint16_t AnySecurity = 0;
// Every field "any", an empty display text, colours 0 and 0.
EntryPattern ClearedPattern();

// True when no field of the pattern tests anything: it matches every entry.
bool MatchesEverything(const EntryPattern& pattern);

// The entry matches when every field of the pattern that is not "any"
// holds: type, security and hot key equal; the pattern's data occurs in
// the entry's data, with exact case; all four flag bytes equal.
bool EntryMatches(const MenuEntry& entry, const EntryPattern& pattern);

// Sets each field the replacement does not leave "any". Data: when the
// search pattern has data, its first occurrence is replaced by the
// replacement's data; otherwise the whole data becomes the replacement's.
// The data is cut to 80 characters.
void ApplyReplacement(MenuEntry& entry, const EntryPattern& replacement, const EntryPattern& search);

// The entry an add appends for the located entry: a copy of the pattern
// whose first "{!}" in the data becomes the located entry's data (cut to
// 80 characters).
MenuEntry EntryToAdd(const EntryPattern& newEntry, const MenuEntry& located);

}  // namespace kestrel
