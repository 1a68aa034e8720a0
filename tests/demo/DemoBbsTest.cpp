// The generated demo BBS reads back through Kestrel's own readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/Configuration.h"
#include "app/CurrentMenu.h"
#include "config/ReadBbsConfiguration.h"
#include "config/SettingsFile.h"
#include "menu/MenuText.h"
#include "support/DemoApp.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;

// These are compared with the type byte of a menu entry. The link test relies on Goto to
// ClearAndGoto being the unbroken range 1 to 4, with Return inside it.
constexpr uint8_t Goto = 1, Gosub = 2, Return = 3, ClearAndGoto = 4, DisplayFile = 5,
                  ReadMessages = 23;

// Each test gets a fresh demo BBS with its configuration loaded and the menu directory current, so
// menus can be loaded by bare file name.
class DemoBbsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadBbsConfiguration(app);
    ASSERT_EQ(app.drives.ChangeDirectory(app.bbs.menuPath), 0);
  }
  void Load(const std::string& name) {
    app.openMenu.SetFileName(name);
    ASSERT_EQ(ReadCurrentMenu(app, name), 0);
  }
  // Without a blank, find gives npos and substr returns the whole text, so "FILES" stays "FILES"
  // while "5 X" gives "5".
  std::string FirstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

  testing_support::DemoApp demo;
  // Must stay declared after demo, because members are initialised in that order and this
  // reference binds to a part of it.
  App& app = demo.app;
};

TEST_F(DemoBbsTest, ConfigurationReadsBack) {
  EXPECT_EQ(app.bbs.menuPath, "C:\\RA\\MENUS");
  EXPECT_EQ(app.bbs.textPath, "C:\\RA\\TEXT");
  EXPECT_EQ(app.drives.ChangeDirectory(app.bbs.textPath), 0);

  std::map<int, std::string> boards;
  // The boards compared here start at index 3, and count is the index of the last entry, not one
  // past it. Collecting them in a map makes their order in the file irrelevant.
  for (int i = 3; i <= app.boards.count; ++i)
    boards[app.boards.entries[i].number] = app.boards.entries[i].name;
  EXPECT_EQ(boards, (std::map<int, std::string>{{1, "General Chat"},
                                                {2, "Sysop Announcements"},
                                                {5, "Programming"},
                                                {7, "Hardware Help"},
                                                {12, "Trading Post"}}));
  std::map<int, std::string> areas;
  for (int i = 3; i <= app.fileAreas.count; ++i)
    areas[app.fileAreas.entries[i].number] = app.fileAreas.entries[i].path;
  EXPECT_EQ(areas, (std::map<int, std::string>{{1, "C:\\RA\\FILES\\UPLOADS"},
                                               {2, "C:\\RA\\FILES\\UTILS"},
                                               {4, "C:\\RA\\FILES\\TEXT"},
                                               {9, "C:\\RA\\FILES\\QWK"}}));
  ASSERT_GE(app.levels.count, 3);
  // Levels are stored from index 1, hence the + 1 at both ends. Equal neighbours still count as
  // sorted.
  EXPECT_TRUE(std::is_sorted(app.levels.levels.begin() + 1,
                             app.levels.levels.begin() + 1 + app.levels.count));
  EXPECT_EQ(SecurityClassLetter(app.levels, 0), 'A');

  // The settings file is named without a path, and the check of the text path above has moved the
  // current directory away from home.
  ASSERT_EQ(app.drives.ChangeDirectory(app.state.homeDirectory), 0);
  ASSERT_EQ(ReadSettingsFile(app.drives, "KESTREL.CTL", app.settings), 0);
  EXPECT_EQ(app.settings.firstMenu, "TOP");
  EXPECT_EQ(app.settings.asciiEditor, "vi");
  EXPECT_FALSE(app.settings.backupMode);
  EXPECT_TRUE(app.grid.flagsEditMode);
}

TEST_F(DemoBbsTest, TopLinksToTheOtherMenus) {
  Load("TOP.MNU");
  std::map<uint8_t, std::set<std::string>> links;
  for (int k = 1; k <= app.openMenu.Document().entryCount; ++k)
    links[app.openMenu.Document().Entry(k).type].insert(FirstWord(app.openMenu.Document().Entry(k).data));
  // A link type that never occurs yields an empty set from operator[], so it shows up as a failed
  // comparison. Repeated links to one menu count once.
  EXPECT_EQ(links[Goto], (std::set<std::string>{"MESSAGES", "FILES"}));
  EXPECT_EQ(links[Gosub], (std::set<std::string>{"INFO", "SYSOP"}));
}

// Walking every link from TOP reaches every demo menu; each one reads, its
// automatic display file exists in both forms, its boards exist, and a
// menu entered with Gosub can return.
TEST_F(DemoBbsTest, EveryMenuIsReachableAndConsistent) {
  // A breadth-first walk: seen holds every name ever queued, and gosubbed those that some Gosub
  // entry named. A target enters gosubbed before it is queued, so a menu first reached by Gosub is
  // already known as such when its turn comes.
  std::set<std::string> seen{"TOP"}, gosubbed;
  std::deque<std::string> queue{"TOP"};
  while (!queue.empty()) {
    std::string name = queue.front();
    queue.pop_front();
    SCOPED_TRACE(name);
    Load(name + ".MNU");
    EXPECT_GT(app.openMenu.Document().entryCount, 0);
    if (gosubbed.count(name)) {
      bool returns = false;
      for (int k = 1; k <= app.openMenu.Document().entryCount; ++k)
        returns |= app.openMenu.Document().Entry(k).type == Return;
      EXPECT_TRUE(returns) << "a menu entered with Gosub has a Return";
    }
    for (int k = 1; k <= app.openMenu.Document().entryCount; ++k) {
      const MenuEntry& entry = app.openMenu.Document().Entry(k);
      // Types 1, 2 and 4 pass. Return is left out because its data is not to be followed as a menu
      // name.
      if (entry.type >= Goto && entry.type <= ClearAndGoto && entry.type != Return) {
        std::string target = FirstWord(entry.data);
        if (entry.type == Gosub) gosubbed.insert(target);
        // Only a name not seen before is queued, so menus that link back to each other do not keep
        // the walk going for ever.
        if (seen.insert(target).second) queue.push_back(target);
      }
      if (entry.type == DisplayFile && entry.hotKey == AutoHotKey) {
        for (const char* extension : {".ANS", ".ASC"})
          EXPECT_TRUE(fs::exists(demo.bbs.text / (entry.data + extension)))
              << entry.data << extension;
      }
      // An entry whose data is "/M" carries no board number to look up. For the others the number
      // is compared as text, so it has to be written without leading zeros.
      if (entry.type == ReadMessages && entry.data != "/M") {
        bool found = false;
        for (int i = 3; i <= app.boards.count; ++i)
          found |= std::to_string(app.boards.entries[i].number) == FirstWord(entry.data);
        EXPECT_TRUE(found) << "board " << entry.data;
      }
    }
  }
  // Comparing both sets also catches a menu file that no link leads to. The stem drops the
  // extension, TOP.MNU becoming TOP, to match the names used in links; a stray file in this
  // directory would fail the test too.
  std::set<std::string> files;
  for (const auto& item : fs::directory_iterator(demo.bbs.menus))
    files.insert(item.path().stem().string());
  EXPECT_EQ(seen, files);
}

TEST_F(DemoBbsTest, DisplayFilesAreDosTextWithRealEscapes) {
  for (const auto& item : fs::directory_iterator(demo.bbs.text)) {
    SCOPED_TRACE(item.path().filename().string());
    std::vector<uint8_t> bytes = demo.bbs.ReadBytes(item.path());
    std::string text(bytes.begin(), bytes.end());
    // Looks for a backslash followed by the letter e, which is what an escape left unconverted by
    // the generator would look like.
    EXPECT_EQ(text.find("\\e"), std::string::npos);
    // For "a\r\nb\n" the LF at 2 passes and the one at 4 fails, as b stands before it. The test
    // for at > 0 keeps a leading LF from reading before the text.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
      EXPECT_TRUE(at > 0 && text[at - 1] == '\r') << "LF without CR at " << at;
    if (item.path().extension() == ".ANS") {
      EXPECT_NE(text.find("\x1b["), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace kestrel
