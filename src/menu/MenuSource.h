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

}  // namespace kestrel
