// Reads a help page as the program shows it (the built-in image) and
// checks that it lists exactly the keys of an editor's key table: every
// row's key on a line with the row's text, in the row's group, and no key
// there that the table does not bind.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "help/KeyLists.h"
#include "kit/KeyBindings.h"

namespace testing_support {

// The lines of one place of a help page, as a sysop reads them: the keys
// with ranges (F1..F10) and shared modifiers (Ctrl-PgUp/PgDn) spelt out,
// in code page 437, and the text beside them.
struct ShownKeyLine {
  std::vector<std::string> keys;
  std::string text;
};
struct ShownKeyList {
  std::string group;
  std::vector<ShownKeyLine> lines;
};

// The key lists of help page `number`: its places from the picture source,
// its cells from the program's built-in image.
std::vector<ShownKeyList> ShownKeyLists(int number);

// Adds a failure for each row not shown and each shown key not bound.
void ExpectHelpPageListsExactly(int number, std::span<const kestrel::KeyHelp> rows);

template <typename Command>
void ExpectHelpPageListsExactly(int number, std::span<const kit::KeyBinding<Command>> table) {
  ExpectHelpPageListsExactly(number, kestrel::KeyHelpOf(table));
}

}  // namespace testing_support
