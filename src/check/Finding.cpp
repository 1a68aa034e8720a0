/*
 * Turns findings into printable lines and puts them in report order.
 */
#include "check/Finding.h"

#include <algorithm>

namespace kestrel {

std::string FindingText(const Finding& finding) {
  return finding.file + ":" + std::to_string(finding.entry) + ": " + finding.message;
}

void SortFindings(std::vector<Finding>& findings) {
  // Entry 0 sorts first, so findings on the menu itself precede its entries'.
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return a.file != b.file ? a.file < b.file : a.entry < b.entry;
  });
}

}  // namespace kestrel
