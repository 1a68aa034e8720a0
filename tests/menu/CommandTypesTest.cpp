/*
 * Pins down the table of menu commands: padded names, the kind of data a command takes and the
 * prompt that asks for it. Types and kinds outside the table must give empty or zero results.
 */
#include <gtest/gtest.h>

#include <string>

#include "menu/CommandTypes.h"

using namespace kestrel;

TEST(CommandTypes, EveryNameIsPaddedToTwentyThreeWithoutLeadingBlank) {
  for (int type = 0; type < CommandTypeCount; ++type) {
    std::string_view name = CommandTypeName(type);
    EXPECT_EQ(name.size(), CommandNameLength) << "type " << type << " \"" << name << "\"";
    // Types such as 43 have a name of blanks alone, so the check of the first character leaves
    // them out.
    bool blank = name.find_first_not_of(' ') == std::string_view::npos;
    if (!blank) {
      EXPECT_NE(name.front(), ' ') << "type " << type;
    }
  }
}

TEST(CommandTypes, NamesKindsAndPrompts) {
  struct Case {
    int type;
    std::string name;  // without the padding
    int kind;
  };
  const Case cases[] = {
      {0, "Text Line", 0},
      {4, "Clear Gosub and Goto", 1},
      {10, "Disply Usage Graph", 0},
      {11, "Page the Sysop for Chat", 6},
      {35, "Search File by Keyword", 10},
      {43, "", 0},
      {45, "Display + \"Press <CR>\"", 5},
      {46, "", 0},
      {48, "Download specific file", 12},
      {49, "", 0},
      {50, "", 0},
      {53, "Toggle \"Do not disturb\"", 0},
      {55, "Sysop:Download any file", 0},
  };
  for (const Case& c : cases) {
    // At a length of 23, "Text Line" gets 14 blanks; a longer name than that would wrap the
    // unsigned subtraction.
    std::string padded = c.name + std::string(CommandNameLength - c.name.size(), ' ');
    EXPECT_EQ(CommandTypeName(c.type), padded) << "type " << c.type;
    EXPECT_EQ(DataKindOf(c.type), c.kind) << "type " << c.type;
  }
}

TEST(CommandTypes, TypesWithoutARowHaveNoNameAndNoKind) {
  // These give an empty view, unlike type 43, whose row holds blanks.
  for (int type : {-1, 56, 200, 253, 254, 255}) {
    EXPECT_TRUE(CommandTypeName(type).empty()) << type;
    EXPECT_EQ(DataKindOf(type), 0) << type;
  }
}

TEST(CommandTypes, PromptsOfTheDataKinds) {
  // Kind 0 has no prompt, as the last check shows, so the loop starts at 1.
  for (int kind = 1; kind < DataKindCount; ++kind) {
    EXPECT_FALSE(DataPromptOf(kind).empty()) << kind;
    EXPECT_LE(DataPromptOf(kind).size(), MaxDataPromptLength) << kind;
  }
  EXPECT_EQ(DataPromptOf(1), "Enter a Menu Name");
  EXPECT_EQ(DataPromptOf(7), "Enter Questionairre file name");
  EXPECT_EQ(DataPromptOf(10), "Enter an Alternative Flsearch ");
  EXPECT_EQ(DataPromptOf(12), "Enter File path,Name for Downl");
  for (int kind : {-1, 0, 13}) EXPECT_TRUE(DataPromptOf(kind).empty()) << kind;
}
