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
  ASSERT_EQ(line.drives.size(), 4u);
  EXPECT_EQ(line.drives[0], (std::pair<char, std::string>{'E', "/e"}));
  EXPECT_EQ(line.drives[2], (std::pair<char, std::string>{'C', "/srv/bbs"}));
  EXPECT_EQ(line.drives[3], (std::pair<char, std::string>{'D', "/mnt/d"}));
  EXPECT_TRUE(line.mono);
  EXPECT_TRUE(line.noMouse);
  EXPECT_EQ(line.printer, "|lp");
  EXPECT_EQ(line.parameters, std::vector<std::string>{"TOP"});
}

TEST(CommandLine, Errors) {
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"--colour"}, {"--home"}, {"--drive", "CC"}, {"--drive", "1=/x"}, {"-x"}, {"--mono=1"}}) {
    EXPECT_NE(ParseCommandLine(args, std::nullopt, std::nullopt).error, "") << args[0];
  }
  EXPECT_NE(ParseCommandLine({}, std::string("C:/x"), std::nullopt).error, "");
}

TEST(CommandLine, PrinterFromTheEnvironmentUnlessGiven) {
  EXPECT_EQ(ParseCommandLine({}, std::nullopt, std::string("/dev/lp0")).printer, "/dev/lp0");
  EXPECT_EQ(ParseCommandLine({"--printer", "out.txt"}, std::nullopt, std::string("/dev/lp0")).printer, "out.txt");
}
