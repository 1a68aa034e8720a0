/*
 * Checks the text kit::KeyLabel gives for keys, from plain characters to function keys and Ctrl
 * and Alt combinations.
 */
#include <gtest/gtest.h>

#include "kit/KeyNames.h"

namespace {

using kit::Char;
using kit::Ext;
namespace scan = kit::scan;

TEST(KeyLabel, KeysAsTheHelpPagesNameThem) {
  struct Case {
    kit::Key key;
    const char* label;
  };
  // Arrows are labelled with a single code page 437 glyph, so "\x1b" here is a left arrow, not an
  // Escape. Enter, Esc and Tab have names of their own; other control characters count from Ctrl-A
  // at 1.
  const Case cases[] = {
      {Ext(scan::Up), "\x18"},          {Ext(scan::Left), "\x1b"},          {Ext(scan::CtrlRight), "Ctrl-\x1a"},
      {Ext(scan::CtrlHome), "Ctrl-Home"}, {Ext(scan::CtrlPgDn), "Ctrl-PgDn"}, {Ext(scan::PgUp), "PgUp"},
      {Ext(scan::F1), "F1"},            {Ext(scan::F10), "F10"},            {Ext(scan::F12), "F12"},
      {Ext(scan::AltF1), "Alt-F1"},     {Ext(scan::AltF10), "Alt-F10"},     {Ext(scan::AltT), "Alt-T"},
      {Ext(scan::AltM), "Alt-M"},       {Ext(scan::Ins), "Ins"},            {Char(kit::ch::Enter), "Enter"},
      {Char(kit::ch::Esc), "Esc"},      {Char(kit::ch::Tab), "Tab"},        {Char(kit::ch::CtrlQ), "Ctrl-Q"},
      {Char(1), "Ctrl-A"},              {Char('a'), "a"},                   {Char(0x82), "\x82"},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::KeyLabel(c.key), c.label) << int(c.key.ch) << " " << int(c.key.scan);
}

}  // namespace
