// SIGKILL at random moments while the program saves a menu of 50 entries
// again and again through its menu bar: the menu file is always its old or
// its new content, and the temporary files that kills leave behind are
// never listed by the file selector or taken up by a global run.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Lifecycle.h"
#include "global/GlobalRun.h"
#include "kit/Kit.h"
#include "menu/MenuRecord.h"
#include "support/KeyScript.h"
#include "support/KillAtRandom.h"
#include "support/MenuBytes.h"
#include "support/ScriptedConsole.h"
#include "support/TempBbs.h"
#include "ui/FileListing.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr int Kills = 150;
constexpr const char* Prompts[] = {"Alpha : ", "Bravo : "};

Bytes FiftyEntries(const std::string& prompt) {
  MenuHeader header;
  header.prompt = prompt;
  std::vector<MenuEntry> entries;
  for (int k = 1; k <= MaxEntries; ++k)
    entries.push_back(testing_support::Command(1, "Entry " + std::to_string(k), "MENU" + std::to_string(k),
                                               static_cast<uint8_t>('A' + k % 26), 10));
  return testing_support::MenuFileBytes(header, entries);
}

// The whole program, from its start, then the prompt line changed and the
// menu saved (File, Save) for ever; each save is reported, the first one
// as the start of the saving the kill is to cut into.
void SaveForEver(const testing_support::TempBbs& bbs, int progressFd) {
  testing_support::ScriptedConsole console;
  dos::Drives drives = bbs.MakeDrives(false);
  kit::Kit kit(console);
  App app(kit, drives);
  int round = 0;
  std::function<void()> saved = [&] {
    testing_support::ReportProgress(progressFd);
    // The bar is back on File, Save: over to Prompt, Line edit, then back.
    testing_support::ScriptKeys(console, std::string("<R><R><R>l<^Y>") + Prompts[++round % 2] + "<CR><L><L><L>s");
    console.Then(saved);
  };
  testing_support::ScriptKeys(console, std::string("<ESC>pl<^Y>") + Prompts[0] + "<CR><L><L><L>s");
  console.Then(saved);
  RunKestrel(app);
}

// The program from its start: the prompt line changed, the menu saved,
// Kestrel left.
void SaveOnce(const testing_support::TempBbs& bbs) {
  testing_support::ScriptedConsole console;
  dos::Drives drives = bbs.MakeDrives(false);
  kit::Kit kit(console);
  App app(kit, drives);
  testing_support::ScriptKeys(console, "<ESC>pl<^Y>Charlie : <CR><L><L><L>s<ALT-X>");
  EXPECT_EQ(RunKestrel(app), 0);
}

TEST(KillDuringSave, EveryKillLeavesTheMenuOldOrNewAndNoTemporaryIsListed) {
  testing_support::TempBbs bbs;
  const fs::path menu = bbs.menus / "TOP.MNU";
  const Bytes images[] = {FiftyEntries(Prompts[0]), FiftyEntries(Prompts[1])};
  bbs.WriteBytes(menu, images[1]);

  std::random_device seed;
  const unsigned seedValue = seed();
  SCOPED_TRACE("seed " + std::to_string(seedValue));
  std::mt19937 random(seedValue);
  int killed = 0, saves = 0, temporariesLeft = 0, asImage[2] = {0, 0};
  for (int kill = 0; kill < Kills; ++kill) {
    testing_support::KillOutcome outcome = testing_support::KillAtRandom(
        [&](int progressFd) { SaveForEver(bbs, progressFd); }, random, std::chrono::milliseconds(30));
    ASSERT_TRUE(outcome.reached) << "kill " << kill << ": the program did not come up";
    killed += outcome.killed;
    saves += 1 + outcome.steps;
    Bytes now = bbs.ReadBytes(menu);
    ASSERT_TRUE(now == images[0] || now == images[1])
        << "kill " << kill << ": TOP.MNU is neither its old nor its new content (" << now.size() << " bytes)";
    ++asImage[now == images[1]];
    int temporaries = testing_support::HiddenFileCount(bbs.menus);
    EXPECT_LE(temporaries - temporariesLeft, 1) << "kill " << kill;
    temporariesLeft = temporaries;
  }
  EXPECT_EQ(killed, Kills);
  EXPECT_GT(temporariesLeft, 0) << "no kill fell inside a save; the test proves less";
  std::printf("[ figures  ] %d kills during %d saves: TOP.MNU whole every time (%d as one image, %d as the other); "
              "%d kills fell inside a save and left a hidden temporary file\n",
              Kills, saves, asImage[0], asImage[1], temporariesLeft);

  // What the kills left is hidden from the file selector and the global walk.
  dos::Drives drives = bbs.MakeDrives();
  FileListing listing = ListDirectory(drives, "C:\\RA\\MENUS\\", "*.*", true);
  int files = 0;
  for (const ListedName& name : listing.names) {
    EXPECT_TRUE(name.host[0] != '.' || name.host == "..") << name.host;
    files += !name.directory;
  }
  EXPECT_EQ(files, 5);  // the demo's menus

  testing_support::ScriptedConsole console;
  kit::Kit kit(console);
  EntryPattern alpha = ClearedPattern(), bravo = ClearedPattern();
  alpha.data = "MENU1";
  bravo.data = "MENUX";
  GlobalRunSummary summary =
      RunGlobalOperation(kit, drives, GlobalOperation::Replace, alpha, bravo, "*.*", "C:\\RA\\MENUS",
                         GlobalRunOptions{.inputPoll = std::chrono::hours(1)}, ColourGlobalColours);
  EXPECT_EQ(summary.lookedAt, 5);
  EXPECT_EQ(summary.changed, std::vector<std::string>{"TOP.MNU"});

  // An hour on, the next save takes away what the kills left of its own
  // kind. A temporary file of this hour, perhaps another Kestrel's save
  // going on, stays; so does a sysop's own hidden file, however old.
  std::vector<std::string> left = testing_support::HiddenFileNames(bbs.menus);
  ASSERT_FALSE(left.empty());
  std::vector<std::string> staying{".TOP.MNU.notes"};
  if (left.size() > 1) staying.push_back(left.back());
  for (const std::string& name : left)
    if (name != staying.back()) testing_support::MakeOld(bbs.menus / name, std::chrono::hours(2));
  bbs.WriteBytes(bbs.menus / staying.front(), "the sysop's own");
  testing_support::MakeOld(bbs.menus / staying.front(), std::chrono::hours(24 * 400));
  SaveOnce(bbs);
  std::sort(staying.begin(), staying.end());
  EXPECT_EQ(testing_support::HiddenFileNames(bbs.menus), staying);
  const Bytes saved = bbs.ReadBytes(menu);
  ASSERT_GE(saved.size(), RecordSize);
  EXPECT_EQ(DecodeHeader(std::span<const uint8_t, RecordSize>(saved.data(), RecordSize)).prompt, "Charlie : ");
}

}  // namespace
}  // namespace kestrel
