// Command lines for the external editors are shell text: the sysop's own
// editor command, then a file name taken from menu data. The name is
// outside input, so it goes in as one word the shell cannot read into.
#pragma once

#include <string>
#include <string_view>

namespace dos {
class Drives;
}

namespace kestrel {

// A file name as one shell word. A name of letters, digits and "_@%+=:,.-"
// stays as it is (the program runner finds its real spelling). Any other
// name is quoted whole, extension included, under its real spelling: a
// DOS path as its host path, a name in the current directory as found
// there without regard to case, a new name as given.
std::string FileNameWord(const dos::Drives& drives, std::string_view name);

// Every ASCII letter in capitals, except inside single quotes, where the
// shell takes the text as it is.
std::string UpperCaseOutsideQuotes(std::string_view line);

}  // namespace kestrel
