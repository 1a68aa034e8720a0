// The key test: shows what every key and mouse report decodes to, so a
// user can see what the terminal sends and how Kestrel reads it.
#pragma once

#include <cstdint>
#include <string>

#include "kit/Keys.h"

namespace kit {

class Kit;

// One key as the key test shows it, e.g. "ch=0 scan=72 Up" or "ch=65 'A'".
// Printable characters carry their code page 437 byte between the quotes.
std::string DescribeKey(Key key);

// Runs the key test on the kit's screen until Ctrl+C is pressed twice in a
// row; returns the exit status (0).
int RunKeyDump(Kit& kit);

}  // namespace kit
