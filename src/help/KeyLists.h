// The key lists of the help pages, laid out from an editor's key table into
// the places its picture leaves for them (help/HelpPicture.h). The help
// picture generator runs this at build time.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "help/HelpPicture.h"
#include "kit/KeyBindings.h"

namespace kestrel {

// A binding without its command: what its help page shows.
struct KeyHelp {
  kit::Key key;
  std::string_view group;
  std::string_view help;
};

template <typename Command>
std::vector<KeyHelp> KeyHelpOf(std::span<const kit::KeyBinding<Command>> table) {
  std::vector<KeyHelp> rows;
  for (const kit::KeyBinding<Command>& row : table) rows.push_back(KeyHelp{row.key, row.group, row.help});
  return rows;
}

// One line of a list: its keys (code page 437) and its text.
struct KeyListLine {
  std::string keys;
  std::string text;
};

// The lines of one group, the rows in table order. Rows in a row with the
// same text share a line; their keys wrap over the text's lines and, where
// they need more, function keys in a run become a range (Alt-F1..F6) and
// keys with one modifier share it (Ctrl-PgUp/PgDn).
std::vector<KeyListLine> LayOutKeys(std::span<const KeyHelp> group, int keyWidth);

// Writes every group into its place. False, with the reason in `error`,
// when a group has no place or a place no group, a key is bound twice, or
// a list does not fit.
bool FillKeyLists(kit::Screen::CellArray& cells, const std::vector<KeyListPlace>& places,
                  std::span<const KeyHelp> rows, std::string& error);

}  // namespace kestrel
