/*
 * Runs LoadBbsConfiguration against demo BBS files that have been removed, cut short, replaced by
 * directories or rewritten, and checks how it ends and what it leaves in the App. A fatal ending
 * arrives as a thrown Termination, which the fixture turns into a plain exit code. Most tests
 * change a file on the disk and read again into the same App, so they also depend on each read
 * replacing what the last one stored. Where the closing messages or the screen are checked, every
 * file gets a new DemoApp, so that one ending cannot colour the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Termination.h"
#include "config/BbsFileLayout.h"
#include "app/Configuration.h"
#include "config/ReadBbsConfiguration.h"
#include "support/DemoApp.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;

class ReadBbsConfigurationTest : public ::testing::Test {
 protected:
  // Runs the reader and gives the exit code it ended with, -1 when it did not.
  int ExitCodeOfRead() {
    // Only Termination is caught. Any other exception goes on to googletest and fails the test
    // instead of passing for an exit code.
    try {
      LoadBbsConfiguration(app);
    } catch (const Termination& end) {
      return end.exitCode;
    }
    return -1;
  }
  // The table is filled from slot 1, so slot 0 is skipped: a count of 3 gives slots 1 to 3.
  std::vector<uint16_t> Levels() const {
    return {app.levels.levels.begin() + 1, app.levels.levels.begin() + 1 + app.levels.count};
  }

  testing_support::DemoApp demo;
  // A reference into demo, so it must be declared after it.
  App& app = demo.app;
};

TEST_F(ReadBbsConfigurationTest, MissingFileEndsWithItsMessage) {
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"CONFIG.RA", "CONFIG file could not be found.Please read documentation."},
      {"MESSAGES.RA", "MESSAGES.RA file could not be found.Please read documentation."},
      {"FILES.RA", "FILES.RA file could not be found.Please read documentation."},
      {"LIMITS.CTL", "LIMITS.CTL could not be found.Please read documentation."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    testing_support::DemoApp fresh;
    fs::remove(fresh.bbs.home / c.file);
    // Text on row 5 and a hidden cursor are planted so that the checks below prove something: on
    // an untouched screen, a blank row and a normal cursor would show nothing about the ending.
    fresh.kit.screen.FastWrite(1, 5, "left over", 0x07);
    fresh.kit.screen.SetCursorShape(kit::CursorShape::Hidden);
    try {
      LoadBbsConfiguration(fresh.app);
      ADD_FAILURE() << "no termination";
    } catch (const Termination& end) {
      EXPECT_EQ(end.exitCode, 1);
    }
    const std::string message = c.message;
    // RowText gives the full 80 columns, so the message is padded with spaces before comparing.
    EXPECT_EQ(fresh.kit.screen.RowText(1), message + std::string(80 - message.size(), ' '));
    EXPECT_EQ(fresh.kit.screen.RowText(5), std::string(80, ' '));
    EXPECT_EQ(fresh.kit.screen.CursorRow(), 2);
    EXPECT_EQ(fresh.kit.screen.GetCursorShape(), kit::CursorShape::Normal);
    EXPECT_EQ(fresh.app.closingMessages, std::vector<std::string>{message});
  }
}

TEST_F(ReadBbsConfigurationTest, FileShorterThanItsBlockEndsWithError100) {
  const std::pair<const char*, size_t> cases[] = {{"CONFIG.RA", ConfigBlockSize},
                                                  {"MESSAGES.RA", MessagesBlockSize},
                                                  {"FILES.RA", FilesBlockSize}};
  // One byte too few is enough to fail. Growing the file back fills the lost byte with zero, and
  // the read then succeeds, so it is the length that counts here. It also leaves the file whole
  // for the next pass, which reads all of them again.
  for (const auto& [file, size] : cases) {
    SCOPED_TRACE(file);
    fs::resize_file(demo.bbs.home / file, size - 1);
    EXPECT_EQ(ExitCodeOfRead(), 100);
    fs::resize_file(demo.bbs.home / file, size);
    EXPECT_EQ(ExitCodeOfRead(), -1);
  }
}

// A file that is there but cannot be read is not called missing.
TEST_F(ReadBbsConfigurationTest, AFileThatCannotBeReadSaysSoWithItsErrorNumber) {
  for (const char* file : {"CONFIG.RA", "MESSAGES.RA", "FILES.RA", "LIMITS.CTL"}) {
    SCOPED_TRACE(file);
    testing_support::DemoApp fresh;
    // A directory in its place: there, but no file to read.
    fs::remove(fresh.bbs.home / file);
    fs::create_directory(fresh.bbs.home / file);
    try {
      LoadBbsConfiguration(fresh.app);
      ADD_FAILURE() << "no termination";
    } catch (const Termination& end) {
      // The exit code is the DOS error number itself, where a missing file ends with 1.
      EXPECT_EQ(end.exitCode, 5);
    }
    EXPECT_EQ(fresh.app.closingMessages, std::vector<std::string>{std::string(file) + ": Error Code : 5 (access denied)"});
  }
}

TEST_F(ReadBbsConfigurationTest, LimitsFileLines) {
  struct Case {
    const char* why;
    std::string bytes;
    std::vector<uint16_t> levels;
  };
  std::string sixtyLines;
  for (int k = 1; k <= 60; ++k) sixtyLines += std::to_string(k) + " x\r\n";
  std::vector<uint16_t> firstFifty;
  for (int k = 1; k <= 50; ++k) firstFifty.push_back(static_cast<uint16_t>(k));
  // At least one line is read, even from an empty file, and a line without a number counts as
  // level 0. A line end after the last number adds no further line, but a blank line after it
  // does. Ctrl-Z hides whatever follows, so the 100 behind it is not read. Its literal is split
  // because a hex escape takes in all the hex digits that follow it.
  const Case cases[] = {
      {"lines ended by CR LF", "10 a\r\n50 b\r\n100 c\r\n", {10, 50, 100}},
      {"last line without its end", "10\r\n50", {10, 50}},
      {"lone LF", "10\n50\n", {10, 50}},
      {"blank last line", "10\r\n50\r\n\r\n", {10, 50, 0}},
      {"empty file", "", {0}},
      {"Ctrl-Z ends the file",
       "10\r\n50\r\n\x1a"
       "100\r\n",
       {10, 50}},
      {"sixty lines keep fifty", sixtyLines, firstFifty},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    demo.bbs.WriteBytes(demo.bbs.home / "LIMITS.CTL", c.bytes);
    ASSERT_EQ(ExitCodeOfRead(), -1);
    EXPECT_EQ(Levels(), c.levels);
  }
}

TEST_F(ReadBbsConfigurationTest, UnmappedDriveOfTheMenuPathIsMappedToTheBbsRoot) {
  testing_support::TempBbs bbs;
  testing_support::ScriptedConsole console;
  kit::Kit kit(console);
  // C is left unmapped although the stored menu path is on it, so the read has to find the BBS
  // root for itself.
  dos::Drives drives = bbs.MakeDrives(/*mapC=*/false);
  App unmapped(kit, drives);
  ASSERT_FALSE(drives.IsMapped('C'));
  LoadBbsConfiguration(unmapped);
  ASSERT_TRUE(drives.IsMapped('C'));
  // Both sides are resolved, so that a symbolic link in the path of the temporary directory cannot
  // make equal places look different.
  EXPECT_EQ(fs::weakly_canonical(*drives.MappingOf('C')), fs::weakly_canonical(bbs.root));
  EXPECT_EQ(drives.ChangeDirectory(unmapped.bbs.menuPath), 0);
}

// A directory given from the BBS's own one is kept whole, so that it means
// the same after a command has made another directory current.
TEST_F(ReadBbsConfigurationTest, DirectoriesNotFromARootAreTakenFromTheHomeDirectory) {
  // Only a path with both drive and root is kept as it stands. "MENUS" and "C:MENUS" are joined to
  // C:\RA, "\RA\MENUS" gains just the drive, and "C:" or an empty path becomes the home directory
  // itself.
  const std::pair<const char*, const char*> cases[] = {
      {"MENUS", "C:\\RA\\MENUS"},  {"\\RA\\MENUS", "C:\\RA\\MENUS"}, {"C:MENUS", "C:\\RA\\MENUS"},
      {"C:", "C:\\RA"},             {"", "C:\\RA"},                    {"C:\\RA\\MENUS", "C:\\RA\\MENUS"},
      {"D:\\ELSE", "D:\\ELSE"},
  };
  std::vector<uint8_t> config = demo.bbs.ReadBytes(demo.bbs.home / "CONFIG.RA");
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    // The same path goes into both fields, so one pass covers the menu path and the text path.
    PutShortString(config, bbsfile::MenuPathStored, stored);
    PutShortString(config, bbsfile::TextPathStored, stored);
    demo.bbs.WriteBytes(demo.bbs.home / "CONFIG.RA", config);
    ASSERT_EQ(ExitCodeOfRead(), -1);
    EXPECT_EQ(app.bbs.menuPath, expected);
    EXPECT_EQ(app.bbs.textPath, expected);
  }
}

TEST_F(ReadBbsConfigurationTest, EveryReadRebuildsTheTables) {
  LoadBbsConfiguration(app);
  const int boards = app.boards.count;
  std::vector<uint8_t> messages = demo.bbs.ReadBytes(demo.bbs.home / "MESSAGES.RA");
  // Board records have a fixed size and count from 1, so board 150 starts 149 records into the
  // file. A record begins with its name as a length byte and then the text, which is why 3 is
  // stored ahead of "New".
  const size_t record = bbsfile::BoardRecordSize * (150 - 1);
  messages[record] = 3;
  std::copy_n("New", 3, messages.begin() + record + 1);
  demo.bbs.WriteBytes(demo.bbs.home / "MESSAGES.RA", messages);
  demo.bbs.WriteBytes(demo.bbs.home / "LIMITS.CTL", std::string("5\r\n"));
  LoadBbsConfiguration(app);
  // The count grows by exactly one, which it would not do if the second read added to the first
  // one's boards. The new board comes last, as the table follows the order of the records.
  EXPECT_EQ(app.boards.count, boards + 1);
  EXPECT_EQ(app.boards.entries[app.boards.count].name, "New");
  EXPECT_EQ(app.boards.entries[app.boards.count].number, 150);
  EXPECT_EQ(Levels(), std::vector<uint16_t>{5});
}

}  // namespace
}  // namespace kestrel
