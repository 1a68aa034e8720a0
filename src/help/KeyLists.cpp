/*
 * Turns a table of key bindings into the lines of a help page and writes them into a picture's
 * cells. FillKeyLists first checks the whole table against the places, then takes one place at a
 * time: it gathers that group's rows, has LayOutKeys form the lines, measures them and writes
 * them. Text is converted to code page 437 before anything is measured, so a string's size is its
 * width in cells.
 */
#include "help/KeyLists.h"

#include <algorithm>

#include "kit/Cp437.h"
#include "kit/KeyNames.h"

namespace kestrel {

namespace {

// An empty help text still gives one empty line, so a key without a text keeps a line of its own.
std::vector<std::string> SplitText(std::string_view help) {
  std::vector<std::string> lines;
  for (;;) {
    size_t end = help.find('\n');
    lines.push_back(kit::Utf8ToCp437(help.substr(0, end)));
    if (end == std::string_view::npos) return lines;
    help.remove_prefix(end + 1);
  }
}

// Fills lines greedily: at width 10, F1, F2 and F10 share one line, 5 + 1 + 3 = 9 cells. A label
// wider than the width gets its own line uncut, and FillKeyLists refuses it later.
std::vector<std::string> Wrap(const std::vector<std::string>& labels, int width) {
  std::vector<std::string> lines;
  for (const std::string& label : labels) {
    if (!lines.empty() && static_cast<int>(lines.back().size() + 1 + label.size()) <= width)
      lines.back() += " " + label;
    else
      lines.push_back(label);
  }
  return lines;
}

// "Ctrl-" of "Ctrl-PgUp" when every label has it; empty otherwise.
std::string CommonModifier(const std::vector<std::string>& labels) {
  // The list must not be empty. The last dash is the one that counts, and a label that ends in a
  // dash has that dash as its key, so it yields no modifier.
  size_t dash = labels.front().rfind('-');
  if (dash == std::string::npos || dash + 1 == labels.front().size()) return "";
  std::string modifier = labels.front().substr(0, dash + 1);
  for (const std::string& label : labels)
    if (label.size() <= modifier.size() || label.compare(0, modifier.size(), modifier) != 0) return "";
  return modifier;
}

// "Alt-F1..F6" for Alt-F1 to Alt-F6; empty when the labels are no run of
// three or more function keys.
std::string Range(const std::vector<std::string>& labels) {
  if (labels.size() < 3) return "";
  const std::string modifier = CommonModifier(labels);
  // Zero means no number has been seen yet; from then on each label must be one higher, so F1, F2,
  // F4 is no run, nor is F3, F2, F1.
  int expected = 0;
  for (const std::string& label : labels) {
    std::string rest = label.substr(modifier.size());
    if (rest.size() < 2 || rest[0] != 'F' || rest.find_first_not_of("0123456789", 1) != std::string::npos) return "";
    int number = std::stoi(rest.substr(1));
    if (expected != 0 && number != expected) return "";
    expected = number + 1;
  }
  return modifier + labels.front().substr(modifier.size()) + ".." + labels.back().substr(modifier.size());
}

// Alt-F1 and Alt-F3 become Alt-F1/F3. The result is empty for a single label or where no modifier
// is shared.
std::string Factored(const std::vector<std::string>& labels) {
  const std::string modifier = CommonModifier(labels);
  if (labels.size() < 2 || modifier.empty()) return "";
  std::string out = modifier;
  for (size_t k = 0; k < labels.size(); ++k) out += (k ? "/" : "") + labels[k].substr(modifier.size());
  return out;
}

// Columns and rows count from 1: with 80 columns, column 3 of row 2 is cell 80 + 3 - 1 = 82.
// Nothing is clipped here, so the caller checks widths first.
void Write(kit::Screen::CellArray& cells, int col, int row, const std::string& text, uint8_t attr) {
  for (size_t k = 0; k < text.size(); ++k)
    cells[(row - 1) * kit::ScreenColumns + col - 1 + k] = kit::Cell{static_cast<uint8_t>(text[k]), attr};
}

}  // namespace

std::vector<KeyListLine> LayOutKeys(std::span<const KeyHelp> group, int keyWidth) {
  std::vector<KeyListLine> lines;
  for (size_t first = 0; first < group.size();) {
    // Only neighbours are joined; the same text further down the table starts a new entry.
    size_t end = first + 1;
    while (end < group.size() && group[end].help == group[first].help) ++end;
    std::vector<std::string> labels;
    for (size_t k = first; k < end; ++k) labels.push_back(kit::KeyLabel(group[k].key));
    const std::vector<std::string> text = SplitText(group[first].help);
    std::vector<std::string> keys = Wrap(labels, keyWidth);
    // Keys are shortened only when they would add lines beyond those of the text. The range is
    // tried before the shared modifier, and if neither fits the width the wrapped lines stay.
    if (keys.size() > text.size()) {
      for (const std::string& shorter : {Range(labels), Factored(labels)})
        if (!shorter.empty() && static_cast<int>(shorter.size()) <= keyWidth) {
          keys = {shorter};
          break;
        }
    }
    for (size_t k = 0; k < std::max(keys.size(), text.size()); ++k)
      lines.push_back(KeyListLine{k < keys.size() ? keys[k] : "", k < text.size() ? text[k] : ""});
    first = end;
  }
  return lines;
}

bool FillKeyLists(kit::Screen::CellArray& cells, const std::vector<KeyListPlace>& places,
                  std::span<const KeyHelp> rows, std::string& error) {
  // Both checks on the table come before the first write. A later failure can still leave the
  // places before it filled in, so the cells are complete only on true.
  for (size_t a = 0; a < rows.size(); ++a)
    for (size_t b = a + 1; b < rows.size(); ++b)
      if (kit::SameKey(rows[a].key, rows[b].key)) {
        error = kit::Cp437ToUtf8(kit::KeyLabel(rows[a].key)) + " is bound twice";
        return false;
      }
  for (const KeyHelp& row : rows)
    if (std::none_of(places.begin(), places.end(), [&](const KeyListPlace& p) { return p.group == row.group; })) {
      error = "group " + std::string(row.group) + " has no place in the picture";
      return false;
    }
  for (const KeyListPlace& place : places) {
    std::vector<KeyHelp> group;
    for (const KeyHelp& row : rows)
      if (row.group == place.group) group.push_back(row);
    if (group.empty()) {
      error = "no key is in group " + place.group;
      return false;
    }
    // One column stays free between keys and text: with columns 5, 20 and 60 the keys get 14 cells
    // and the text 41.
    const int keyWidth = place.textColumn - place.keyColumn - 1;
    const int textWidth = place.lastColumn - place.textColumn + 1;
    const std::vector<KeyListLine> lines = LayOutKeys(group, keyWidth);
    if (static_cast<int>(lines.size()) > place.lines) {
      error = "group " + place.group + " needs " + std::to_string(lines.size()) + " lines, its place has " +
              std::to_string(place.lines);
      return false;
    }
    for (const KeyListLine& line : lines)
      if (static_cast<int>(line.keys.size()) > keyWidth || static_cast<int>(line.text.size()) > textWidth) {
        error = "group " + place.group + ": \"" + kit::Cp437ToUtf8(line.keys) + "\" or \"" +
                kit::Cp437ToUtf8(line.text) + "\" is too wide for its column";
        return false;
      }
    for (int k = 0; k < place.lines; ++k) {
      const int row = place.row + k;
      // The full width is blanked first, which also clears the gap between the columns and the
      // lines the list leaves unused.
      Write(cells, place.keyColumn, row, std::string(place.lastColumn - place.keyColumn + 1, ' '), place.textAttr);
      if (k >= static_cast<int>(lines.size())) continue;
      Write(cells, place.keyColumn, row, lines[k].keys, place.keyAttr);
      Write(cells, place.textColumn, row, lines[k].text, place.textAttr);
    }
  }
  return true;
}

}  // namespace kestrel
