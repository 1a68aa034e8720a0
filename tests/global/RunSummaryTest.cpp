/*
 * Checks the text that SummaryLines makes of a GlobalRunSummary and the window in which
 * ShowRunSummary shows it. The window tests queue their keys and checks on the scripted console
 * first, because ShowRunSummary returns only once a key or click has closed it. Done then tells
 * whether the whole script was used up.
 */
#include <gtest/gtest.h>

#include "global/RunSummary.h"
#include "support/BareApp.h"
#include "support/KeyScript.h"
#include "support/ScreenChecks.h"

namespace kestrel {
namespace {

using testing_support::ScreenHas;

TEST(SummaryLines, CountsReasonsAndNames) {
  GlobalRunSummary summary;
  // The three counts are independent: this one is printed as given, the other two are the sizes of
  // the lists, so 5 looked at may stand beside 4 changed and 3 skipped.
  summary.lookedAt = 5;
  summary.changed = {"A.MNU", "B.MNU", "C.MNU", "D.MNU"};
  summary.skipped = {{"NOTES.TXT", "not whole 167-byte records"},
                     {"AVERYLONGHOSTNAME.MNU", "cannot be read: Error Code : 5 (access denied)"},
                     {"X.MNU", "a reason that is far too long to stand on one line of the window"}};
  summary.aborted = true;
  summary.flushError = 101;
  summary.directory = "C:\\RA\\MENUS\\";
  // Reasons start behind a name column and wrap back to it. A name wider than the column pushes
  // its reason along. Changed names stand three to a line, and the blanks behind the last one
  // count in the comparison.
  std::vector<std::string> expected = {
      "Menus looked at : 5",
      "Menus changed   : 4",
      "Menus skipped   : 3",
      "The run was aborted: the menus after the last",
      "one looked at were left as they were.",
      "Flushing to the disk failed: C:\\RA\\MENUS\\:",
      "  Error Code : 101 (disk write error).",
      "",
      "Skipped, left as they were:",
      "  NOTES.TXT     not whole 167-byte records",
      "  AVERYLONGHOSTNAME.MNU cannot be read:",
      "                Error Code : 5 (access denied)",
      "  X.MNU         a reason that is far too long to",
      "                stand on one line of the window",
      "",
      "Changed:",
      "  A.MNU        B.MNU        C.MNU      ",
      "  D.MNU      ",
  };
  EXPECT_EQ(SummaryLines(summary), expected);
}

TEST(ShowRunSummary, ScrollsALongSummaryAndClosesOnAnotherKeyOrAClick) {
  testing_support::BareApp t(true);
  GlobalRunSummary summary;
  // Ninety names at three to a line need 30 lines, more than a 25-row screen holds, and M88 to M90
  // make up the last one.
  for (int i = 1; i <= 90; ++i) summary.changed.push_back("M" + std::to_string(i) + ".MNU");
  summary.lookedAt = 90;
  kit::Screen before = t.Screen();
  testing_support::ScriptKeys(t.console, "<CHECK><PGDN><E>", [&] {
    EXPECT_TRUE(ScreenHas(t.Screen(), "Menus looked at : 90"));
    EXPECT_FALSE(ScreenHas(t.Screen(), "M90.MNU"));
  });
  testing_support::ScriptKeys(t.console, "<CHECK>x", [&] {
    EXPECT_TRUE(ScreenHas(t.Screen(), "M88.MNU      M89.MNU      M90.MNU"));
    EXPECT_FALSE(ScreenHas(t.Screen(), "Menus looked at"));
  });
  ShowRunSummary(*t.kit, summary, 0x17);
  EXPECT_TRUE(t.console.Done());
  EXPECT_EQ(t.Screen().Cells(), before.Cells());

  // With two names left nothing needs scrolling, so the arrow is no longer a scroll key and closes
  // the window.
  summary.changed.resize(2);  // short: any key closes, also an arrow
  testing_support::ScriptKeys(t.console, "<CHECK><D>", [&] { EXPECT_TRUE(ScreenHas(t.Screen(), "Any key or a click")); });
  ShowRunSummary(*t.kit, summary, 0x17);
  testing_support::ScriptKeys(t.console, "<CLICK 10 10>");
  ShowRunSummary(*t.kit, summary, 0x17);
  EXPECT_TRUE(t.console.Done());
}

}  // namespace
}  // namespace kestrel
