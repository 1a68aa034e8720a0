#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "dos/Printer.h"
#include "print/Listings.h"
#include "print/PrinterDumps.h"
#include "support/DemoApp.h"
#include "support/ScreenChecks.h"

using namespace kestrel;
using testing_support::DemoApp;
namespace fs = std::filesystem;

namespace {

std::string Bytes(const DemoApp& t, const fs::path& file) {
  std::vector<uint8_t> bytes = t.bbs.ReadBytes(file);
  return std::string(bytes.begin(), bytes.end());
}

MenuDocument MenuOfRelatedTexts(const std::vector<std::string>& names) {
  MenuDocument menu;
  menu.fileName = "TOP.MNU";
  for (const std::string& name : names) {
    // The count goes up first, because entries are numbered from 1.
    MenuEntry& entry = menu.Entry(++menu.entryCount);
    entry.type = 40;
    entry.data = name;
  }
  MenuEntry& other = menu.Entry(++menu.entryCount);
  other.type = 5;
  other.data = "INFO";  // not a Hot Keys display: never printed
  return menu;
}

}  // namespace

TEST(PrinterDumps, ListingsAreAppended) {
  DemoApp t;
  dos::Printer printer((t.bbs.root / "LPT1").string());
  MenuDocument menu = MenuOfRelatedTexts({"TOP"});
  TextScreen screen;
  screen.Line(1).text = "^Hello^";
  PrintMenuTable(t.kit, printer, menu);
  PrintTextScreen(t.kit, printer, menu, screen);
  PrintMenuTable(t.kit, printer, menu);
  const std::string table = MenuTableListing(menu);
  EXPECT_EQ(Bytes(t, t.bbs.root / "LPT1"), table + TextScreenListing("TOP.MNU", screen) + table);
  EXPECT_TRUE(t.console.Done());  // nothing was reported

  MenuDocument empty;
  PrintMenuTable(t.kit, printer, empty);  // an empty menu prints nothing, not even to a command
  EXPECT_EQ(Bytes(t, t.bbs.root / "LPT1").size(), 2 * table.size() + TextScreenListing("TOP.MNU", screen).size());
}

// A related file that cannot be read is reported; the others are printed.
TEST(PrinterDumps, RelatedTextsGoOnPastAMissingFile) {
  DemoApp t;
  t.bbs.WriteBytes(t.bbs.text / "WELCOME.ASC", "Hello\r\n\xdb caller\r\n\x1agone");
  t.bbs.WriteBytes(t.bbs.text / "EMPTY.ASC", "");
  dos::Printer printer((t.bbs.root / "LPT1").string());
  t.console
      .Then([&] {
        EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, "Not printed: MISSING.ASC : Error Code : 2 (file not found)"));
      })
      .Enter();
  PrintRelatedTexts(t.kit, t.drives, printer, "C:\\RA\\TEXT\\", MenuOfRelatedTexts({"WELCOME", "MISSING", "EMPTY"}));
  EXPECT_EQ(Bytes(t, t.bbs.root / "LPT1"),
            RelatedTextListing("WELCOME", {"Hello", "\xdb caller"}) + RelatedTextListing("EMPTY", {""}));
  EXPECT_EQ(t.drives.CurrentDirectory(), "C:\\RA\\TEXT");
  EXPECT_TRUE(t.console.Done());
}

// The texts are the text directory's: files of those names where the current
// directory happens to be are not printed in their place.
TEST(PrinterDumps, RelatedTextsOfATextDirectoryThatIsNotThereAreNotPrinted) {
  DemoApp t;
  ASSERT_EQ(t.drives.ChangeDirectory("C:\\RA"), dos::Ok);
  t.bbs.WriteBytes(t.bbs.home / "WELCOME.ASC", "not the menu's text\r\n");
  dos::Printer printer((t.bbs.root / "LPT1").string());
  t.console.Then([&] { EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, "Not printed: C:\\RA\\NOTEXT : Error Code : 3")); })
      .Enter();
  PrintRelatedTexts(t.kit, t.drives, printer, "C:\\RA\\NOTEXT", MenuOfRelatedTexts({"WELCOME"}));
  EXPECT_FALSE(fs::exists(t.bbs.root / "LPT1"));
  EXPECT_TRUE(t.console.Done());
}

TEST(PrinterDumps, AFailingPrinterIsReportedAndNothingElseHappens) {
  DemoApp t;
  fs::create_directory(t.bbs.root / "ADIR");
  struct Case {
    std::string target;
    std::string report;
  } cases[] = {
      // The message names the printer (a long path gives up its start).
      {(t.bbs.root / "NO" / "LPT1").string(), "/NO/LPT1: Error Code : 3 (path not found)"},
      {(t.bbs.root / "ADIR").string(), "/ADIR: Error Code : 5 (access denied)"},
      {"|cat > /dev/null; exit 3", "Printer |cat > /dev/null; exit 3: Error Code : 101 (disk write error)"},
      {"|exec 0<&-; sleep 0.2", "Error Code : 101 (disk write error)"},  // stops reading
      {"|no-such-printer-command", "Printer |no-such-printer-command: Error Code : 101 (disk write error)"},
  };
  // Longer than a pipe holds, so that a command that stops reading is noticed.
  std::string big;
  for (int i = 0; i < 2000; ++i) big += std::string(100, 'x') + "\r\n";
  t.bbs.WriteBytes(t.bbs.text / "BIG.ASC", big);
  for (const Case& c : cases) {
    dos::Printer printer(c.target);
    t.console.Then([&] { EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, c.report)) << c.target; }).Enter();
    PrintRelatedTexts(t.kit, t.drives, printer, "C:\\RA\\TEXT", MenuOfRelatedTexts({"BIG"}));
    EXPECT_TRUE(t.console.Done()) << c.target;
  }
}

// A printer command that never ends: after the quiet time Kestrel shows
// that the listing is being printed, and Esc stops the wait, ends the
// command and says the listing is not finished. A listing that goes out
// at once shows nothing at all.
TEST(PrinterDumps, AListingThatDoesNotGoOutIsShownAndEscStopsTheWait) {
  using Clock = std::chrono::steady_clock;
  DemoApp t;
  const MenuDocument menu = MenuOfRelatedTexts({"TOP"});
  const PrintWait briefly{.quietFor = std::chrono::milliseconds(100)};
  dos::Printer endless("|sleep 20");
  t.console.Then([&] { EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, "The listing is being printed. Esc stops waiting")); })
      .Esc()
      .Then([&] { EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, "the listing was stopped, not finished")); })
      .Enter();
  const Clock::time_point start = Clock::now();
  PrintMenuTable(t.kit, endless, menu, briefly);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(t.console.Done());
  EXPECT_FALSE(endless.ListingOpen());

  // Nothing in the script: a window that waited for a key would run it dry.
  dos::Printer quick("|cat > '" + (t.bbs.root / "LPT1").string() + "'");
  const kit::Screen before = t.kit.screen;
  PrintMenuTable(t.kit, quick, menu);
  EXPECT_EQ(Bytes(t, t.bbs.root / "LPT1"), MenuTableListing(menu));
  EXPECT_TRUE(t.kit.screen.RowText(12) == before.RowText(12));
}
