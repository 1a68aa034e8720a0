// A menu changed on disk by another program while Kestrel has it open: no
// write of it undoes that change without a question, and a menu another
// Kestrel has open is said so when it comes in.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/App.h"
#include "dos/FileLock.h"
#include "support/BbsApp.h"
#include "support/KeyScript.h"
#include "support/MenuBytes.h"

using namespace kestrel;
namespace fs = std::filesystem;

namespace {

constexpr const char* Question = "TOP.MNU was changed on disk since it was read. Overwrite (Y/N)";

struct Behind : testing_support::BbsApp {
  std::vector<uint8_t> theirs;
  // Another program writes TOP.MNU while Kestrel has it open.
  void WriteTheirs() {
    MenuHeader header;
    header.prompt = "Theirs : ";
    theirs = testing_support::MenuFileBytes(header, {testing_support::Command(1, "Mine", "MINE", 'M')});
    WriteBytes(menus / "TOP.MNU", theirs);
  }
  std::vector<uint8_t> Top() const { return ReadBytes(menus / "TOP.MNU"); }
};

}  // namespace

// Each way of writing the open menu to its own file asks; N keeps their
// file byte for byte and the menu in memory, unsaved; Y writes it.
TEST(ChangedOnDisk, EveryWriteOfTheOpenMenuAsksFirst) {
  struct Case {
    const char* how;
    const char* keys;     // after an edit in the grid, up to the question
    const char* afterNo;  // back to the grid after N
    const char* afterYes;
  };
  const Case cases[] = {
      {"File, Save", "<ESC>fs", "<ESC><ESC>", "<ESC><ESC>"},
      {"the quit question", "<ALT-X>y", "", ""},
      {"Write to onto its own file", "<ESC>fw<CHECK><^Y>TOP<CR>", "<ESC><ESC>", "<ESC><ESC>"},
      {"the save question of a menu link", "<H><D><D><D><F1>y", "", "<F2>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Behind t;
    t.Keys("<D><ALT-K>q<CR>");
    t.Check([&] { t.WriteTheirs(); });
    testing_support::ScriptKeys(t.console, c.keys, [] {});
    t.Check([&] { EXPECT_TRUE(t.Shows(Question)); });
    t.Keys("n");
    t.Check([&] {
      EXPECT_EQ(t.Top(), t.theirs);
      EXPECT_FALSE(t.app->openMenu.Saved());
      EXPECT_EQ(t.app->openMenu.Document().fileName, "TOP.MNU");
    });
    testing_support::ScriptKeys(t.console, c.afterNo, [] {});
    testing_support::ScriptKeys(t.console, c.keys, [] {});
    t.Check([&] { EXPECT_TRUE(t.Shows(Question)); });
    t.Keys("y");
    testing_support::ScriptKeys(t.console, c.afterYes, [] {});
    if (std::string(c.keys) != "<ALT-X>y") t.Keys("<ALT-X>");
    EXPECT_EQ(t.Run(), 0);
    EXPECT_TRUE(t.console.Done()) << "keys left over";
    std::vector<uint8_t> written = t.Top();
    ASSERT_GE(written.size(), 3u * RecordSize);
    MenuEntry second = DecodeEntry(std::span<const uint8_t, RecordSize>(written.data() + 2 * RecordSize, RecordSize));
    EXPECT_EQ(second.hotKey, 'Q');
  }
}

TEST(ChangedOnDisk, AFileGoneMeanwhileIsSimplyWritten) {
  Behind t;
  t.Keys("<D><ALT-K>q<CR>");
  t.Check([&] { fs::remove(t.menus / "TOP.MNU"); });
  t.Keys("<ESC>fs<ESC><ESC>");
  t.Check([&] {
    EXPECT_FALSE(t.Shows("changed on disk"));
    EXPECT_TRUE(t.app->openMenu.Saved());
    EXPECT_TRUE(fs::exists(t.menus / "TOP.MNU"));
  });
  t.Keys("<ALT-X>");
  EXPECT_EQ(t.Run(), 0);
}

// The lock another Kestrel holds: the notice once, as the menu comes in,
// and the menu is edited as usual.
TEST(ChangedOnDisk, AMenuOpenInAnotherKestrelIsSaidSoOnceWhenItComesIn) {
  Behind t;
  dos::FileLock other;
  dos::Drives drives = t.MakeDrives();
  ASSERT_EQ(other.Take(drives, "C:\\RA\\MENUS\\TOP.MNU"), dos::LockState::Held);
  t.Check([&] { EXPECT_TRUE(t.Shows("TOP.MNU is open in another Kestrel")); });
  t.Keys("<CR>");
  t.Check([&] {
    EXPECT_FALSE(t.Shows("open in another Kestrel"));
    EXPECT_EQ(t.app->openMenu.Document().fileName, "TOP.MNU");
  });
  // A save changes nothing of that; FILES.MNU is held by no one.
  t.Keys("<D><ALT-K>q<CR><ESC>fs<ESC><ESC><ALT-L>");
  t.Check([] {});
  t.Keys("FILES<CR>");
  t.Check([&] {
    EXPECT_EQ(t.app->openMenu.Document().fileName, "FILES.MNU");
    EXPECT_FALSE(t.Shows("open in another Kestrel"));
  });
  t.Keys("<ALT-X>");
  EXPECT_EQ(t.Run(), 0);
  EXPECT_TRUE(t.console.Done());
}
