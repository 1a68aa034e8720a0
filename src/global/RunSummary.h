// The window at the end of a global run, aborted or not: how many files
// were looked at, changed and skipped, each skipped file with its reason,
// and the names of the changed files. It stays until a key or a click.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "global/GlobalRunSummary.h"

namespace kit {
class Kit;
}

namespace kestrel {

// The summary's text, one line each.
std::vector<std::string> SummaryLines(const GlobalRunSummary& summary);

// Shows the summary over the run screen. A summary longer than the window
// scrolls with Up, Down, PgUp, PgDn, Home and End; any other key or a
// click closes it.
void ShowRunSummary(kit::Kit& kit, const GlobalRunSummary& summary, uint8_t colour);

}  // namespace kestrel
