// A key binding is one row of data: the key, the command it runs and the
// line the help page shows for it. An editor keeps one table of them; its
// dispatch and its help page both read that table, so a key cannot be
// bound without being shown.
#pragma once

#include <span>
#include <string_view>

#include "kit/Keys.h"

namespace kit {

template <typename Command>
struct KeyBinding {
  Key key;
  Command command;
  std::string_view group;  // the part of the help page that lists it
  std::string_view help;   // its text there; rows in a row with the same text share a line; '\n' breaks it
};

// A character key matches by its character alone, whatever scan code came with it.
constexpr bool SameKey(Key a, Key b) { return a.Extended() ? b.Extended() && a.scan == b.scan : a.ch == b.ch; }

// The row that binds the key, or null.
template <typename Command>
constexpr const KeyBinding<Command>* FindBinding(std::span<const KeyBinding<Command>> table, Key key) {
  for (const KeyBinding<Command>& row : table)
    if (SameKey(row.key, key)) return &row;
  return nullptr;
}

}  // namespace kit
