// Menus and files as callers see them, the external editors and the
// printer, through a real terminal (tmux) on the demo BBS.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "config/Settings.h"
#include "dos/Sauce.h"
#include "kit/Cp437.h"
#include "kit/TerminalLook.h"
#include "support/ArgumentRecorder.h"
#include "support/MenuBytes.h"
#include "support/TallRendering.h"
#include "support/TempBbs.h"
#include "support/Tmux.h"

namespace {

using testing_support::Tmux;
namespace fs = std::filesystem;

const char* const BarHelp = "Menu files related functions";

void WriteMenu(const testing_support::TempBbs& bbs, const std::string& name,
               const std::vector<kestrel::MenuEntry>& entries) {
  kestrel::MenuHeader header;
  header.prompt = "Command : ";
  bbs.WriteBytes(bbs.menus / (name + ".MNU"), testing_support::MenuFileBytes(header, entries));
}

std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Alt-X: Kestrel ends in order.
void Quit(Tmux& tmux) {
  tmux.SendKeys({"M-x"});
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Capture();
  EXPECT_EQ(tmux.ExitStatus(), 0);
}

// Settings whose two editors record their arguments, and Kestrel started
// on a menu REL of one entry.
void StartWithRecordingEditors(const testing_support::TempBbs& bbs, Tmux& tmux, const kestrel::MenuEntry& entry) {
  kestrel::ProgramSettings settings;
  settings.asciiEditor = "RECORD-ARGS";
  settings.ansiEditor = "RECORD-ARGS";
  bbs.WriteBytes(bbs.home / "KESTREL.CTL", kestrel::EncodeSettings(settings));
  WriteMenu(bbs, "REL", {entry});
  ASSERT_TRUE(tmux.StartKestrel({"REL"}, bbs.home.string(),
                                {{"PATH", std::getenv("PATH")}, {"RECORD_TO", std::getenv("RECORD_TO")}}))
      << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText(" Alt-F10 Help ")) << tmux.Capture();
}

// The confirmed line runs, and the editor got the directory and one file
// name; the "$(...)" in it did nothing.
void ExpectEditorGot(const testing_support::TempBbs& bbs, Tmux& tmux,
                     const testing_support::ArgumentRecorder& recorder, const std::string& argument) {
  tmux.SendKeys({"Enter"});
  const std::vector<std::string> received{fs::canonical(bbs.text).string(), argument};
  ASSERT_TRUE(testing_support::WaitForFile(bbs.root / "args.log", received[0].size() + received[1].size() + 2)) << tmux.Capture();
  EXPECT_EQ(recorder.Lines(), received);
  EXPECT_FALSE(fs::exists(bbs.text / "HACKED"));
}

// Whether the pane shows rows first .. first + 24 of the drawing: every
// glyph, the background of every cell and the foreground of every one
// that is not blank, in the terminal's 16 colours. The first difference,
// or nothing.
std::string PaneDiffers(const testing_support::PaneCells& pane, const kit::TallScreen& tall, int first) {
  for (int row = 0; row < kit::ScreenRows; ++row)
    for (int col = 0; col < kit::ScreenColumns; ++col) {
      const kit::Cell cell = tall.rows[first + row][col];
      const testing_support::PaneCell& shown = pane[row][col];
      std::string glyph;
      kit::AppendUtf8(glyph, kit::Cp437ToUnicode(cell.ch));
      const kit::CellLook look = kit::LookOf(cell.attr, kit::Palette::Sixteen, cell.iceColours);
      const bool blank = glyph == " ";
      if (shown.glyph != glyph || shown.background != look.background ||
          (!blank && shown.foreground != look.foreground))
        return "at " + std::to_string(col + 1) + "," + std::to_string(row + 1) + " of the rows from " +
               std::to_string(first) + ": \"" + shown.glyph + "\" " + std::to_string(shown.foreground) + " on " +
               std::to_string(shown.background) + " instead of \"" + glyph + "\" " + std::to_string(look.foreground) +
               " on " + std::to_string(look.background);
    }
  return "";
}

// Polls the pane until it shows the rows; the last difference otherwise.
std::string WaitForRows(Tmux& tmux, const kit::TallScreen& tall, int first) {
  std::string differs;
  testing_support::WaitFor([&] {
    differs = PaneDiffers(tmux.CaptureCells(), tall, first);
    return differs.empty();
  });
  return differs;
}

}  // namespace

// File, View text on a real file of 712 rows: it ends drawn as the console
// device draws it, then scrolls back by rows and pages, to its top and to
// its end again, and with the wheel, each screen the rows the console
// device drew there; Tab shows its SAUCE record, and a key closes the
// viewer.
TEST(ViewE2E, ViewTextScrollsThroughALongFile) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  const fs::path art = fs::path(KESTREL_REALDATA) / "ansi" / "005_-_B7_-_INFORMATION.ans";
  fs::copy_file(art, bbs.text / "INFO7.ANS");
  const std::string file = FileText(art);
  const kit::TallScreen tall =
      testing_support::ConsoleRendering(dos::DisplayContent(file), 0x0F, dos::IceColours(file));
  const int last = tall.Height() - kit::ScreenRows;
  ASSERT_GT(last, 100);
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrelAtBar({}, bbs.home.string())) << tmux.Capture();
  tmux.SendKeys({"Enter", "v"});
  ASSERT_TRUE(tmux.WaitForText("INFO7.ANS")) << tmux.Capture();
  tmux.SendText("info7.ans");
  tmux.SendKeys({"Enter"});
  EXPECT_EQ(WaitForRows(tmux, tall, last), "");
  struct Step {
    const char* key;
    int top;
  } steps[] = {{"Up", last - 1}, {"Up", last - 2}, {"PageUp", last - 27}, {"Down", last - 26},
               {"PageDown", last - 1}, {"PageDown", last}, {"Home", 0}, {"Up", 0}, {"PageDown", 25},
               {"Down", 26}, {"End", last}};
  for (const Step& step : steps) {
    tmux.SendKeys({step.key});
    EXPECT_EQ(WaitForRows(tmux, tall, step.top), "") << "after " << step.key;
  }
  // The wheel as the terminal reports it: two notches up, one down.
  tmux.SendBytes("\x1b[<64;40;12M\x1b[<64;40;12M");
  EXPECT_EQ(WaitForRows(tmux, tall, last - 6), "") << "two notches up";
  tmux.SendBytes("\x1b[<65;40;12M");
  EXPECT_EQ(WaitForRows(tmux, tall, last - 3), "") << "one notch down";
  tmux.SendKeys({"Home", "Tab"});
  ASSERT_TRUE(tmux.WaitForText(" SAUCE ")) << tmux.Capture();
  tmux.SendKeys({"Escape"});
  EXPECT_EQ(WaitForRows(tmux, tall, 0), "") << "the SAUCE window closed";
  tmux.SendKeys({"x"});
  ASSERT_TRUE(tmux.WaitForText("View an ANSI/ASCII file")) << tmux.Capture();
  Quit(tmux);
}

// Text, Simulate text, ANSI menus: a real ANSI file shown by the menu's
// automatic display entry, cell by cell as the DOS console drew it.
TEST(ViewE2E, SimulateTextShowsARealAnsiFile) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  fs::copy_file(fs::path(KESTREL_REALDATA) / "ansi" / "ELM.ANS", bbs.text / "ELM.ANS");
  kestrel::MenuEntry art = testing_support::Command(5, "", "ELM", kestrel::AutoHotKey);
  WriteMenu(bbs, "ART", {art});
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrelAtBar({"ART"}, bbs.home.string())) << tmux.Capture();
  tmux.SendKeys({"Right", "Right", "Enter", "S", "Enter"});
  ASSERT_TRUE(tmux.WaitForText("Sec. Level")) << tmux.Capture();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Freddy Krueger")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("Command :")) << tmux.Capture();
  auto cells = tmux.CaptureCells();
  struct Expected {
    int col, row;
    const char* glyph;
    int foreground;
  } expected[] = {
      {44, 19, "S", 12},  // light blue: PC 9
      {48, 19, "p", 12},
      {55, 19, "F", 1},   // red: PC 4
      {56, 19, "r", 9},   // light red: PC 12
      {10, 3, "▄", 1},
      {24, 7, "█", 1},
      {52, 20, "·", 4},   // blue: PC 1
      {12, 21, "H", 15},
  };
  for (const Expected& e : expected) {
    const testing_support::PaneCell& cell = cells[e.row - 1][e.col - 1];
    EXPECT_EQ(cell.glyph, e.glyph) << e.col << "," << e.row << "\n" << tmux.Capture();
    EXPECT_EQ(cell.foreground, e.foreground) << e.col << "," << e.row;
  }
  tmux.SendKeys({"x"});
  ASSERT_TRUE(tmux.WaitForText("See how the screen looks")) << tmux.Capture();
  EXPECT_TRUE(tmux.WaitUntilGone("Freddy")) << tmux.Capture();
  ASSERT_NO_FATAL_FAILURE(Quit(tmux));
}

// File, View text: the file chosen in the selector, drawn as the DOS
// console drew it, until a key.
TEST(ViewE2E, ViewTextShowsAFileChosenInTheSelector) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  fs::copy_file(fs::path(KESTREL_REALDATA) / "ansi" / "ELM.ANS", bbs.text / "ELM.ANS");
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrelAtBar({}, bbs.home.string())) << tmux.Capture();
  tmux.SendKeys({"Enter", "v"});
  ASSERT_TRUE(tmux.WaitForText("ELM.ANS")) << tmux.Capture();  // the listing of *.A??
  tmux.SendText("elm.ans");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Freddy Krueger")) << tmux.Capture();
  auto cells = tmux.CaptureCells();
  const testing_support::PaneCell& red = cells[19 - 1][55 - 1];
  EXPECT_EQ(red.glyph, "F") << tmux.Capture();
  EXPECT_EQ(red.foreground, 1);  // red: PC 4
  EXPECT_EQ(cells[7 - 1][24 - 1].glyph, "█");
  tmux.SendKeys({"x"});
  ASSERT_TRUE(tmux.WaitForText("View an ANSI/ASCII file")) << tmux.Capture();
  EXPECT_TRUE(tmux.WaitUntilGone("Freddy")) << tmux.Capture();
  ASSERT_NO_FATAL_FAILURE(Quit(tmux));
}

// Text, Run editor, Edit related text, ASCII file: the menu's related text
// holds ";", "$(...)" and a blank, and reaches the editor as one file name.
TEST(ViewE2E, TheEditorGetsMenuDataAsOneFileName) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  testing_support::ArgumentRecorder recorder(bbs.root);
  Tmux tmux;
  ASSERT_NO_FATAL_FAILURE(
      StartWithRecordingEditors(bbs, tmux, testing_support::Command(40, "", "A;$(touch HACKED) B", 'H')));
  // Kestrel starts in the grid; Esc gives the menu bar.
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText(BarHelp)) << tmux.Capture();
  tmux.SendKeys({"Right", "Right", "Enter", "R", "E", "Down", "Enter"});
  ASSERT_TRUE(tmux.WaitForText("RECORD-ARGS 'A;$(touch HACKED) B.ASC'")) << tmux.Capture();
  ASSERT_NO_FATAL_FAILURE(ExpectEditorGot(bbs, tmux, recorder, "[A;$(touch HACKED) B.ASC]"));
  // The screen comes back; the bar is put away and opens again on Text.
  ASSERT_TRUE(tmux.WaitForText("Internal/External text/Ansi editing")) << tmux.Capture();
  EXPECT_TRUE(tmux.WaitUntilGone("RECORD-ARGS")) << tmux.Capture();
  ASSERT_NO_FATAL_FAILURE(Quit(tmux));
}

// F6 in the grid: a display entry's data, with ";" and "$(...)" in it,
// reaches the ANSI editor as one file name after the confirmation.
TEST(ViewE2E, TheGridsF6GivesTheEditorTheDataAsOneFileName) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  testing_support::ArgumentRecorder recorder(bbs.root);
  Tmux tmux;
  ASSERT_NO_FATAL_FAILURE(
      StartWithRecordingEditors(bbs, tmux, testing_support::Command(5, "", "X;$(touch HACKED)", 'D')));
  tmux.SendKeys({"F6"});
  ASSERT_TRUE(tmux.WaitForText("RECORD-ARGS 'X;$(touch HACKED).ANS'")) << tmux.Capture();
  ASSERT_NO_FATAL_FAILURE(ExpectEditorGot(bbs, tmux, recorder, "[X;$(touch HACKED).ANS]"));
  ASSERT_TRUE(tmux.WaitForText(" Alt-F10 Help ")) << tmux.Capture();  // back in the grid
  ASSERT_NO_FATAL_FAILURE(Quit(tmux));
}

// Commands, BBS simulate, ANSI menus: from TOP into INFO by Gosub and back.
TEST(ViewE2E, WalkFromTopIntoAGosubAndBack) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrelAtBar({}, bbs.home.string())) << tmux.Capture();
  tmux.SendKeys({"Right", "Enter", "B", "Enter"});
  ASSERT_TRUE(tmux.WaitForText("Sec. Level")) << tmux.Capture();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("your choice :")) << tmux.Capture();
  EXPECT_NE(tmux.Capture().find("K E S T R E L"), std::string::npos);  // TOP.ANS
  tmux.SendKeys({"i"});
  ASSERT_TRUE(tmux.WaitForText("Return to where you came from")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("^Info^ :")) << tmux.Capture();
  tmux.SendKeys({"v"});
  ASSERT_TRUE(tmux.WaitForText("Type : Version Information")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("[Press any key] :")) << tmux.Capture();
  tmux.SendKeys({"Space"});
  tmux.SendKeys({"q"});
  ASSERT_TRUE(tmux.WaitForText("Message areas")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("your choice :")) << tmux.Capture();
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("TOP.MNU")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("Simulate the BBS menu operation")) << tmux.Capture();
  ASSERT_NO_FATAL_FAILURE(Quit(tmux));
}

// Dump, Menu dump to the file named with --printer, byte for byte.
TEST(ViewE2E, TheMenuTableGoesToThePrinterFile) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  kestrel::MenuEntry main = testing_support::Command(1, "", "MAIN", 'M', 10);
  main.flags.Set(0, 1, true);
  WriteMenu(bbs, "DUMP", {main, testing_support::Command(5, "", "WELCOME", kestrel::AutoHotKey)});
  const fs::path printer = bbs.root / "listing.prn";
  bbs.WriteBytes(printer, "before\r\n");
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrelAtBar({"--printer", printer.string(), "DUMP"}, bbs.home.string())) << tmux.Capture();
  tmux.SendKeys({"Right", "Right", "Right", "Right", "Right", "Enter", "Enter"});
  const std::string expected =
      "before\r\n"
      "\r\n\r\nMenu File Name : DUMP.MNU\r\n\r\n"
      "+ Type +------ Data ------+ Key +-- Sec +--- A ------ B ------ C ------ D ----+\r\n"
      "|   1  | MAIN             |  M  |    10 | X------- -------- -------- -------- |\r\n"
      "|   5  | WELCOME          |Auto |     0 | -------- -------- -------- -------- |\r\n"
      "+-----------------------------------------------------------------------------+\r\n"
      "\f\r\n";
  ASSERT_TRUE(testing_support::WaitForFile(printer, expected.size())) << tmux.Capture();
  EXPECT_EQ(FileText(printer), expected);
  ASSERT_NO_FATAL_FAILURE(Quit(tmux));
}

// A printer that cannot be opened does not stop the start, is reported at
// the listing, and Kestrel goes on.
TEST(ViewE2E, AFailingPrinterIsReportedAndKestrelGoesOn) {
  SKIP_WITHOUT_TMUX();
  testing_support::TempBbs bbs;
  Tmux tmux;
  ASSERT_TRUE(tmux.StartKestrelAtBar({"--printer", (bbs.root / "NO" / "SUCH" / "LPT1").string()}, bbs.home.string())) << tmux.Capture();
  tmux.SendKeys({"Right", "Right", "Right", "Right", "Right", "Enter", "Enter"});
  ASSERT_TRUE(tmux.WaitForText("/NO/SUCH/LPT1: Error Code : 3 (path not found)")) << tmux.Capture();
  tmux.SendKeys({"Enter"});  // the message drops keys typed before it is put away
  ASSERT_TRUE(tmux.WaitUntilGone("Error Code")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("Send the menu's commands to the printer")) << tmux.Capture();
  EXPECT_FALSE(tmux.Exited());
  ASSERT_NO_FATAL_FAILURE(Quit(tmux));
}
