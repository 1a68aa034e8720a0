#include <gtest/gtest.h>

#include <string>

#include "kit/Kit.h"
#include "menu/CommandTypes.h"
#include "menu/TypePicker.h"
#include "support/ScriptedConsole.h"

using namespace kestrel;
using Kind = TypePickerResult::Kind;

namespace {

struct PickerFixture {
  testing_support::ScriptedConsole console;
  kit::Kit kit{console};
  kit::PullDownMenu picker;
  PickerFixture() { BuildTypePicker(picker); }

  // A picker still waiting when the keys run out gives value -1.
  TypePickerResult Run(int currentType) {
    try {
      return RunTypePicker(kit, picker, currentType);
    } catch (const testing_support::ScriptRanDry&) {
      return {Kind::Cancelled, -1};
    }
  }

  // Keys in a path: letters, digits, Enter and Esc as typed; '<' Home,
  // '>' End, 'v' Down, '^' Up.
  void Script(std::string_view path) {
    for (char c : path) {
      switch (c) {
        case '<': console.Ext(kit::scan::Home); break;
        case '>': console.Ext(kit::scan::End); break;
        case 'v': console.Ext(kit::scan::Down); break;
        case '^': console.Ext(kit::scan::Up); break;
        default: console.Type(std::string(1, c));
      }
    }
  }
};

TypePickerResult AType(int type) { return {Kind::Type, type}; }

}  // namespace

// Every item of every level, reached from the top level (which opens on
// "Text line" for a current type 0). Letters that two items of one level
// share are avoided: those items are reached with Home, End and the arrows.
TEST(TypePicker, EveryItemGivesItsType) {
  struct Case {
    std::string_view path;
    TypePickerResult expected;
  };
  const Case cases[] = {
      {"GG", AType(1)}, {"GS", AType(2)}, {"GR", AType(3)}, {"GC", AType(4)},
      {"DD", AType(5)}, {"DA", AType(45)}, {"DS", AType(6)}, {"DT", AType(39)},
      {"DE", AType(12)}, {"DH", AType(40)},
      {"FR", AType(7)}, {"FE", AType(15)}, {"FM", AType(29)}, {"FO", AType(30)},
      {"FL", AType(31)}, {"FD", AType(32)}, {"FU", AType(33)}, {"FA", AType(34)},
      {"FK", AType(35)}, {"FN", AType(36)}, {"FF", AType(37)}, {"FS", AType(48)},
      {"FC", AType(47)}, {"FV", AType(38)}, {"FY", AType(55)},
      {"IV", AType(8)}, {"IU", AType(10)}, {"IL", AType(13)}, {"I<vvv\r", AType(14)},
      {"I>^\r", AType(51)}, {"IS", AType(52)},
      {"SC", AType(16)}, {"SW", AType(17)}, {"SL", AType(18)}, {"SS", AType(19)},
      {"SP", AType(20)}, {"SG", AType(21)}, {"SF", AType(41)}, {"SH", AType(42)},
      {"SD", AType(53)},
      {"<vvvvv\rC", AType(22)}, {"<vvvvv\rR", AType(23)}, {"<vvvvv\rS", AType(24)},
      {"<vvvvv\rQ", AType(25)}, {"<vvvvv\rD", AType(26)}, {"<vvvvv\rP", AType(27)},
      {"<vvvvv\rB", AType(28)}, {"<vvvvv\rM", AType(44)}, {"<vvvvv\rO", AType(54)},
      {">^^^^\r<\r", AType(52)}, {">^^^^\rT", AType(53)}, {">^^^^\r>\r", AType(54)},
      {"L", AType(9)}, {"P", AType(11)},
      {"T", {Kind::TextLine, TextLineCode}}, {"O", {Kind::Other, OtherCode}},
      {"<\r\r", AType(1)},  // Enter opens a category and chooses in it
  };
  for (const Case& c : cases) {
    PickerFixture f;
    f.Script(c.path);
    EXPECT_EQ(f.Run(0), c.expected) << "path " << c.path;
    EXPECT_TRUE(f.console.Done()) << "path " << c.path;
  }
}

TEST(TypePicker, TypesOfferedTwiceGiveTheSameTypeFromBothPlaces) {
  struct Case {
    std::string_view first, second;
    int type;
  };
  const Case cases[] = {
      {"IS", ">^^^^\r<\r", 52},
      {"SD", ">^^^^\rT", 53},
      {"<vvvvv\rO", ">^^^^\r>\r", 54},
  };
  for (const Case& c : cases) {
    for (std::string_view path : {c.first, c.second}) {
      PickerFixture f;
      f.Script(path);
      EXPECT_EQ(f.Run(0), AType(c.type)) << "path " << path;
    }
  }
}

TEST(TypePicker, DigitsAndEscEndThePicker) {
  struct Case {
    std::string_view path;
    TypePickerResult expected;
  };
  const Case cases[] = {
      {"5", {Kind::Digit, 5}},
      {"F9", {Kind::Digit, 9}},
      {"<vvvvv\r0", {Kind::Digit, 0}},
      {"\x1b", {Kind::Cancelled, 0}},
      {"G\x1b\x1b", {Kind::Cancelled, 0}},  // Esc closes one level at a time
  };
  for (const Case& c : cases) {
    PickerFixture f;
    f.Script(c.path);
    EXPECT_EQ(f.Run(0), c.expected) << "path " << c.path;
  }
}

// Enter right away chooses the item the current type pre-selected.
TEST(TypePicker, PreselectsTheItemOfTheCurrentType) {
  for (int type = 0; type <= 253; ++type) {
    TypePickerResult expected = AType(type);
    if (type == 0) expected = {Kind::TextLine, TextLineCode};
    bool offered = type < CommandTypeCount &&
                   CommandTypeName(type).find_first_not_of(' ') != std::string_view::npos;
    if (type > 0 && !offered) expected = {Kind::Other, OtherCode};
    PickerFixture f;
    f.console.Enter();
    EXPECT_EQ(f.Run(type), expected) << "type " << type;
  }
}

// Each level's frame: its top-left corner where it belongs, and for the two
// lists of width 28 the top-right corner 29 columns further on.
TEST(TypePicker, LevelsStandWhereTheyBelongAndLeaveTheScreenAsItWas) {
  struct Case {
    std::string_view path;
    int col, row;
    int right;  // 0: the width is the kit's choice
  };
  const Case cases[] = {
      {"", 25, 3, 0},          {"G", 35, 5, 0},         {"D", 35, 6, 64},
      {"F", 35, 7, 64},        {"I", 35, 8, 0},         {"S", 35, 9, 0},
      {"<vvvvv\r", 35, 10, 0}, {">^^^^\r", 40, 11, 0},
  };
  for (const Case& c : cases) {
    PickerFixture f;
    f.kit.screen.FastWrite(1, 3, std::string(80, 'x'), 0x1E);
    kit::Screen::CellArray before = f.kit.screen.Cells();
    f.Script(c.path);
    f.console.Then([&] {
      const kit::Screen& shown = f.console.Shown();
      EXPECT_EQ(shown.Get(c.col, c.row), (kit::Cell{0xC9, 0x0C})) << "path " << c.path;
      if (c.right != 0) {
        EXPECT_EQ(shown.Get(c.right, c.row), (kit::Cell{0xBB, 0x0C})) << "path " << c.path;
      }
    });
    f.console.Type("7");
    EXPECT_EQ(f.Run(0), (TypePickerResult{Kind::Digit, 7}));
    EXPECT_TRUE(f.kit.screen.Cells() == before) << "path " << c.path;
  }
}
