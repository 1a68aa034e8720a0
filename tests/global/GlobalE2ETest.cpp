// The global operations in the real program through a real terminal.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "menu/MenuRecord.h"
#include "support/MenuBytes.h"
#include "support/TempBbs.h"
#include "support/Tmux.h"
#include "support/TmuxSteps.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Tmux;
using testing_support::Walk;
using Bytes = std::vector<uint8_t>;

// Where the cursor shows once a field that drops keys typed ahead has
// opened: the number window of the type picker after a digit, the Sec
// field of the replacement form.
constexpr int NumberWindowColumn = 38, NumberWindowRow = 15;
constexpr int FormSecColumn = 25, FormSecRow = 14;

std::map<std::string, Bytes> Menus(const testing_support::TempBbs& bbs) {
  std::map<std::string, Bytes> menus;
  for (const auto& entry : fs::directory_iterator(bbs.menus))
    menus[entry.path().filename().string()] = bbs.ReadBytes(entry.path());
  return menus;
}

TEST(GlobalE2E, ManualModeAcceptsRejectsAndAborts) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  const auto before = Menus(bbs);
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrelAtBar({}, bbs.home.string())) << tmux.Capture();

  // Manual on; the search pattern: type 5, the first entry of every demo
  // menu, typed as a number; the replacement: security 5.
  ASSERT_TRUE(Walk(tmux, {{"g", "Manual       OFF"},
                          {"m", "Manual        ON"},
                          {"s", "Clear Entries"},
                          {"s", "Flags : -------- -------- -------- --------"},
                          {"t", "Gosub & Goto"}}));
  tmux.SendKeys({"5"});
  ASSERT_TRUE(tmux.WaitForCursor(NumberWindowColumn, NumberWindowRow)) << tmux.Capture();
  ASSERT_TRUE(Walk(tmux, {{"Enter", "Type  :   5"}}));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitUntilGone("Type  :   5")) << tmux.Capture();
  ASSERT_TRUE(Walk(tmux, {{"r", " Replace with "}}));
  tmux.SendKeys({"s"});
  ASSERT_TRUE(tmux.WaitForCursor(FormSecColumn, FormSecRow)) << tmux.Capture();
  tmux.SendText("5");
  ASSERT_TRUE(Walk(tmux, {{"Enter", "Sec   : 5"}}));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitUntilGone("Sec   : 5")) << tmux.Capture();

  ASSERT_TRUE(Walk(tmux, {{"g", "Press any key or left mouse button to begin."},
                          {"Space", "Press 'Y' or the left mouse button to accept menu."}}));
  ASSERT_TRUE(tmux.WaitForText("Press 'N' or the right mouse button to skip menu.")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText(" A match in FILES.MNU ")) << tmux.Capture();
  EXPECT_EQ(tmux.Capture().find("to begin"), std::string::npos) << tmux.Capture();
  ASSERT_TRUE(Walk(tmux, {{"y", " A match in INFO.MNU "},
                          {"n", " A match in MESSAGES.MNU "},
                          {"Escape", "Abort the global proccess (Y/N) ?"}}));
  tmux.SendKeys({"n"});
  ASSERT_TRUE(tmux.WaitUntilGone("Abort the global proccess")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText(" A match in MESSAGES.MNU ")) << tmux.Capture();
  ASSERT_TRUE(Walk(tmux, {{"y", " A match in SYSOP.MNU "},
                          {"Escape", "Abort the global proccess (Y/N) ?"},
                          {"y", " Summary "}}));
  std::string summary = tmux.Capture();
  EXPECT_NE(summary.find("Menus changed   : 2"), std::string::npos) << summary;
  EXPECT_NE(summary.find("The run was aborted"), std::string::npos) << summary;
  EXPECT_NE(summary.find(" FILES    MESSAGES"), std::string::npos) << summary;  // the list of modified menus
  EXPECT_EQ(summary.find("to begin"), std::string::npos) << summary;
  tmux.SendKeys({"Space"});
  ASSERT_TRUE(tmux.WaitUntilGone(" Summary ")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("Start searching")) << tmux.Capture();  // the bar is back on Go
  ASSERT_TRUE(tmux.WaitForText("TOP.MNU")) << tmux.Capture();

  auto after = Menus(bbs);
  EXPECT_EQ(after.size(), before.size());  // nothing new: backups are off
  for (const char* unchanged : {"INFO.MNU", "SYSOP.MNU", "TOP.MNU"})
    EXPECT_EQ(after[unchanged], before.at(unchanged)) << unchanged;
  for (const char* changed : {"FILES.MNU", "MESSAGES.MNU"}) {
    Bytes bytes = after[changed];
    ASSERT_EQ(bytes.size(), before.at(changed).size()) << changed;
    kestrel::MenuEntry first =
        kestrel::DecodeEntry(std::span<const uint8_t, kestrel::RecordSize>(bytes.data() + kestrel::RecordSize, kestrel::RecordSize));
    EXPECT_EQ(first.security, 5) << changed;
  }
  tmux.SendKeys({"M-x"});
  EXPECT_TRUE(tmux.WaitForExit()) << tmux.Capture();
}

// The run of the kill test below, up to the moment it starts: Search &
// Replace over G*, data MAIN replaced by TOP.
void StartReplacingMainByTop(Tmux& tmux, const testing_support::TempBbs& bbs) {
  ASSERT_TRUE(tmux.StartKestrelAtBar({}, bbs.home.string())) << tmux.Capture();
  ASSERT_TRUE(Walk(tmux, {{"g", "Search & Replace"}, {"s", "Clear Entries"}, {"u", "Menus to search for"}}));
  tmux.SendKeys({"C-y"});
  tmux.SendText("G*");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitUntilGone("Menus to search for")) << tmux.Capture();
  ASSERT_TRUE(Walk(tmux, {{"s", " Search for "}}));
  tmux.SendKeys({"d"});
  tmux.SendText("MAIN");
  ASSERT_TRUE(Walk(tmux, {{"Enter", "Data  : MAIN"}}));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitUntilGone("Data  : MAIN")) << tmux.Capture();
  ASSERT_TRUE(Walk(tmux, {{"r", " Replace with "}}));
  tmux.SendKeys({"d"});
  tmux.SendText("TOP");
  ASSERT_TRUE(Walk(tmux, {{"Enter", "Data  : TOP"}}));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitUntilGone("Data  : TOP")) << tmux.Capture();
  ASSERT_TRUE(Walk(tmux, {{"g", "Press any key or left mouse button to begin."}}));
  tmux.SendKeys({"Space"});
}

// Kills in the middle of runs over many files, the first as soon as the
// run shows the files it works on, the others at random moments, each run
// taking up what the one before left: each file is whole, as it was or as
// it was meant to be; each kill leaves at most the one temporary file it
// cut short.
TEST(GlobalE2E, KillsInTheMiddleOfRunsLeaveEveryFileWhole) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  constexpr int Count = 20000;
  constexpr int Kills = 5;
  kestrel::MenuEntry entry = testing_support::Command(1, "Goto the main menu", "MAIN", 'M');
  kestrel::MenuEntry changed = entry;
  changed.data = "TOP";
  kestrel::MenuHeader header;
  const Bytes old = testing_support::MenuFileBytes(header, std::vector<kestrel::MenuEntry>(20, entry));
  const Bytes meant = testing_support::MenuFileBytes(header, std::vector<kestrel::MenuEntry>(20, changed));
  for (int n = 0; n < Count; ++n) bbs.WriteBytes(bbs.menus / ("G" + std::to_string(100000 + n) + ".MNU"), old);

  std::random_device seed;
  const unsigned seedValue = seed();
  SCOPED_TRACE("seed " + std::to_string(seedValue));
  std::mt19937 random(seedValue);
  int changedFiles = 0, temporaries = 0, cutShort = 0;
  for (int kill = 0; kill < Kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    Tmux tmux;
    ASSERT_NO_FATAL_FAILURE(StartReplacingMainByTop(tmux, bbs));
    ASSERT_TRUE(tmux.WaitForText("Editing : G1", 20000)) << tmux.Capture();
    if (kill > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 200)(random)));
    int pid = tmux.ProgramPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    ASSERT_TRUE(tmux.WaitForExit()) << tmux.Capture();

    int changedNow = 0, oldNow = 0, temporariesNow = 0;
    for (const auto& file : fs::directory_iterator(bbs.menus)) {
      std::string name = file.path().filename().string();
      if (name[0] == '.') {
        ++temporariesNow;
        continue;
      }
      if (name[0] != 'G') continue;
      Bytes bytes = bbs.ReadBytes(file.path());
      if (bytes == meant)
        ++changedNow;
      else if (bytes == old)
        ++oldNow;
      else
        ADD_FAILURE() << name << " is neither the old file nor the new one";
    }
    EXPECT_EQ(changedNow + oldNow, Count);
    EXPECT_GE(changedNow, changedFiles);  // a file once done stays done
    EXPECT_LE(temporariesNow - temporaries, 1);
    if (kill == 0) {
      EXPECT_GT(changedNow, 0);
      EXPECT_GT(oldNow, 0) << "the run ended before the kill; the test proves less";
    }
    cutShort += changedNow > changedFiles && oldNow > 0;
    changedFiles = changedNow;
    temporaries = temporariesNow;
  }
  std::printf("[ figures  ] %d kills of runs in the real program over %d menus: every file whole after each; %d cut "
              "a run short, %d files changed in all, %d hidden temporary files left\n",
              Kills, Count, cutShort, changedFiles, temporaries);
}

}  // namespace
