/*
 * Checks how the program settings pass between ProgramSettings, their fixed-size record and
 * KESTREL.CTL. The record tests compare EncodeSettings and DecodeSettings with bytes placed by
 * hand, so a mistake made alike in both directions still shows. The file tests work on a demo BBS:
 * reading fills app.settings, writing saves it to the home directory, and failures come back as an
 * error number or a thrown Termination.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Termination.h"
#include "app/Configuration.h"
#include "config/Settings.h"
#include "config/SettingsFile.h"
#include "support/DemoApp.h"

namespace kestrel {
namespace {

using Record = std::array<uint8_t, SettingsRecordSize>;

// The lower-case 'y' is there to show that switch bytes are stored as given and not raised to
// upper case.
ProgramSettings Sample() {
  ProgramSettings settings;
  settings.asciiEditor = "QE";
  settings.ansiEditor = "TD /X";
  settings.firstMenu = "MAIN";
  settings.backupFlag = 'Y';
  settings.flagsEditFlag = 'N';
  settings.manualFlag = 'y';
  return settings;
}

// KESTREL.CTL by hand: 67 reserved zeros, the two editors (67 bytes each),
// the first menu (9), the switches backup, flags edit, manual, 4 zeros.
Record SampleRecord() {
  Record bytes{};
  // Strings are a length byte and then the characters. The offsets add up from the field sizes: 67
  // + 67 = 134, 134 + 67 = 201, 201 + 9 = 210, and the switches with the 4 spare bytes end at 217.
  bytes[67] = 2;
  std::copy_n("QE", 2, bytes.begin() + 68);
  bytes[134] = 5;
  std::copy_n("TD /X", 5, bytes.begin() + 135);
  bytes[201] = 4;
  std::copy_n("MAIN", 4, bytes.begin() + 202);
  bytes[210] = 'Y';
  bytes[211] = 'N';
  bytes[212] = 'y';
  return bytes;
}

TEST(Settings, RecordFollowsTheLayout) { EXPECT_EQ(EncodeSettings(Sample()), SampleRecord()); }

TEST(Settings, RecordReadsBackIgnoringReservedAndSpareBytes) {
  Record bytes = SampleRecord();
  // The reserved bytes, the spare bytes and the unused rest of the first editor are filled with
  // junk. Encoding the decoded settings must give zeros there again, so none of it may be carried
  // along.
  std::fill_n(bytes.begin(), 67, 0xAA);
  std::fill_n(bytes.begin() + 213, 4, 0xBB);
  std::fill(bytes.begin() + 70, bytes.begin() + 134, 'z');  // after "QE"
  auto settings = DecodeSettings(bytes);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->asciiEditor, "QE");
  EXPECT_EQ(settings->ansiEditor, "TD /X");
  EXPECT_EQ(settings->firstMenu, "MAIN");
  EXPECT_EQ(EncodeSettings(*settings), SampleRecord());  // switch bytes kept as read
}

// The mode is derived from the byte when the record is decoded, and the comparison is exact: 'y'
// means off, just like 'N', 0 or 'X'.
TEST(Settings, OnlyAnUppercaseYSwitchesOn) {
  struct Case {
    uint8_t backup, manual;
    bool backupMode, manualMode;
  };
  const Case cases[] = {{'Y', 'Y', true, true},
                        {'y', 'y', false, false},
                        {'N', 'Y', false, true},
                        {0, 'X', false, false}};
  for (const auto& c : cases) {
    Record bytes = SampleRecord();
    bytes[210] = c.backup;
    bytes[212] = c.manual;
    auto settings = DecodeSettings(bytes);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->backupMode, c.backupMode) << "backup byte " << int(c.backup);
    EXPECT_EQ(settings->manualMode, c.manualMode) << "manual byte " << int(c.manual);
  }
}

TEST(Settings, LongStringsAreCutAndLengthsClamped) {
  ProgramSettings settings;
  settings.asciiEditor = std::string(70, 'A');
  settings.firstMenu = "LONGMENUNAME";
  Record bytes = EncodeSettings(settings);
  // 70 characters are cut to the 66 that fit, and the 12 of the menu name to 8.
  EXPECT_EQ(bytes[67], 66);
  EXPECT_EQ(bytes[201], 8);
  // A stored length of 200 is brought down to 8 on reading, so the name cannot run on into the
  // switch bytes.
  bytes[201] = 200;
  auto back = DecodeSettings(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->asciiEditor, std::string(66, 'A'));
  EXPECT_EQ(back->firstMenu, "LONGMENU");
}

TEST(Settings, ShortRecordIsNoSettings) {
  Record bytes = SampleRecord();
  // One byte too few gives no settings at all, not partly filled ones.
  EXPECT_FALSE(DecodeSettings(std::span(bytes).first(SettingsRecordSize - 1)));
}

class SettingsFileTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return demo.bbs.home / "KESTREL.CTL"; }
  testing_support::DemoApp demo;
  App& app = demo.app;
};

TEST_F(SettingsFileTest, LongerFileIsReadByItsFirstRecord) {
  Record record = SampleRecord();
  std::vector<uint8_t> bytes(record.begin(), record.end());
  bytes.insert(bytes.end(), 300, 'Q');
  demo.bbs.WriteBytes(File(), bytes);
  // Set to true beforehand, so that the false below can only come from the 'N' in the file.
  app.grid.flagsEditMode = true;
  ReadConfiguration(app);
  EXPECT_EQ(app.settings.firstMenu, "MAIN");
  EXPECT_TRUE(app.settings.backupMode);
  EXPECT_FALSE(app.settings.manualMode);
  EXPECT_FALSE(app.grid.flagsEditMode);
}

// A short file returns 100 and a missing one 2. In both cases the caller's settings keep their old
// values.
TEST_F(SettingsFileTest, MissingOrShortFileIsNoSettings) {
  app.settings.firstMenu = "UNTOUCHED";
  demo.bbs.WriteBytes(File(), std::string(SettingsRecordSize - 1, 'Y'));
  EXPECT_EQ(ReadSettingsFile(app.drives, "KESTREL.CTL", app.settings), 100);
  std::filesystem::remove(File());
  EXPECT_EQ(ReadSettingsFile(app.drives, "KESTREL.CTL", app.settings), 2);
  EXPECT_EQ(app.settings.firstMenu, "UNTOUCHED");
}

TEST_F(SettingsFileTest, WriteGoesToTheHomeDirectoryAsOneRecord) {
  // The old file is longer than a record, so the size check shows that no old tail survives the
  // write.
  demo.bbs.WriteBytes(File(), std::string(500, 'x'));
  app.settings = Sample();
  // Another directory is made current first; a write that depended on it would leave the file
  // among the menus.
  ASSERT_EQ(app.drives.ChangeDirectory("C:\\RA\\MENUS"), 0);
  WriteSettings(app);
  const Record expected = SampleRecord();
  EXPECT_EQ(demo.bbs.ReadBytes(File()), std::vector<uint8_t>(expected.begin(), expected.end()));
  EXPECT_FALSE(std::filesystem::exists(demo.bbs.menus / "KESTREL.CTL"));
}

TEST_F(SettingsFileTest, FailedWriteEndsKestrelWithItsError) {
  std::filesystem::remove(File());
  // The inner directory keeps this one from being empty, so it cannot simply be removed or
  // replaced by a file.
  std::filesystem::create_directories(File() / "BLOCKED");  // a directory in the way
  try {
    WriteSettings(app);
    FAIL() << "no termination";
  } catch (const Termination& end) {
    EXPECT_NE(end.exitCode, 0);
  }
}

}  // namespace
}  // namespace kestrel
