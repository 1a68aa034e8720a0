// What a global run did to a menu file, field by field, in the words of
// the menu text (kestrel --dump): one line per changed setting,
// "FILE.MNU:ENTRY: setting: old -> new". ENTRY counts from 1 in the file
// as it was; an added entry has "(no entry)" for its old values, a
// deleted one for its new values (the entries behind it move up a place);
// stray bytes or a length byte that come or go are "(none)" on the other
// side.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

// The file's name as the run found it, its bytes before and after; the
// lines in UTF-8.
std::vector<std::string> RunChangeLines(std::string_view name, std::span<const uint8_t> before,
                                        std::span<const uint8_t> after);

}  // namespace kestrel
