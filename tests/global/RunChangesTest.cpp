#include <gtest/gtest.h>

#include "global/RunChanges.h"
#include "menu/MenuRecordLayout.h"
#include "support/MenuBytes.h"

namespace kestrel {
namespace {

using testing_support::Command;

std::vector<uint8_t> Menu(const std::vector<MenuEntry>& entries) {
  return testing_support::MenuFileBytes(MenuHeader{}, entries);
}

// A replace names each changed setting under the entry's new type; details
// of a string that come or go are "(none)"; a record that did not change
// gives nothing.
TEST(RunChangeLines, ReplacedSettingsUnderTheirNewNames) {
  std::vector<uint8_t> before = Menu({Command(0, "Line"), Command(1, "Go", "MAIN", 'M')});
  before[2 * RecordSize + record::Data.offset + 5] = 'Z';  // a stray byte behind "MAIN"
  MenuEntry shown = Command(5, "Go", "MAIN", 'M');
  std::vector<uint8_t> after = Menu({Command(0, "Line"), shown});
  EXPECT_EQ(RunChangeLines("A.MNU", before, after),
            (std::vector<std::string>{"A.MNU:2: type: 1 Goto New Menu -> 5 Display .ASC/.ANS File",
                                      "A.MNU:2: data stray bytes: 5A -> (none)"}));
}

// A deleted entry among equal ones is the first of them, as the run takes
// the first match.
TEST(RunChangeLines, ADeletedEntryIsTheFirstOfEqualOnes) {
  MenuEntry same = Command(1, "", "MAIN", 'T');
  std::vector<uint8_t> before = Menu({Command(0, "Line"), same, same, Command(0, "End")});
  std::vector<uint8_t> after = Menu({Command(0, "Line"), same, Command(0, "End")});
  std::vector<std::string> lines = RunChangeLines("B.MNU", before, after);
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) EXPECT_EQ(line.substr(0, 8), "B.MNU:2:") << line;
  EXPECT_EQ(lines.front(), "B.MNU:2: type: 1 Goto New Menu -> (no entry)");
  EXPECT_EQ(RunChangeLines("B.MNU", before, before), std::vector<std::string>{});
}

}  // namespace
}  // namespace kestrel
