// A .MNU file as readable text and back: the header's settings, then one
// block per entry of "name: value" lines (the format is in the README).
// Every byte of the file is in the text, so that a file goes through
// text and back unchanged; stray bytes behind a string's end, a length
// byte beyond its field, the header's fields Kestrel gives no meaning,
// records after the 50th entry and a final part-record included.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

// The whole file as text (UTF-8, lines ended by LF).
std::string MenuFileToSource(std::span<const uint8_t> file);

struct MenuSourceError {
  int line = 0;       // from 1
  std::string field;  // the setting's name, as written
  std::string message;
};

struct MenuSourceOutcome {
  std::vector<uint8_t> file;  // the menu file; empty on an error
  bool ok = false;
  MenuSourceError error;
};

// The menu file a text stands for, or the first error in it.
MenuSourceOutcome MenuFileFromSource(std::string_view source);

// "12: security: ..." for messages that name the text's file in front.
std::string MenuSourceErrorText(const MenuSourceError& error);

// One setting of an entry record as the text writes it.
struct EntrySettingText {
  std::string name;   // the data under the name of its type's data kind
  std::string value;  // UTF-8, quoted where the text quotes it
  bool written;       // whether the text of the record has the line
  bool amends;        // stray bytes or a length byte: a detail of the string before it
};

// Every setting of an entry record, in the order of the text, also those
// the text leaves out; the data is always the fifth.
std::vector<EntrySettingText> EntrySettingsOf(std::span<const uint8_t, 167> record);

// What one "name: value" line of an entry block sets in a record, read as
// the text is read. setting is the name in small letters ("data" for the
// data under any of its names); message says what is wrong, empty when
// the line was taken.
struct EntryLineOutcome {
  std::string setting;
  std::string message;
};
EntryLineOutcome ApplyEntryLine(std::string_view line, std::span<uint8_t, 167> record);

}  // namespace kestrel
