// --render: the caller's screen written as a file is, drawn by the
// console device, the screen Text, Simulate text shows, cell for cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/CommandLineTools.h"
#include "app/CurrentMenu.h"
#include "app/ViewCommands.h"
#include "dos/Sauce.h"
#include "kit/ConsoleDevice.h"
#include "kit/Cp437.h"
#include "support/DemoApp.h"
#include "support/MenuBytes.h"
#include "support/SauceRecord.h"
#include "support/TallRendering.h"
#include "support/ToolRun.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;

using Rendered = testing_support::ToolRun;

Rendered Render(const testing_support::TempBbs& bbs, std::vector<std::string> args) {
  args.insert(args.begin(), "--render");
  return testing_support::RunToolLine(bbs, args);
}

// The screen at the prompt of Text, Simulate text on the menu, for the
// level; with tall, the whole drawing too.
kit::Screen SimulationScreen(testing_support::DemoApp& t, const std::string& menu, int level, bool ascii,
                             kit::TallScreen* tall = nullptr) {
  App& app = t.app;
  app.bbs = BbsSetup{"C:\\RA\\MENUS", "C:\\RA\\TEXT\\"};
  app.openMenu.SetFileName(menu + ".MNU");
  EXPECT_EQ(ReadCurrentMenu(app, menu + ".MNU"), 0);
  kit::Screen shown;
  kit::ScrollBack kept(t.kit.screen);
  t.console.Type(std::to_string(level)).Enter();
  t.console.Then([&] {
    shown = t.kit.screen;
    if (tall) *tall = kept.Tall();
  });
  t.console.Type("x");
  SimulateTextCommand(app, ascii ? CommandCode::SimulateTextAscii : CommandCode::SimulateTextAnsi);
  EXPECT_TRUE(t.console.Done());
  return shown;
}

// The file drawn by the console device on a screen of other cells.
kit::Screen Drawn(const std::string& file) {
  kit::Screen screen;
  for (int row = 1; row <= kit::ScreenRows; ++row) screen.Fill(1, row, kit::ScreenColumns, 'z', 0x5A);
  kit::ConsoleDevice(screen, 0x07, dos::IceColours(file)).Write(dos::DisplayContent(file));
  return screen;
}

std::string FirstDifference(const kit::Screen& got, const kit::Screen& want) {
  for (int row = 1; row <= kit::ScreenRows; ++row)
    for (int col = 1; col <= kit::ScreenColumns; ++col)
      if (!(got.Get(col, row) == want.Get(col, row)))
        return "at " + std::to_string(col) + "," + std::to_string(row) + ": '" +
               std::string(1, static_cast<char>(got.Get(col, row).ch)) + "' in " +
               std::to_string(got.Get(col, row).attr) + " instead of '" +
               std::string(1, static_cast<char>(want.Get(col, row).ch)) + "' in " +
               std::to_string(want.Get(col, row).attr);
  return "";
}

// The rows of a screen as text without their trailing blanks, no empty
// rows at the end.
std::string ScreenText(const kit::Screen& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= kit::ScreenRows; ++row) {
    std::string text = screen.RowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(kit::Cp437ToUtf8(text));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string out;
  for (const std::string& row : rows) out += row + "\n";
  return out;
}

TEST(RenderTool, EachDemoMenuAtEachLevelIsTheSimulationsScreen) {
  for (const char* menu : {"TOP", "FILES", "INFO", "MESSAGES", "SYSOP"})
    for (int level : {0, 20, 100})
      for (bool ascii : {false, true}) {
        SCOPED_TRACE(std::string(menu) + " at level " + std::to_string(level) + (ascii ? ", ASCII" : ", ANSI"));
        testing_support::DemoApp t;
        const kit::Screen simulated = SimulationScreen(t, menu, level, ascii);
        std::vector<std::string> args{menu, "--level", std::to_string(level)};
        if (ascii) args.push_back("--ascii");
        Rendered rendered = Render(t.bbs, args);
        EXPECT_EQ(rendered.status, 0) << rendered.err;
        EXPECT_EQ(rendered.err, "");
        if (ascii) {
          EXPECT_EQ(rendered.out, ScreenText(simulated));
          continue;
        }
        kit::Screen drawn = Drawn(rendered.out);
        EXPECT_EQ(FirstDifference(drawn, simulated), "");
        EXPECT_EQ(drawn.CursorColumn(), simulated.CursorColumn());
        EXPECT_EQ(drawn.CursorRow(), simulated.CursorRow());
      }
}

// Menus whose display files scroll (712 rows), wrap at column 80 without
// line ends, or ask for iCE colours: the file writes the whole drawing,
// every row of it as the simulation drew it, and ends on its screen.
TEST(RenderTool, TheWholeDrawingOfLongWrappingAndIceArt) {
  auto real = [](const char* name) {
    std::ifstream in(fs::path(KESTREL_REALDATA) / "ansi" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  struct Case {
    const char* what;
    std::string art;
    const char* text;  // a line after the art
  } cases[] = {
      {"005_-_B7_-_INFORMATION.ans", real("005_-_B7_-_INFORMATION.ans"), "  ^Q^  Quit"},
      {"mi-ab.ans", real("mi-ab.ans"), "Wrapped"},
      {"iCE colours", testing_support::AnsiFile("\x1b[5;44mBright\x1b[0m and \x1b[1;5;41mbright\x1b[0m\r\n", true),
       "In iCE colours"},
  };
  bool sawIce = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::DemoApp t;
    t.bbs.WriteBytes(t.bbs.text / "ART.ANS", c.art);
    MenuHeader header;
    header.prompt = "Your choice : ";
    MenuEntry line = testing_support::Command(0, c.text);
    line.foreground = 14;
    line.background = 1;
    t.bbs.WriteBytes(t.bbs.menus / "ART.MNU",
                     testing_support::MenuFileBytes(header, {testing_support::Command(5, "", "ART", AutoHotKey), line}));
    kit::TallScreen simulatedTall;
    const kit::Screen simulated = SimulationScreen(t, "ART", 10, false, &simulatedTall);
    Rendered rendered = Render(t.bbs, {"ART", "--level", "10"});
    ASSERT_EQ(rendered.status, 0) << rendered.err;
    EXPECT_EQ(FirstDifference(Drawn(rendered.out), simulated), "");
    bool iceCells = false;
    for (const kit::ScreenRow& row : simulatedTall.rows)
      for (const kit::Cell& cell : row) iceCells = iceCells || cell.iceColours;
    EXPECT_EQ(dos::IceColours(rendered.out), iceCells);
    sawIce = sawIce || iceCells;
    const kit::TallScreen drawnTall = testing_support::ConsoleRendering(
        dos::DisplayContent(rendered.out), 0x07, dos::IceColours(rendered.out));
    ASSERT_EQ(drawnTall.Height(), simulatedTall.Height());
    for (int row = 0; row < drawnTall.Height(); ++row)
      ASSERT_TRUE(drawnTall.rows[row] == simulatedTall.rows[row]) << "row " << row;
  }
  EXPECT_TRUE(sawIce);
}

// A menu that is not there, or a BBS without its configuration.
TEST(RenderTool, AMissingMenuOrBbs) {
  testing_support::TempBbs bbs;
  Rendered missing = Render(bbs, {"NOSUCH"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "kestrel: the menu NOSUCH.MNU in C:\\RA\\MENUS does not exist\n");
  fs::remove(bbs.home / "CONFIG.RA");
  Rendered noBbs = Render(bbs, {"TOP"});
  EXPECT_EQ(noBbs.status, 2);
  EXPECT_NE(noBbs.err.find("CONFIG"), std::string::npos) << noBbs.err;
}

}  // namespace
}  // namespace kestrel
