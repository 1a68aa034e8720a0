// Asking the sysop for the name of a menu file to write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrel {

struct App;

// A name that a file may be given: no wildcard in it.
bool IsPlainName(std::string_view name);

// Asks at (x, y) under title for the name to save the menu as, in
// capitals; the answer gets ".MNU". A name holding a wildcard is refused
// and asked again, and so is an existing file (other than the menu's own)
// that the sysop does not want replaced. Nothing on Esc.
std::optional<std::string> AskMenuName(App& app, int x, int y, std::string_view title,
                                       std::string_view initial);

}  // namespace kestrel
