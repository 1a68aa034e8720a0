// A hang-up with unsaved work: the whole program over a scripted console
// whose terminal goes away, the rescue file it leaves, and the next start
// that offers it back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/FileCommands.h"
#include "menu/MenuRecord.h"
#include "support/BbsApp.h"
#include "support/MenuEdits.h"
#include "support/KeyScript.h"
#include "support/MenuBytes.h"
#include "support/ScreenChecks.h"

using namespace kestrel;
using testing_support::BbsApp;
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

MenuHeader HeaderOf(const Bytes& bytes) {
  if (bytes.size() < RecordSize) return {};
  return DecodeHeader(std::span<const uint8_t, RecordSize>(bytes.data(), RecordSize));
}

bool HasText(const Bytes& bytes, const std::string& text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

Bytes MenuWithPrompt(const std::string& prompt) {
  MenuHeader header;
  header.prompt = prompt;
  return testing_support::MenuFileBytes(header, {testing_support::Command(1, "Messages", "MESSAGES", 'M')});
}

bool ScreenHas(const BbsApp& t, const std::string& text) { return testing_support::ScreenHas(t.kit->screen, text); }

}  // namespace

TEST(Rescue, AHangUpKeepsTheUnsavedMenuBesideItAndEndsByTheSignal) {
  struct Case {
    const char* what;
    std::vector<std::string> parameters;
    const char* keys;   // the edit, interrupted by the hang-up
    int signal;
    const char* rescue;  // from the BBS's home; empty: none
    const char* kept;    // in the rescue file
  };
  const Case cases[] = {
      {"a prompt edit", {}, "<ESC>pl<^Y>Alpha : <CR>", SIGHUP, "MENUS/TOP.MNU.rescue", "Alpha : "},
      {"half-way through the text screen", {}, "<ESC>ttRescued words", SIGTERM, "MENUS/TOP.MNU.rescue",
       "Rescued words"},
      {"an unnamed menu", {"NOSUCH"}, "<ESC>pl<^Y>Bravo : <CR>", SIGHUP, "NONAME.MNU.rescue", "Bravo : "},
      {"nothing unsaved", {}, "<ESC>", SIGTERM, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BbsApp t;
    const Bytes before = t.ReadBytes(t.menus / "TOP.MNU");
    testing_support::ScriptKeys(t.console, c.keys);
    t.console.HangUp(c.signal);
    EXPECT_EQ(t.Run(c.parameters), 128 + c.signal);
    EXPECT_EQ(t.app->endingSignal, c.signal);
    EXPECT_EQ(t.ReadBytes(t.menus / "TOP.MNU"), before);  // the menu file itself untouched
    if (*c.rescue == '\0') {
      EXPECT_TRUE(t.app->closingMessages.empty());
      EXPECT_FALSE(fs::exists(t.menus / "TOP.MNU.rescue"));
      continue;
    }
    const fs::path rescue = t.home / c.rescue;
    EXPECT_TRUE(HasText(t.ReadBytes(rescue), c.kept));
    ASSERT_EQ(t.app->closingMessages.size(), 1u);
    EXPECT_NE(t.app->closingMessages[0].find(rescue.string()), std::string::npos) << t.app->closingMessages[0];
  }
}

// A failure that ends Kestrel with a menu unsaved: here a BBS file gone
// when Setup, left with Esc, reads them again.
TEST(Rescue, AFailureThatEndsKestrelKeepsTheUnsavedMenuToo) {
  BbsApp t;
  const Bytes before = t.ReadBytes(t.menus / "TOP.MNU");
  testing_support::ScriptKeys(t.console, "<ESC>pl<^Y>Charlie : <CR><ESC><E><CR><CHECK><ESC>",
                              [&] { fs::remove(t.home / "FILES.RA"); });
  EXPECT_EQ(t.Run(), 1);
  EXPECT_EQ(t.ReadBytes(t.menus / "TOP.MNU"), before);
  EXPECT_EQ(HeaderOf(t.ReadBytes(t.menus / "TOP.MNU.rescue")).prompt, "Charlie : ");
  ASSERT_EQ(t.app->closingMessages.size(), 2u);  // the missing file, then where the menu went
  EXPECT_NE(t.app->closingMessages[1].find((t.menus / "TOP.MNU.rescue").string()), std::string::npos);
  // The message may wrap at column 80 (the path of a temporary BBS is
  // long): the rows read as one text.
  std::string rows;
  for (int row = 1; row <= kit::ScreenRows; ++row) rows += t.kit->screen.RowText(row);
  EXPECT_NE(rows.find("TOP.MNU.rescue"), std::string::npos);
}

TEST(Rescue, AnotherRescueFileIsNotWrittenOver) {
  BbsApp t;
  const Bytes older = MenuWithPrompt("Older : ");
  t.WriteBytes(t.menus / "TOP.MNU.rescue", older);
  t.console.Esc();  // the offer of the older one, left for later
  testing_support::ScriptKeys(t.console, "<ESC>pl<^Y>Newer : <CR>");
  t.console.HangUp(SIGHUP);
  t.Run();
  EXPECT_EQ(t.ReadBytes(t.menus / "TOP.MNU.rescue"), older);
  EXPECT_EQ(HeaderOf(t.ReadBytes(t.menus / "TOP.MNU.rescue2")).prompt, "Newer : ");
}

TEST(Rescue, AMenuWhoseDirectoryTakesNoFileIsKeptInTheHomeDirectory) {
  BbsApp t;
  t.console.Then([&] {
    t.app->openMenu.SetFileName("C:\\RA\\NODIR\\ELSE.MNU");
    testing_support::EditMenu(t.app->openMenu, [&](MenuDocument& edited, TextScreen&) { edited.header.prompt = "Elsewhere : "; });
  });
  t.console.HangUp(SIGHUP);
  t.Run();
  EXPECT_EQ(HeaderOf(t.ReadBytes(t.home / "ELSE.MNU.rescue")).prompt, "Elsewhere : ");
  EXPECT_FALSE(fs::exists(t.home / "NODIR"));
}

// A menu whose name has 250 characters: saved over its file, then rescued
// after a hang-up under a name cut to fit (NAME.MNU.rescue would not),
// which the next start offers for the menu of that name and a save takes
// away. No temporary file is left on the way.
TEST(Rescue, AMenuOfA250CharacterNameIsSavedAndRescued) {
  BbsApp t;
  const std::string base(246, 'L');
  const std::string name = base + ".MNU";
  t.WriteBytes(t.menus / name, MenuWithPrompt("Long : "));
  // File, Save after a prompt edit; then another edit, cut off.
  t.Keys("<ESC>pl<^Y>Saved : <CR><L><L><L>s<R><R><R>l<^Y>Rescued : <CR>");
  t.console.HangUp(SIGHUP);
  EXPECT_EQ(t.Run({base}), 128 + SIGHUP);
  EXPECT_EQ(HeaderOf(t.ReadBytes(t.menus / name)).prompt, "Saved : ");
  const fs::path rescue = t.menus / (name.substr(0, 245) + "~.rescue");
  EXPECT_EQ(HeaderOf(t.ReadBytes(rescue)).prompt, "Rescued : ");
  for (const auto& entry : fs::directory_iterator(t.menus))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "left: " << entry.path().filename();

  t.app.reset();
  t.kit.reset();
  t.Check([&] { EXPECT_TRUE(t.Shows("LLLLLLLLLL...L~.rescue holds an unsaved LLLLLLL...LL.MNU. Load it (Y/N)")); });
  t.console.Type("y").Then([&] {
    EXPECT_EQ(t.app->openMenu.Document().fileName, name);
    EXPECT_EQ(t.app->openMenu.Document().header.prompt, "Rescued : ");
  });
  t.console.Ext(kit::scan::AltX).Type("y");
  EXPECT_EQ(t.Run(), 0);
  EXPECT_EQ(HeaderOf(t.ReadBytes(t.menus / name)).prompt, "Rescued : ");
  EXPECT_FALSE(fs::exists(rescue));
}

// The rescue of a private menu is as private: the menu's mode, owner and
// group (another owner only where Kestrel may give files away).
TEST(Rescue, ARescueFileHasTheMenusModeOwnerAndGroup) {
  BbsApp t;
  const fs::path menu = t.menus / "TOP.MNU";
  ASSERT_EQ(::chmod(menu.c_str(), 0600), 0);
  const bool asRoot = ::geteuid() == 0;
  const uid_t owner = asRoot ? 4321 : ::geteuid();
  const gid_t group = asRoot ? 4322 : ::getegid();
  if (asRoot) {
    ASSERT_EQ(::chown(menu.c_str(), owner, group), 0);
  }
  t.Keys("<ESC>pl<^Y>Private : <CR>");
  t.console.HangUp(SIGTERM);
  t.Run();
  struct stat st {};
  ASSERT_EQ(::stat((t.menus / "TOP.MNU.rescue").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(st.st_uid, owner);
  EXPECT_EQ(st.st_gid, group);
}

// An empty rescue file, or one that cannot be read, holds no unsaved menu:
// the start says so, leaves it as it is and offers the next.
TEST(RescueOffer, AnEmptyOrUnreadableRescueFileIsReportedNotOffered) {
  BbsApp t;
  t.WriteBytes(t.menus / "TOP.MNU.rescue", "");
  ASSERT_EQ(::mkfifo((t.menus / "TOP.MNU.rescue2").c_str(), 0644), 0);
  t.WriteBytes(t.menus / "TOP.MNU.rescue3", MenuWithPrompt("Whole : "));
  t.Check([&] { EXPECT_TRUE(t.Shows("TOP.MNU.rescue holds no menu; it is left as it is")); });
  t.console.Enter();
  t.Check([&] { EXPECT_TRUE(t.Shows("TOP.MNU.rescue2: Error Code : 5 (access denied); it is left as it is")); });
  t.console.Enter();
  t.Check([&] { EXPECT_TRUE(t.Shows("TOP.MNU.rescue3 holds an unsaved TOP.MNU. Load it (Y/N)")); });
  t.console.Type("n").Ext(kit::scan::AltX);
  EXPECT_EQ(t.Run(), 0);
  EXPECT_TRUE(fs::exists(t.menus / "TOP.MNU.rescue"));
  EXPECT_TRUE(fs::is_fifo(t.menus / "TOP.MNU.rescue2"));
}

TEST(RescueOffer, YLoadsItUnsavedUnderItsMenusNameAndTheSaveRemovesIt) {
  struct Case {
    const char* file;  // from the BBS's home
    const char* menuName;
  };
  for (Case c : {Case{"MENUS/TOP.MNU.rescue", "TOP.MNU"}, Case{"NONAME.MNU.rescue", "NONAME.MNU"}}) {
    SCOPED_TRACE(c.file);
    BbsApp t;
    const fs::path rescue = t.home / c.file;
    t.WriteBytes(rescue, MenuWithPrompt("Rescued : "));
    const std::string name = rescue.filename().string();
    t.console.Then([&] { EXPECT_TRUE(ScreenHas(t, name + " holds an unsaved " + c.menuName + ". Load it (Y/N)")); });
    t.console.Type("y").Then([&] {
      EXPECT_EQ(t.app->openMenu.Document().fileName, c.menuName);
      EXPECT_EQ(t.app->openMenu.Document().header.prompt, "Rescued : ");
      EXPECT_EQ(t.app->openMenu.Document().entryCount, 1);
      EXPECT_FALSE(t.app->openMenu.Saved());
      EXPECT_TRUE(ScreenHas(t, c.menuName));  // on the grid's status line
      EXPECT_TRUE(fs::exists(rescue));        // until the menu is saved
    });
    const bool unnamed = std::string(c.menuName) == "NONAME.MNU";
    t.console.Ext(kit::scan::AltX).Type("y");
    if (unnamed) t.console.Type("SAVED\r");  // at " Save Name "
    EXPECT_EQ(t.Run(), 0);
    const fs::path saved = t.menus / (unnamed ? "SAVED.MNU" : c.menuName);
    EXPECT_EQ(HeaderOf(t.ReadBytes(saved)).prompt, "Rescued : ");
    EXPECT_FALSE(fs::exists(rescue));
  }
}

TEST(RescueOffer, NLeavesItEvenWhenTheMenuIsSavedAndEscAsksNoMore) {
  BbsApp t;
  const Bytes rescued = MenuWithPrompt("Rescued : ");
  t.WriteBytes(t.menus / "TOP.MNU.rescue", rescued);
  t.WriteBytes(t.menus / "TOP.MNU.rescue2", rescued);
  t.WriteBytes(t.home / "NONAME.MNU.rescue", rescued);
  t.WriteBytes(t.menus / ".TOP.MNU.rescue.Ab12Cd", rescued);  // a save cut short: never offered
  t.console.Then([&] { EXPECT_TRUE(ScreenHas(t, "TOP.MNU.rescue holds")); }).Type("n");
  t.console.Then([&] { EXPECT_TRUE(ScreenHas(t, "TOP.MNU.rescue2 holds")); }).Esc();
  t.console.Then([&] {
    EXPECT_FALSE(ScreenHas(t, "holds an unsaved"));  // the home directory's was not asked about
    EXPECT_EQ(t.app->openMenu.Document().fileName, "TOP.MNU");
    EXPECT_NE(t.app->openMenu.Document().header.prompt, "Rescued : ");
  });
  // The menu from its own file, changed and saved: the rescue files stay.
  testing_support::ScriptKeys(t.console, "<ESC>pl<^Y>Mine : <CR>");
  t.console.Ext(kit::scan::AltX).Type("y");
  EXPECT_EQ(t.Run(), 0);
  EXPECT_EQ(HeaderOf(t.ReadBytes(t.menus / "TOP.MNU")).prompt, "Mine : ");
  for (const fs::path& file : {t.menus / "TOP.MNU.rescue", t.menus / "TOP.MNU.rescue2", t.home / "NONAME.MNU.rescue"})
    EXPECT_EQ(t.ReadBytes(file), rescued) << file;
}

TEST(RescueOffer, ARescuedMenuReplacedByAnotherKeepsItsRescueFile) {
  BbsApp t;
  t.WriteBytes(t.menus / "TOP.MNU.rescue", MenuWithPrompt("Rescued : "));
  // INFO loaded over the rescued menu, which is not saved; then INFO saved.
  t.console.Type("y").Then([&] {
    EXPECT_EQ(t.app->openMenu.Document().header.prompt, "Rescued : ");
    EXPECT_TRUE(LoadMenu(*t.app, false, "INFO"));
  });
  t.console.Then([&] { EXPECT_TRUE(ScreenHas(t, "Save menu TOP.MNU (Y/N)")); }).Type("n");
  testing_support::ScriptKeys(t.console, "<ESC>pl<^Y>Info : <CR>");
  t.console.Ext(kit::scan::AltX).Type("y");
  EXPECT_EQ(t.Run(), 0);
  EXPECT_EQ(HeaderOf(t.ReadBytes(t.menus / "INFO.MNU")).prompt, "Info : ");
  EXPECT_TRUE(fs::exists(t.menus / "TOP.MNU.rescue"));
}
