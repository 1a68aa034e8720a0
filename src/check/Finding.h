// One thing the menu checker reports, where it is and what it is.
#pragma once

#include <string>
#include <vector>

namespace kestrel {

struct Finding {
  std::string file;     // "TOP.MNU"
  int entry = 0;        // 1 to 50; 0 for the menu as a whole and its header
  std::string message;  // in code page 437, as the menu's texts
  bool operator==(const Finding&) const = default;
};

// "TOP.MNU:3: message"
std::string FindingText(const Finding& finding);

// By file, then by entry; findings of one entry keep their order.
void SortFindings(std::vector<Finding>& findings);

}  // namespace kestrel
