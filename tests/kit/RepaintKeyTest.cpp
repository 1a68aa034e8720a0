// The repaint keys: F12 is the kit's own everywhere and never reaches the
// program; Ctrl-L repaints where it has no other use.
#include <gtest/gtest.h>

#include <string>

#include "kit/FieldEditor.h"
#include "kit/Kit.h"
#include "kit/PullDownMenu.h"
#include "support/ScriptedConsole.h"
#include "ui/Dialogs.h"
#include "kit/Input.h"

using testing_support::ScriptedConsole;

namespace {

constexpr kit::Key CtrlL = kit::Char(kit::ch::CtrlL);

// ReadKey deals with F12 inside the read: it redraws, then goes on to the next queued key. The
// queue is F12, a, F12, F11, so the two reads return a and F11, and each swallows one F12 on the
// way.
TEST(RepaintKey, F12RepaintsAndIsNotDelivered) {
  ScriptedConsole console;
  kit::Kit kit(console);
  console.Key(kit::RepaintKey).Type("a").Key(kit::RepaintKey).Key(kit::Ext(kit::scan::F11));
  // Two repaints must raise the count by at least 2 from here, hence the comparison with
  // presentsBefore + 1.
  int presentsBefore = console.presents;
  EXPECT_EQ(kit::ReadKey(kit), kit::Char('a'));
  EXPECT_EQ(console.redraws, 1);
  EXPECT_EQ(kit::ReadKey(kit), kit::Ext(kit::scan::F11));
  EXPECT_EQ(console.redraws, 2);
  EXPECT_GT(console.presents, presentsBefore + 1);  // each repaint is sent at once
}

TEST(RepaintKey, CtrlLRepaintsInMenusFieldsAndQuestions) {
  {
    SCOPED_TRACE("pull-down menu");
    ScriptedConsole console;
    kit::Kit kit(console);
    kit::PullDownMenu menu;
    kit::MenuLevel list;
    list.col = 5;
    list.row = 5;
    list.items = {kit::MenuItem{"One", 1, 11, ""}, kit::MenuItem{"Two", 1, 12, ""}};
    menu.AddLevel(list);
    // Enter gives code 12 only if Down starts from the first item, so Ctrl-L must leave the
    // selection where it was.
    console.Key(CtrlL).Ext(kit::scan::Down).Type("\r");
    EXPECT_EQ(menu.Run(kit).code, 12);
    EXPECT_EQ(console.redraws, 1);
  }
  {
    SCOPED_TRACE("field: Ctrl-L is not the first key that replaces the text");
    ScriptedConsole console;
    kit::Kit kit(console);
    kit::FieldOptions options;
    options.firstKeyReplaces = true;
    std::string text = "old";
    // Were Ctrl-L taken as the first key, it would use up the replacement, and "new" would not end
    // up alone in the field.
    console.Key(CtrlL).Type("new\r");
    EXPECT_TRUE(kit::EditString(kit, 3, 3, "", 10, text, kit::FieldColours{0x1F, 0x1F, 0x1F}, options));
    EXPECT_EQ(text, "new");
    EXPECT_EQ(console.redraws, 1);
  }
  {
    SCOPED_TRACE("question");
    ScriptedConsole console;
    kit::Kit kit(console);
    console.Key(CtrlL).Type("y");
    EXPECT_EQ(kestrel::AskChoice(kit, 10, 10, "Sure (Y/N)", kestrel::YesNoEsc), 'y');
    EXPECT_EQ(console.redraws, 1);
  }
  {
    SCOPED_TRACE("a question that takes Ctrl-L as an answer");
    ScriptedConsole console;
    kit::Kit kit(console);
    // The accepted answers are looked at before the repaint: the key is returned and nothing is
    // redrawn.
    console.Key(CtrlL);
    EXPECT_EQ(kestrel::AskChoice(kit, 10, 10, "Key", "\x0c"), '\x0c');
    EXPECT_EQ(console.redraws, 0);
  }
}

}  // namespace
