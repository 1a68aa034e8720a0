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

namespace {

namespace fs = std::filesystem;
using testing_support::Tmux;
using Bytes = std::vector<uint8_t>;

// Waits for a text, then gives the terminal a moment, so that an Escape
// is not read together with the key after it.
void Expect(Tmux& tmux, const std::string& text) {
  ASSERT_TRUE(tmux.WaitForText(text)) << "waiting for " << text << "\n" << tmux.Capture();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

bool Gone(Tmux& tmux, const std::string& text) {
  for (int i = 0; i < 50; ++i) {
    if (tmux.Capture().find(text) == std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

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
  ASSERT_TRUE(tmux.StartKestrel({}, bbs.home.string()));
  Expect(tmux, " Alt-F10 Help ");
  tmux.SendKeys({"Escape"});  // from the grid to the bar
  Expect(tmux, "Menu files related functions");

  // Manual on; the search pattern: type 5, the first entry of every demo
  // menu; the replacement: security 5.
  tmux.SendKeys({"g"});
  Expect(tmux, "Manual       OFF");
  tmux.SendKeys({"m"});
  Expect(tmux, "Manual        ON");
  tmux.SendKeys({"s"});
  Expect(tmux, "Clear Entries");
  tmux.SendKeys({"s"});
  Expect(tmux, "Flags : -------- -------- -------- --------");
  tmux.SendKeys({"t"});
  Expect(tmux, "Gosub & Goto");
  tmux.SendKeys({"5"});
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  tmux.SendKeys({"Enter"});
  Expect(tmux, "Type  :   5");
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(Gone(tmux, "Type  :   5")) << tmux.Capture();
  tmux.SendKeys({"r"});
  Expect(tmux, " Replace with ");
  tmux.SendKeys({"s"});
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the field drops keys typed ahead
  tmux.SendText("5");
  tmux.SendKeys({"Enter"});
  Expect(tmux, "Sec   : 5");
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(Gone(tmux, "Sec   : 5")) << tmux.Capture();

  tmux.SendKeys({"g"});
  Expect(tmux, "Press any key or left mouse button to begin.");
  tmux.SendKeys({"Space"});
  Expect(tmux, "Press 'Y' or the left mouse button to accept menu.");
  Expect(tmux, "Press 'N' or the right mouse button to skip menu.");
  Expect(tmux, " A match in FILES.MNU ");
  EXPECT_EQ(tmux.Capture().find("to begin"), std::string::npos) << tmux.Capture();
  tmux.SendKeys({"y"});
  Expect(tmux, " A match in INFO.MNU ");
  tmux.SendKeys({"n"});
  Expect(tmux, " A match in MESSAGES.MNU ");
  tmux.SendKeys({"Escape"});
  Expect(tmux, "Abort the global proccess (Y/N) ?");
  tmux.SendKeys({"n"});
  ASSERT_TRUE(Gone(tmux, "Abort the global proccess")) << tmux.Capture();
  Expect(tmux, " A match in MESSAGES.MNU ");
  tmux.SendKeys({"y"});
  Expect(tmux, " A match in SYSOP.MNU ");
  tmux.SendKeys({"Escape"});
  Expect(tmux, "Abort the global proccess (Y/N) ?");
  tmux.SendKeys({"y"});
  Expect(tmux, " Summary ");
  std::string summary = tmux.Capture();
  EXPECT_NE(summary.find("Menus changed   : 2"), std::string::npos) << summary;
  EXPECT_NE(summary.find("The run was aborted"), std::string::npos) << summary;
  EXPECT_NE(summary.find(" FILES    MESSAGES"), std::string::npos) << summary;  // the list of modified menus
  EXPECT_EQ(summary.find("to begin"), std::string::npos) << summary;
  tmux.SendKeys({"Space"});
  ASSERT_TRUE(Gone(tmux, " Summary ")) << tmux.Capture();
  Expect(tmux, "Start searching");  // the bar is back on Go
  Expect(tmux, "TOP.MNU");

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
  ASSERT_TRUE(tmux.StartKestrel({}, bbs.home.string()));
  Expect(tmux, " Alt-F10 Help ");
  tmux.SendKeys({"Escape"});  // from the grid to the bar
  Expect(tmux, "Menu files related functions");
  tmux.SendKeys({"g"});
  Expect(tmux, "Search & Replace");
  tmux.SendKeys({"s", "u"});
  Expect(tmux, "Menus to search for");
  tmux.SendKeys({"C-y"});
  tmux.SendText("G*");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(Gone(tmux, "Menus to search for")) << tmux.Capture();
  tmux.SendKeys({"s"});
  Expect(tmux, " Search for ");
  tmux.SendKeys({"d"});
  tmux.SendText("MAIN");
  tmux.SendKeys({"Enter"});
  Expect(tmux, "Data  : MAIN");
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(Gone(tmux, "Data  : MAIN")) << tmux.Capture();
  tmux.SendKeys({"r"});
  Expect(tmux, " Replace with ");
  tmux.SendKeys({"d"});
  tmux.SendText("TOP");
  tmux.SendKeys({"Enter"});
  Expect(tmux, "Data  : TOP");
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(Gone(tmux, "Data  : TOP")) << tmux.Capture();
  tmux.SendKeys({"g"});
  Expect(tmux, "Press any key or left mouse button to begin.");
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
    StartReplacingMainByTop(tmux, bbs);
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
