// A hang-up in the real program on a real terminal: the unsaved edit is in
// the rescue file before Kestrel ends, and the next start offers it back.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "menu/MenuRecord.h"
#include "support/RecordedKestrel.h"
#include "support/TempBbs.h"
#include "support/Tmux.h"
#include "support/TmuxSteps.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RecordedKestrel;
using testing_support::Tmux;
using testing_support::Walk;
using Bytes = std::vector<uint8_t>;

bool Contains(const Bytes& bytes, const std::string& text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

std::string PromptOf(const Bytes& bytes) {
  if (bytes.size() < kestrel::RecordSize) return "";
  return kestrel::DecodeHeader(std::span<const uint8_t, kestrel::RecordSize>(bytes.data(), kestrel::RecordSize)).prompt;
}

// From the grid: the prompt line becomes text (Prompt, Line edit).
void EditPrompt(Tmux& tmux, const std::string& text) {
  ASSERT_TRUE(Walk(tmux, {{"Escape", "Menu files related functions"}, {"p", "Edit the prompt line"}, {"l", "═ Prompt ═"}}));
  tmux.SendKeys({"C-y"});
  tmux.SendText(text);
  ASSERT_TRUE(tmux.WaitForText("║ " + text)) << tmux.Capture();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitUntilGone("═ Prompt ═")) << tmux.Capture();
}

TEST(RescueE2E, SighupKeepsTheEditAndTheNextStartOffersIt) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  const Bytes before = bbs.ReadBytes(bbs.menus / "TOP.MNU");
  const fs::path rescue = bbs.menus / "TOP.MNU.rescue";
  {
    RecordedKestrel kestrel(bbs);
    ASSERT_TRUE(kestrel.WaitForGrid()) << kestrel.tmux.Capture();
    ASSERT_NO_FATAL_FAILURE(EditPrompt(kestrel.tmux, "Rescued : "));
    int pid = kestrel.Pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGHUP), 0);
    ASSERT_NO_FATAL_FAILURE(testing_support::ExpectTerminalRestored(kestrel));
    EXPECT_EQ(kestrel.ExitStatus(), 128 + SIGHUP);
    std::string said = kestrel.tmux.CaptureHistory();
    std::erase(said, '\n');  // the path may wrap at the pane's edge
    EXPECT_NE(said.find("kestrel: the unsaved menu TOP.MNU is kept in " + rescue.string()), std::string::npos) << said;
  }
  EXPECT_EQ(bbs.ReadBytes(bbs.menus / "TOP.MNU"), before);
  EXPECT_EQ(PromptOf(bbs.ReadBytes(rescue)), "Rescued : ");

  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrel({}, bbs.home.string()));
  ASSERT_TRUE(tmux.WaitForText("TOP.MNU.rescue holds an unsaved TOP.MNU. Load it (Y/N)")) << tmux.Capture();
  tmux.SendKeys({"y"});
  ASSERT_TRUE(tmux.WaitUntilGone("Load it (Y/N)")) << tmux.Capture();
  ASSERT_TRUE(Walk(tmux, {{"M-x", "Save menu TOP.MNU (Y/N)"}}));  // the rescued menu is not saved yet
  tmux.SendKeys({"y"});
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Capture();
  EXPECT_EQ(tmux.ExitStatus(), 0);
  EXPECT_EQ(PromptOf(bbs.ReadBytes(bbs.menus / "TOP.MNU")), "Rescued : ");
  EXPECT_FALSE(fs::exists(rescue));
}

// An interrupt or a quit can only come by kill, the keyboard being raw:
// the unsaved edit is kept as after a hang-up, and Kestrel ends by the
// signal.
TEST(RescueE2E, SigintAndSigquitKeepTheEditFirst) {
  SKIP_WITHOUT_TMUX();
  for (int sig : {SIGINT, SIGQUIT}) {
    SCOPED_TRACE(sig);
    testing_support::TempBbs bbs;
    RecordedKestrel kestrel(bbs);
    ASSERT_TRUE(kestrel.WaitForGrid()) << kestrel.tmux.Capture();
    ASSERT_NO_FATAL_FAILURE(EditPrompt(kestrel.tmux, "Interrupted : "));
    int pid = kestrel.Pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, sig), 0);
    ASSERT_NO_FATAL_FAILURE(testing_support::ExpectTerminalRestored(kestrel));
    EXPECT_EQ(kestrel.ExitStatus(), 128 + sig);
    EXPECT_EQ(PromptOf(bbs.ReadBytes(bbs.menus / "TOP.MNU.rescue")), "Interrupted : ");
  }
}

// A hang-up while the Os shell runs goes to the shell first; once it is
// gone, Kestrel keeps the edit made before.
TEST(RescueE2E, AHangUpDuringTheShellKeepsTheEditOnceTheShellHasEnded) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  RecordedKestrel kestrel(bbs, {{"COMSPEC", "/bin/sh"}, {"PS1", "shell> "}});
  ASSERT_TRUE(kestrel.WaitForGrid()) << kestrel.tmux.Capture();
  ASSERT_NO_FATAL_FAILURE(EditPrompt(kestrel.tmux, "Before the shell : "));
  ASSERT_TRUE(Walk(kestrel.tmux, {{"M-j", "shell>"}}));
  int pid = kestrel.Pid();
  int shell = testing_support::ChildOf(pid);
  ASSERT_GT(shell, 0);
  ASSERT_EQ(::kill(pid, SIGHUP), 0);
  ASSERT_TRUE(kestrel.WaitForEnd());
  EXPECT_NE(::kill(shell, 0), 0) << "the shell outlived Kestrel";
  ASSERT_NO_FATAL_FAILURE(testing_support::ExpectTerminalRestored(kestrel));
  EXPECT_EQ(kestrel.ExitStatus(), 128 + SIGHUP);
  EXPECT_EQ(PromptOf(bbs.ReadBytes(bbs.menus / "TOP.MNU.rescue")), "Before the shell : ");
}

// The terminal itself goes, in the middle of typing in the text editor.
TEST(RescueE2E, ATerminalThatGoesAwayLeavesTheRescueFileAndNoKestrel) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrel({}, bbs.home.string()));
  ASSERT_TRUE(tmux.WaitForText(" Alt-F10 Help ")) << tmux.Capture();
  ASSERT_TRUE(Walk(tmux, {{"Escape", "Menu files related functions"}, {"t", "Edit the internal text screen"}, {"t", "F KEYS : "}}));
  tmux.SendKeys({"C-End"});
  tmux.SendText("Typed before the line dropped");
  ASSERT_TRUE(tmux.WaitForText("Typed before the line dropped")) << tmux.Capture();
  int pid = tmux.ProgramPid();
  ASSERT_GT(pid, 0);
  tmux.KillPane();
  ASSERT_TRUE(testing_support::WaitFor([&] { return testing_support::ProcessEnded(pid); }))
      << "Kestrel still runs without its terminal";
  const fs::path rescue = bbs.menus / "TOP.MNU.rescue";
  EXPECT_TRUE(Contains(bbs.ReadBytes(rescue), "Typed before the line dropped"));
  for (const auto& entry : fs::directory_iterator(bbs.menus))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file left: " << entry.path();
}

}  // namespace
