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

// A file name as one shell word, under the host's own spelling: a DOS path
// as its host path, a name in the current directory as found there without
// regard to case, a new name as given. A word of letters, digits and
// "_@%+=:,.-" stays bare; any other is quoted whole, extension included.
// A name that begins with "-" gets "./" in front, so that no program takes
// it for an option.
std::string FileNameWord(const dos::Drives& drives, std::string_view name);

}  // namespace kestrel
