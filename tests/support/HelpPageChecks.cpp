/*
 * Compares the key lists drawn on a help page with the key bindings, in both directions.
 * ShownKeyLists takes the places of the lists from the picture's source file, but reads keys and
 * texts from the decoded image, so the check covers what a user sees. ExpectHelpPageListsExactly
 * then looks up each binding on the page and each key of the page among the bindings. Screen text
 * is in code page 437, so help texts are converted before they are compared.
 */
#include "support/HelpPageChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "help/HelpImage.h"
#include "help/HelpImages.h"
#include "help/HelpPicture.h"
#include "kit/Cp437.h"
#include "kit/KeyNames.h"
#include "kit/Screen.h"

namespace testing_support {

namespace {

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

// Drops empty parts, so keys set apart by several blanks come out without gaps between them.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// "Alt-F1..F6" into Alt-F1 to Alt-F6, "Ctrl-PgUp/PgDn" into its two keys.
std::vector<std::string> SpeltOut(const std::string& shown) {
  // The modifier keeps its dash: "Alt-F1..F6" splits into "Alt-" and "F1..F6". Without a dash the
  // modifier is empty.
  const size_t dash = shown.find('-') == std::string::npos ? 0 : shown.find('-') + 1;
  const std::string modifier = shown.substr(0, dash), rest = shown.substr(dash);
  std::vector<std::string> keys;
  if (size_t dots = rest.find(".."); dots != std::string::npos && rest[0] == 'F') {
    // In "F1..F6" the dots are at 2, so the first number is the one character after "F"; adding 3
    // skips the dots and the second "F".
    const int from = std::stoi(rest.substr(1, dots - 1)), to = std::stoi(rest.substr(dots + 3));
    for (int n = from; n <= to; ++n) keys.push_back(modifier + "F" + std::to_string(n));
  } else {
    for (const std::string& part : Split(rest, '/')) keys.push_back(modifier + part);
  }
  return keys;
}

// Numbers start at 1, the table of file names at 0. A file that cannot be opened gives an empty
// string.
std::string ReadSource(int number) {
  std::ifstream in(std::string(KESTREL_SOURCE_DIR) + "/src/help/pictures/" +
                   std::string(kestrel::HelpPictureFiles[number - 1]));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::vector<ShownKeyList> ShownKeyLists(int number) {
  std::string error;
  std::optional<kestrel::HelpPicture> picture = kestrel::ParseHelpPicture(ReadSource(number), error);
  EXPECT_TRUE(picture) << error;
  // A gtest ASSERT cannot be used in a function that returns a value, so the failure is recorded
  // above and the function left here.
  if (!picture) return {};
  const kestrel::HelpImageStore store = kestrel::LoadHelpImages();
  kit::Screen screen;
  kestrel::DecodeImage(store.Image(number), screen);

  std::vector<ShownKeyList> lists;
  for (const kestrel::KeyListPlace& place : picture->lists) {
    ShownKeyList list{place.group, {}};
    for (int row = place.row; row < place.row + place.lines; ++row) {
      ShownKeyLine line;
      for (const std::string& shown : Split(screen.Text(place.keyColumn, row, place.textColumn - place.keyColumn), ' '))
        for (const std::string& key : SpeltOut(shown)) line.keys.push_back(key);
      // The last column belongs to the text, hence the 1; the key part before it stops short of
      // textColumn.
      line.text = Trimmed(screen.Text(place.textColumn, row, place.lastColumn - place.textColumn + 1));
      list.lines.push_back(line);
    }
    lists.push_back(list);
  }
  return lists;
}

void ExpectHelpPageListsExactly(int number, std::span<const kestrel::KeyHelp> rows) {
  const std::vector<ShownKeyList> lists = ShownKeyLists(number);
  for (const kestrel::KeyHelp& row : rows) {
    const std::string label = kit::KeyLabel(row.key);
    SCOPED_TRACE(kit::Cp437ToUtf8(label));
    auto list = std::find_if(lists.begin(), lists.end(), [&](const ShownKeyList& l) { return l.group == row.group; });
    // The list is dereferenced below, so a missing group ends the whole function, including the
    // check in the other direction.
    ASSERT_NE(list, lists.end()) << "no list of group " << row.group;
    // The lines showing the row's text, and lines of more keys after them.
    const std::vector<std::string> text = Split(kit::Utf8ToCp437(row.help), '\n');
    bool shown = false;
    // The same text may stand in a list more than once, so the search goes on until a block with
    // the key is found.
    for (size_t first = 0; first + text.size() <= list->lines.size() && !shown; ++first) {
      bool sameText = true;
      for (size_t k = 0; k < text.size(); ++k) sameText &= list->lines[first + k].text == text[k];
      if (!sameText) continue;
      for (size_t k = first; k < list->lines.size() && (k < first + text.size() || list->lines[k].text.empty()); ++k)
        shown |= std::count(list->lines[k].keys.begin(), list->lines[k].keys.end(), label) > 0;
    }
    EXPECT_TRUE(shown) << "not listed with \"" << row.help << "\" in " << row.group;
  }
  // The other direction: a key on the page needs a binding in the same group, not just in some
  // group.
  for (const ShownKeyList& list : lists)
    for (const ShownKeyLine& line : list.lines)
      for (const std::string& key : line.keys)
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                [&](const kestrel::KeyHelp& row) {
                                  return row.group == list.group && kit::KeyLabel(row.key) == key;
                                }))
            << kit::Cp437ToUtf8(key) << " is listed in " << list.group << " but not bound there";
}

}  // namespace testing_support
