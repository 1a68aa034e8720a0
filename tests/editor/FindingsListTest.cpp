#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/FindingsList.h"
#include "support/BareApp.h"
#include "support/KeyScript.h"

using namespace kestrel;
using testing_support::ScriptKeys;

namespace {

// "M.MNU:1: finding 1" ... , one per entry.
std::vector<Finding> Numbered(int count) {
  std::vector<Finding> findings;
  for (int k = 1; k <= count; ++k) findings.push_back(Finding{"M.MNU", k, "finding " + std::to_string(k)});
  return findings;
}

struct List : testing_support::BareApp {
  explicit List(bool mouse = false) : BareApp(mouse) {}
  // The text of list line n (1 to 19) and the line highlighted.
  std::string Line(int line) { return Text(4, 3 + line, 74); }
  int CurrentLine() {
    for (int line = 1; line <= 19; ++line)
      if (Screen().Get(40, 3 + line).attr == 0x70) return line;
    return 0;
  }
};

std::string Padded(std::string text) {
  text.resize(74, ' ');
  return text;
}

}  // namespace

TEST(FindingsList, ShowsTheFindingsAsTheCommandLinePrintsThem) {
  List l;
  const std::vector<Finding> findings = Numbered(30);
  l.console.Then([&] {
    EXPECT_EQ(l.Text(2, 3, 1), "┌");
    EXPECT_EQ(l.Text(79, 23, 1), "┘");
    EXPECT_NE(l.Text(2, 3, 78).find(" Menu check: 30 findings "), std::string::npos);
    EXPECT_NE(l.Text(2, 23, 78).find(" Enter: go to the entry    Esc: back "), std::string::npos);
    // Finding 25 opens in the middle of the page, as far as the end allows.
    EXPECT_EQ(l.Line(1), Padded("M.MNU:12: finding 12"));
    EXPECT_EQ(l.Line(14), Padded("M.MNU:25: finding 25"));
    EXPECT_EQ(l.CurrentLine(), 14);
    EXPECT_EQ(l.Screen().Get(3, 17).attr, 0x70);  // the whole line, margins too
    EXPECT_EQ(l.Screen().Get(78, 18).attr, 0x0F);
  });
  l.console.Enter();
  EXPECT_EQ(ChooseFinding(*l.kit, findings, 24), 24);
  EXPECT_NE(l.Text(2, 3, 1), "┌");  // closed, the screen beneath back
}

TEST(FindingsList, KeysMoveAndChoose) {
  struct Case {
    const char* keys;
    int initial;
    std::optional<int> chosen;
  };
  const Case cases[] = {
      {"<CR>", 0, 0},          {"<D><D><CR>", 0, 2},   {"<U><CR>", 0, 0},    {"<PGDN><CR>", 0, 19},
      {"<PGDN><PGDN><CR>", 0, 29}, {"<E><U><CR>", 0, 28}, {"<H><CR>", 12, 0}, {"<PGUP><CR>", 25, 6},
      {"<D><CR>", 29, 29},     {"<ESC>", 5, std::nullopt}, {"x<CR>", 3, 3},   {"<CR>", 99, 29},
  };
  for (const Case& c : cases) {
    List l;
    ScriptKeys(l.console, c.keys);
    EXPECT_EQ(ChooseFinding(*l.kit, Numbered(30), c.initial), c.chosen) << c.keys << " from " << c.initial;
  }
}

// A page turns by a line when the highlight leaves it.
TEST(FindingsList, TheHighlightTurnsThePageByALine) {
  List l;
  std::string downs, ups;
  for (int i = 0; i < 19; ++i) downs += "<D>";
  for (int i = 0; i < 18; ++i) ups += "<U>";
  struct Seen {
    std::string first;
    int current;
  };
  std::vector<Seen> seen;
  ScriptKeys(l.console, "<CHECK>" + downs + "<CHECK>" + ups + "<CHECK><U><CHECK><ESC>",
             [&] { seen.push_back({l.Line(1), l.CurrentLine()}); });
  EXPECT_EQ(ChooseFinding(*l.kit, Numbered(30), 0), std::nullopt);
  const std::vector<std::pair<std::string, int>> expected = {
      {"M.MNU:1: finding 1", 1}, {"M.MNU:2: finding 2", 19}, {"M.MNU:2: finding 2", 1}, {"M.MNU:1: finding 1", 1}};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].first, Padded(expected[i].first)) << i;
    EXPECT_EQ(seen[i].current, expected[i].second) << i;
  }
}

// A line wider than the window: Right and Left turn every line sideways.
TEST(FindingsList, LongLinesTurnSideways) {
  List l;
  std::vector<Finding> findings = Numbered(2);
  findings[1].message = "List FILES.BBS: " + std::string(70, 'x') + "\\TAIL does not exist";
  int step = 0;
  ScriptKeys(l.console, "<CHECK><R><R><R><R><R><R><CHECK><L><L><L><L><L><L><L><CHECK><ESC>", [&] {
    const std::string whole = FindingText(findings[1]);
    EXPECT_NE(l.Text(2, 23, 78).find(" Enter: go to the entry    ← →: sideways    Esc: back "), std::string::npos);
    if (step == 1) {
      // As far as the end of the widest line and no further.
      EXPECT_EQ(l.Line(2), whole.substr(whole.size() - 74));
      EXPECT_EQ(l.Line(1), Padded(""));  // the short line is out of sight
    } else {
      EXPECT_EQ(l.Line(2), whole.substr(0, 74));
      EXPECT_EQ(l.Line(1), Padded("M.MNU:1: finding 1"));
    }
    ++step;
  });
  ChooseFinding(*l.kit, findings, 0);
  EXPECT_EQ(step, 3);
}

TEST(FindingsList, ClicksChooseALineOrCancel) {
  struct Case {
    const char* clicks;
    std::optional<int> chosen;
  };
  const Case cases[] = {
      {"<CLICK 30 6>", 2},                 // the third line
      {"<CLICK 30 23><CLICK 30 4>", 1},    // the frame below turns the page by a line
      {"<CLICK 30 24><CLICK 70 22>", 18},  // outside the window: nothing
      {"<RCLICK 30 6>", std::nullopt},
  };
  for (const Case& c : cases) {
    List l(true);
    ScriptKeys(l.console, c.clicks);
    EXPECT_EQ(ChooseFinding(*l.kit, Numbered(30), 0), c.chosen) << c.clicks;
  }
}
