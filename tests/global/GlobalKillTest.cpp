// SIGKILL at random moments while a global run rewrites a directory of
// menus, many times over: every file is always its content from before or
// from after the run, and each kill leaves at most the one hidden
// temporary file that was being written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "global/GlobalRun.h"
#include "kit/Kit.h"
#include "menu/MenuRecord.h"
#include "support/KillAtRandom.h"
#include "support/MenuBytes.h"
#include "support/ScriptedConsole.h"
#include "support/TempBbs.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr int Files = 400;
constexpr int Kills = 100;
constexpr const char* Data[] = {"MAIN", "TOP"};

Bytes MenuOf(const std::string& data) {
  return testing_support::MenuFileBytes(
      MenuHeader{}, std::vector<MenuEntry>(20, testing_support::Command(1, "Goto the main menu", data, 'M')));
}

// The real walk over every menu of the directory, from one data to the other.
void ReplaceAll(const testing_support::TempBbs& bbs, int direction, int progressFd) {
  testing_support::ScriptedConsole console;
  kit::Kit kit(console);
  dos::Drives drives = bbs.MakeDrives();
  EntryPattern from = ClearedPattern(), to = ClearedPattern();
  from.data = Data[direction];
  to.data = Data[1 - direction];
  testing_support::ReportProgress(progressFd);
  // Killed on the way: the summary is never read.
  static_cast<void>(RunGlobalOperation(kit, drives, GlobalOperation::Replace, from, to, "*", "C:\\RA\\GLOBAL",
                                       GlobalRunOptions{.inputPoll = std::chrono::hours(1)}, ColourGlobalColours));
}

TEST(GlobalKill, EveryFileIsWholeAfterEachOfManyKills) {
  testing_support::TempBbs bbs;
  const fs::path dir = bbs.home / "GLOBAL";
  fs::create_directory(dir);
  const Bytes images[] = {MenuOf(Data[0]), MenuOf(Data[1])};
  for (int n = 0; n < Files; ++n) bbs.WriteBytes(dir / ("G" + std::to_string(1000 + n) + ".MNU"), images[0]);

  std::random_device seed;
  const unsigned seedValue = seed();
  SCOPED_TRACE("seed " + std::to_string(seedValue));
  std::mt19937 random(seedValue);
  std::vector<int> state(Files, 0);  // which image each file holds
  int midRun = 0, rewritten = 0, temporaries = 0;
  // The kills come within a time that follows the machine's pace: longer
  // after one that came before any file was written, shorter after a run
  // that ended first.
  std::chrono::microseconds longest = std::chrono::milliseconds(40);
  for (int kill = 0; kill < Kills; ++kill) {
    // Each run turns the files back, so that every kill finds work to cut short.
    testing_support::KillOutcome outcome = testing_support::KillAtRandom(
        [&](int progressFd) { ReplaceAll(bbs, kill % 2, progressFd); }, random, longest);
    ASSERT_TRUE(outcome.reached) << "kill " << kill;
    int changedNow = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::string name = entry.path().filename().string();
      if (name[0] == '.') continue;
      Bytes bytes = bbs.ReadBytes(entry.path());
      int n = std::stoi(name.substr(1, 4)) - 1000;
      ASSERT_TRUE(bytes == images[0] || bytes == images[1]) << "kill " << kill << ": " << name << " is not whole";
      int image = bytes == images[1];
      changedNow += image != state[n];
      state[n] = image;
    }
    int temporariesNow = testing_support::HiddenFileCount(dir);
    EXPECT_LE(temporariesNow - temporaries, 1) << "kill " << kill;
    temporaries = temporariesNow;
    rewritten += changedNow;
    midRun += outcome.killed && changedNow > 0;
    if (!outcome.killed) longest = std::max<std::chrono::microseconds>(longest / 2, std::chrono::milliseconds(1));
    else if (changedNow == 0) longest = std::min<std::chrono::microseconds>(longest * 2, std::chrono::seconds(5));
  }
  EXPECT_GT(midRun, Kills / 4) << "few kills fell in the middle of a run; the test proves less";
  // An hour on, a run both ways saves every file once and takes away what
  // the kills left; a sysop's own hidden file stays, however old.
  for (const std::string& name : testing_support::HiddenFileNames(dir))
    testing_support::MakeOld(dir / name, std::chrono::hours(2));
  bbs.WriteBytes(dir / ".G1000.MNU.mine", "the sysop's own");
  testing_support::MakeOld(dir / ".G1000.MNU.mine", std::chrono::hours(24 * 400));
  ReplaceAll(bbs, 0, -1);
  ReplaceAll(bbs, 1, -1);
  EXPECT_EQ(testing_support::HiddenFileNames(dir), std::vector<std::string>{".G1000.MNU.mine"});

  std::printf("[ figures  ] %d kills of global runs over %d menus: every file whole after each; %d kills cut a run "
              "short after some files, %d files rewritten in all, %d hidden temporary files left\n",
              Kills, Files, midRun, rewritten, temporaries);
}

}  // namespace
}  // namespace kestrel
