/*
 * Feeds argument lists to ParseCommandLine, together with two optional strings, one holding drive
 * assignments and one a printer, and compares the CommandLine it returns. A refusal comes back as
 * text in the error field and an empty error means the line was accepted, so the accepting tests
 * look at that field along with the values. Later tests cover which tool is chosen, what is left
 * over as parameters, and which options may stand together.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using namespace kestrel;

TEST(CommandLine, OptionsAndTheMenu) {
  CommandLine line = ParseCommandLine(
      {"--home", "/srv/bbs/RA", "--drive", "c=/srv/bbs", "--drive=D=/mnt/d", "--mono", "--no-mouse",
       "--printer", "|lp", "TOP"},
      std::string("E=/e;;F=/f"), std::nullopt);
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.home, "/srv/bbs/RA");
  // Four drives, because the empty piece between the two semicolons of "E=/e;;F=/f" adds none. The
  // assertion ends the test on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(line.drives.size(), 4u);
  EXPECT_EQ(line.drives[0], (std::pair<char, std::string>{'E', "/e"}));
  // Drives from the string come first (E, F), then those of the arguments in their order, so
  // "c=/srv/bbs" is at index 2, its letter raised to C.
  EXPECT_EQ(line.drives[2], (std::pair<char, std::string>{'C', "/srv/bbs"}));
  // "--drive=D=/mnt/d" is parted at its first equals sign only; the second belongs to the drive
  // assignment.
  EXPECT_EQ(line.drives[3], (std::pair<char, std::string>{'D', "/mnt/d"}));
  EXPECT_TRUE(line.mono);
  EXPECT_TRUE(line.noMouse);
  EXPECT_EQ(line.printer, "|lp");
  EXPECT_EQ(line.parameters, std::vector<std::string>{"TOP"});
}

TEST(CommandLine, Errors) {
  // In turn: an unknown option, a missing value, a drive without an equals sign, a drive that is
  // no letter, an unknown short option, and a value given to a plain switch.
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"--colour"}, {"--home"}, {"--drive", "CC"}, {"--drive", "1=/x"}, {"-x"}, {"--mono=1"}}) {
    EXPECT_NE(ParseCommandLine(args, std::nullopt, std::nullopt).error, "") << args[0];
  }
  // The drive string is checked too, even with no arguments at all: "C:/x" has no equals sign.
  EXPECT_NE(ParseCommandLine({}, std::string("C:/x"), std::nullopt).error, "");
}

TEST(CommandLine, PrinterFromTheEnvironmentUnlessGiven) {
  EXPECT_EQ(ParseCommandLine({}, std::nullopt, std::string("/dev/lp0")).printer, "/dev/lp0");
  EXPECT_EQ(ParseCommandLine({"--printer", "out.txt"}, std::nullopt, std::string("/dev/lp0")).printer, "out.txt");
}

TEST(CommandLine, TheToolsAndWhatTheyTake) {
  struct Case {
    std::vector<std::string> args;
    Tool tool;
    std::vector<std::string> parameters;
  };
  // A name reaches parameters whether it follows the tool as its own argument or is joined to it,
  // as in "--load=top.txt"; the values of --home and --output do not.
  for (const Case& c : std::vector<Case>{
           {{"--check"}, Tool::Check, {}},
           {{"--home", "/srv/bbs/RA", "--check", "F*"}, Tool::Check, {"F*"}},
           {{"--tree", "--dot"}, Tool::Tree, {}},
           {{"--dump", "TOP.MNU"}, Tool::Dump, {"TOP.MNU"}},
           {{"--load=top.txt", "--output", "TOP.MNU"}, Tool::Load, {"top.txt"}},
           {{"MAIN"}, Tool::None, {"MAIN"}},
       }) {
    CommandLine line = ParseCommandLine(c.args, std::nullopt, std::nullopt);
    EXPECT_EQ(line.error, "") << c.args[0];
    EXPECT_EQ(line.tool, c.tool) << c.args[0];
    EXPECT_EQ(line.parameters, c.parameters) << c.args[0];
  }
  CommandLine load = ParseCommandLine({"--load", "a.txt", "--output=A.MNU"}, std::nullopt, std::nullopt);
  EXPECT_EQ(load.output, "A.MNU");
  EXPECT_TRUE(ParseCommandLine({"--tree", "--dot"}, std::nullopt, std::nullopt).dot);

  // --check and --tree take at most one name, --dump exactly one. --load and --output need each
  // other, and --dot needs --tree.
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"--check", "A", "B"}, {"--tree", "A", "B"}, {"--dump"}, {"--dump", "A", "B"}, {"--load", "a.txt"},
           {"--load", "--output", "A.MNU"}, {"--check", "--tree"}, {"--dot"}, {"--check", "--dot"},
           {"--output", "A.MNU"}, {"--dump", "A.MNU", "--output", "B.MNU"}, {"--dot=1", "--tree"}}) {
    EXPECT_NE(ParseCommandLine(args, std::nullopt, std::nullopt).error, "") << args[0] << " " << args.size();
  }
}

// The global runs and --render: what each takes, and what goes with what.
TEST(CommandLine, GlobalRunsAndRender) {
  CommandLine run = ParseCommandLine({"--replace", "--search", "type: 1", "--search=menu name: MAIN", "--with",
                                      "menu name: HUB", "--backup", "--dry-run", "F*"},
                                     std::nullopt, std::nullopt);
  EXPECT_EQ(run.error, "");
  EXPECT_EQ(run.tool, Tool::Replace);
  // A repeated --search adds to the list in the order given, in either spelling, and each value
  // keeps its blanks and colon.
  EXPECT_EQ(run.search, (std::vector<std::string>{"type: 1", "menu name: MAIN"}));
  EXPECT_EQ(run.with, std::vector<std::string>{"menu name: HUB"});
  EXPECT_TRUE(run.backup);
  EXPECT_TRUE(run.dryRun);
  EXPECT_EQ(run.parameters, std::vector<std::string>{"F*"});
  // A pattern file is enough for --delete; no --search has to accompany it.
  CommandLine file = ParseCommandLine({"--delete", "--pattern", "p.txt", "--every-entry"}, std::nullopt, std::nullopt);
  EXPECT_EQ(file.error, "");
  EXPECT_EQ(file.patternFile, "p.txt");
  EXPECT_TRUE(file.everyEntry);
  CommandLine render = ParseCommandLine({"--render", "TOP", "--level=20", "--ascii"}, std::nullopt, std::nullopt);
  EXPECT_EQ(render.error, "");
  EXPECT_EQ(render.tool, Tool::Render);
  EXPECT_EQ(render.level, 20u);
  EXPECT_TRUE(render.ascii);
  EXPECT_EQ(ParseCommandLine({"--render", "TOP"}, std::nullopt, std::nullopt).level, DefaultRenderLevel);

  struct Wrong {
    std::vector<std::string> args;
    const char* message;
  };
  // Each message is only a fragment that the error must contain. 64001 lies just above the highest
  // level, and a word in place of a number gets the same range message.
  for (const Wrong& w : std::vector<Wrong>{
           {{"--search", "type: 1"}, "--search goes with"},
           {{"--check", "--with", "key: X"}, "--with goes with"},
           {{"--tree", "--backup"}, "--backup goes with"},
           {{"--dry-run", "TOP"}, "--dry-run goes with"},
           {{"--dump", "A.MNU", "--pattern", "p"}, "--pattern goes with"},
           {{"--every-entry"}, "--every-entry goes with"},
           {{"--delete", "--search", "key: X", "--with", "key: Y"}, "--delete has no --with"},
           {{"--replace", "A*", "B*"}, "one wildcard"},
           {{"--replace", "--pattern", "a", "--pattern", "b"}, "one --pattern file"},
           {{"--replace", "--add"}, "at a time"},
           {{"--replace", "--search"}, "needs a value"},
           {{"--render"}, "--render wants one menu name"},
           {{"--render", "A", "B"}, "--render wants one menu name"},
           {{"--render", "A", "--level", "64001"}, "from 0 to 64000"},
           {{"--render", "A", "--level", "ten"}, "from 0 to 64000"},
           {{"--level", "10", "A"}, "--level goes with --render"},
           {{"--ascii"}, "--ascii goes with --render"},
       }) {
    std::string error = ParseCommandLine(w.args, std::nullopt, std::nullopt).error;
    // No fragment is empty, so a line that is wrongly accepted, with an empty error, fails here as
    // well.
    EXPECT_NE(error.find(w.message), std::string::npos) << w.args[0] << ": " << error;
  }
}
