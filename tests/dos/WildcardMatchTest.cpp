#include <gtest/gtest.h>

#include "dos/DirSearch.h"

namespace {

struct WildcardCase {
  const char* pattern;
  const char* name;
  bool matches;
};

const WildcardCase WildcardCases[] = {
    {"*.MNU", "TOP.MNU", true},
    {"*.MNU", "top.mnu", true},
    {"*.mnu", "Top.Mnu", true},
    {"*.MNU", "TOP.MN", false},
    {"*.MNU", "TOP.MNUX", false},
    {"*.MNU", "TOP", false},
    {"*.MNU", "TOP.BAK.MNU", true},  // split at the last dot
    {"*.MNU", ".MNU", true},
    {"*.A??", "TOP.ANS", true},
    {"*.A??", "TOP.ASC", true},
    {"*.A??", "TOP.A", true},  // '?' matches nothing at the end of its part
    {"*.A??", "TOP.AN", true},
    {"*.A??", "TOP.ANSI", false},
    {"*.A??", "TOP.BNS", false},
    {"*.A??", "TOP", false},
    {"TOP.?", "TOP.", true},
    {"TOP.?", "TOP", true},
    {"T?P.MNU", "TOP.MNU", true},
    {"T?P.MNU", "TP.MNU", false},  // '?' before a letter needs a character
    {"TOP??.MNU", "TOP.MNU", true},
    {"TOP??.MNU", "TOPXYZ.MNU", false},
    {"*.*", "TOP.MNU", true},
    {"*.*", "README", true},  // also a name without a dot
    {"*.*", ".hidden", true},
    {"*.*", "..", true},
    {"*", "README", true},
    {"*", "TOP.MNU", false},  // no extension in the pattern: none in the name
    {"BBS*.MNU", "BBSMAIN.MNU", true},
    {"BBS*.MNU", "BBS.MNU", true},
    {"BBS*.MNU", "bbsfile.mnu", true},
    {"BBS*.MNU", "MAINBBS.MNU", false},
    {"BBS*.MNU", "BBSMAIN.ANS", false},
    {"*B.MNU", "CLUB.MNU", true},
    {"*B.MNU", "CLUBS.MNU", false},
    {".MNU", ".MNU", true},  // an empty name part matches only an empty one
    {".MNU", ".mnu", true},
    {".MNU", "TOP.MNU", false},
    {"TOP", "TOP", true},
    {"TOP", "top", true},
    {"TOP", "TOP.MNU", false},
    {"TOP.MNU", "TOP.MNU", true},
    {"TOP.MNU", "STOP.MNU", false},
    {"????????.???", "MAINMENU.MNU", true},
    {"????????.???", "LONGERNAME.MNU", false},
    {"**.*", "A.B", true},
};

TEST(WildcardMatch, FollowsDosRulesWithoutRegardToCase) {
  for (const WildcardCase& c : WildcardCases)
    EXPECT_EQ(dos::WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " against " << c.name;
}

TEST(WildcardMatch, ManyStarsOnALongNameFinishQuickly) {
  std::string name(250, 'a');
  EXPECT_FALSE(dos::WildcardMatch("*a*a*a*a*a*a*a*a*a*a*b", name));
  EXPECT_TRUE(dos::WildcardMatch("*a*a*a*a*a*a*a*a*a*a*", name));
}

}  // namespace
