/*
 * Takes menu files through reading and saving: the tests build raw records, put them in the demo
 * menu directory, load them into the open menu as a document with its text screen, save that and
 * compare the bytes on disk. Record 0 of a file is the header and record k is entry k. Saving
 * writes what the open menu holds at that moment, so a test has to read, edit or clear it first.
 * The rest covers damaged, short and overlong files, failing writes, and menus read and written
 * without touching the open one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CurrentMenu.h"
#include "menu/MenuFile.h"
#include "menu/MenuText.h"
#include "support/DemoApp.h"
#include "support/MenuEdits.h"
#include "support/MenuBytes.h"

namespace kestrel {
namespace {

using testing_support::Command;
using testing_support::MenuFileBytes;

class MenuFileTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can count on the menu
  // directory being the current one at their start.
  void SetUp() override {
    app.bbs.menuPath = "C:\\RA\\MENUS";
    ASSERT_EQ(app.drives.ChangeDirectory(app.bbs.menuPath), 0);
  }

  void WriteMenu(const std::string& name, const std::vector<uint8_t>& bytes) {
    demo.bbs.WriteBytes(demo.bbs.menus / name, bytes);
  }
  // The assertion ends only this helper when reading fails; the calling test is marked as failed
  // but carries on.
  void Read(const std::string& name) {
    app.openMenu.SetFileName(name);
    ASSERT_EQ(ReadCurrentMenu(app, name), 0);
  }
  // Hands the error code back instead of asserting, because some tests expect the save to fail.
  // The target comes from the argument, not from the open menu's own file name, which lets a menu
  // be saved as a copy.
  int Write(const std::string& name) {
    return app.openMenu.Save(app.drives, MenuFilePath(app, name));
  }
  std::vector<uint8_t> Bytes(const std::string& name) {
    return demo.bbs.ReadBytes(demo.bbs.menus / name);
  }
  // Numbers start at 1 while the vector starts at 0: entries[49] is "entry 50" with data "M50",
  // which belongs in slot 50.
  static std::vector<MenuEntry> Entries(int n) {
    std::vector<MenuEntry> entries;
    for (int k = 1; k <= n; ++k)
      entries.push_back(Command(1, "entry " + std::to_string(k), "M" + std::to_string(k)));
    return entries;
  }
  // Record 0 is the header, so the record number equals the entry number. Nothing checks the
  // range; callers assert the file size first.
  static MenuEntry EntryOfRecord(const std::vector<uint8_t>& bytes, int record) {
    return DecodeEntry(
        std::span<const uint8_t, RecordSize>(bytes.data() + RecordSize * record, RecordSize));
  }

  // Must be declared before app, which refers into it: members are initialised in the order of
  // their declaration.
  testing_support::DemoApp demo;
  App& app = demo.app;
};

// Offsets of the two strings of a record; the bytes after their last
// character carry no meaning.
bool IsStringTail(const std::vector<uint8_t>& file, size_t at) {
  // Works on the offset within the record. With "Hello" as display, the length byte at 7 is 5, the
  // text fills 8 to 12, and offsets 13 to 82 are the tail. The data string follows the same scheme
  // from its length byte at 84.
  size_t inRecord = at % RecordSize;
  const uint8_t* record = file.data() + (at - inRecord);
  for (size_t lengthAt : {size_t{7}, size_t{84}}) {
    size_t capacity = lengthAt == 7 ? 75 : 80;
    // A length byte above the capacity counts as a full field, which then has no tail.
    if (inRecord > lengthAt + std::min<size_t>(record[lengthAt], capacity) &&
        inRecord <= lengthAt + capacity)
      return true;
  }
  return false;
}

TEST_F(MenuFileTest, UnchangedMenuWritesBackEveryMeaningfulByte) {
  MenuHeader header;
  header.highlightForeground = 14;
  header.highlightBackground = 4;
  header.flags.groups = {1, 2, 3, 4};  // no meaning to Kestrel, kept as read
  header.hotKey = 'H';
  header.data = "header data";
  header.prompt = "Pick : ";
  header.promptForeground = 11;
  header.promptBackground = 1;
  std::vector<MenuEntry> entries = {Command(5, ";", "TOP", AutoHotKey), Command(0, "^Hello^ there"),
                                    Command(23, "Read;", "5 /X", 'R'),
                                    Command(77, "odd type", "", 'O'),
                                    Command(2, "Sub", "INFO", 'S')};
  // The largest value that the two security bytes can hold.
  entries[2].security = 65535;
  entries[2].flags.groups = {0x81, 0, 0x10, 0xFF};
  entries[3].foreground = 15;
  entries[3].background = 7;
  std::vector<uint8_t> original = MenuFileBytes(header, entries);
  // The bytes can be changed during the scan because the length bytes at 7 and 84 are never part
  // of a tail, so later answers stay the same.
  for (size_t at = 0; at < original.size(); ++at)
    if (IsStringTail(original, at)) original[at] = 0xEE;  // junk where nothing is meant
  WriteMenu("KEEP.MNU", original);

  Read("KEEP.MNU");
  ASSERT_EQ(Write("KEEP.MNU"), 0);

  std::vector<uint8_t> written = Bytes("KEEP.MNU");
  ASSERT_EQ(written.size(), original.size());
  for (size_t at = 0; at < original.size(); ++at) {
    // The tails differ on purpose: the original has 0xEE there, while encoding writes zeros.
    if (IsStringTail(original, at)) continue;
    EXPECT_EQ(written[at], original[at])
        << "record " << at / RecordSize << " offset " << at % RecordSize;
  }
}

TEST_F(MenuFileTest, DemoMenusWriteBackByteForByte) {
  for (const char* name : {"TOP.MNU", "MESSAGES.MNU", "FILES.MNU", "SYSOP.MNU"}) {
    SCOPED_TRACE(name);
    std::vector<uint8_t> original = Bytes(name);
    Read(name);
    ASSERT_EQ(Write("COPY.MNU"), 0);
    // Compares the string tails too, which holds because the demo menus have zeros there, as
    // encoding writes them. Saving under another name leaves the original untouched.
    EXPECT_EQ(Bytes("COPY.MNU"), original);
  }
}

TEST_F(MenuFileTest, SixtyRecordsLoadFiftyEntriesAndSaveFiftyOneRecords) {
  // 59 entries and the header make 60 records. Loading stops after 50 entries, so the save gives 1
  // + 50 = 51.
  std::vector<MenuEntry> entries = Entries(59);
  WriteMenu("BIG.MNU", MenuFileBytes(MenuHeader{}, entries));
  Read("BIG.MNU");
  EXPECT_EQ(app.openMenu.Document().entryCount, 50);
  EXPECT_EQ(app.openMenu.Document().Entry(50), entries[49]);
  ASSERT_EQ(Write("BIG.MNU"), 0);
  EXPECT_EQ(Bytes("BIG.MNU").size(), 51u * RecordSize);
}

TEST_F(MenuFileTest, HeaderOnlyFileIsAMenuWithoutEntries) {
  MenuHeader header;
  header.prompt = "Only a prompt";
  header.promptForeground = 12;
  header.highlightForeground = 9;
  WriteMenu("HEAD.MNU", MenuFileBytes(header, {}));
  Read("HEAD.MNU");
  EXPECT_EQ(app.openMenu.Document().entryCount, 0);
  EXPECT_EQ(app.openMenu.Document().header, header);
  EXPECT_TRUE(app.openMenu.Saved());
}

// A file without one whole record would give a count of -1; it reads as a
// new empty menu, also after a full menu was loaded.
TEST_F(MenuFileTest, FileWithoutAWholeRecordReadsAsANewMenu) {
  for (size_t size : {size_t{0}, size_t{1}, size_t{RecordSize - 1}}) {
    SCOPED_TRACE(size);
    // Loaded first in each round so that any entry or text left over from it would show after the
    // short file is read.
    WriteMenu("FULL.MNU", MenuFileBytes(MenuHeader{}, Entries(50)));
    Read("FULL.MNU");
    WriteMenu("EMPTY.MNU", std::vector<uint8_t>(size, 0x41));
    Read("EMPTY.MNU");
    EXPECT_EQ(app.openMenu.Document().entryCount, 0);
    EXPECT_EQ(app.openMenu.Document().header, MenuHeader{});
    for (int k = 1; k <= MaxEntries; ++k) EXPECT_EQ(app.openMenu.Document().Entry(k).type, EmptySlotType) << k;
    EXPECT_EQ(LastUsedLine(app.openMenu.Text()), 1);
    EXPECT_EQ(app.openMenu.Text().Line(1).text, "");
  }
}

TEST_F(MenuFileTest, PartRecordAtTheEndIsNotRead) {
  std::vector<uint8_t> bytes = MenuFileBytes(MenuHeader{}, Entries(2));
  // Three records less one byte leave two whole ones, the header and entry 1; slot 2 stays free.
  bytes.resize(bytes.size() - 1);
  WriteMenu("CUT.MNU", bytes);
  Read("CUT.MNU");
  EXPECT_EQ(app.openMenu.Document().entryCount, 1);
  EXPECT_EQ(app.openMenu.Document().Entry(2).type, EmptySlotType);
}

TEST_F(MenuFileTest, TrailingTextEntriesComeBackAsFreeSlotsWithTheirText) {
  MenuEntry text = Command(0, "a text line");
  text.foreground = 13;
  MenuEntry free = Command(EmptySlotType, "free slot text");
  WriteMenu("TAIL.MNU", MenuFileBytes(MenuHeader{}, {Command(1, "Go", "TOP", 'G'), text, free}));
  Read("TAIL.MNU");
  // Entries of type 0 or the free type at the end are not counted, but their text and colours go
  // to the text lines of the same numbers, here 2 and 3.
  EXPECT_EQ(app.openMenu.Document().entryCount, 1);
  EXPECT_EQ(app.openMenu.Text().Line(2), (TextLine{"a text line", 13, 0}));
  EXPECT_EQ(app.openMenu.Text().Line(3).text, "free slot text");

  ASSERT_EQ(Write("TAIL.MNU"), 0);
  std::vector<uint8_t> written = Bytes("TAIL.MNU");
  // The file reaches to the last line with text, not just to entryCount: the header, one command
  // and two text lines make 4 records.
  ASSERT_EQ(written.size(), 4u * RecordSize);
  MenuEntry second = EntryOfRecord(written, 2);
  // The entry was read with type 0 and is written as a free slot; only its text and colours
  // survive.
  EXPECT_EQ(second.type, EmptySlotType);
  EXPECT_EQ(second.display, "a text line");
  EXPECT_EQ(second.foreground, 13);
  EXPECT_EQ(EntryOfRecord(written, 3).display, "free slot text");
}

TEST_F(MenuFileTest, NoLineEntriesAtTheEndAreWrittenAsNoLineAgain) {
  std::vector<MenuEntry> entries = {Command(1, "A"), Command(1, "B;"), Command(1, ";"),
                                    Command(1, "C"), Command(1, ";")};
  WriteMenu("JOIN.MNU", MenuFileBytes(MenuHeader{}, entries));
  Read("JOIN.MNU");
  EXPECT_EQ(app.openMenu.Document().entryCount, 5);
  ASSERT_EQ(Write("JOIN.MNU"), 0);
  std::vector<uint8_t> written = Bytes("JOIN.MNU");
  // The header and five entries: the last one, a lone ";", must keep both its record and its
  // semicolon although nothing follows it.
  ASSERT_EQ(written.size(), 6u * RecordSize);
  const char* displays[] = {"A", "B;", ";", "C", ";"};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(EntryOfRecord(written, k).display, displays[k - 1]) << k;
}

TEST_F(MenuFileTest, EmptyMenuSavesHeaderAndOneFreeEntryAndReadsBackEmpty) {
  ClearCurrentMenu(app);
  ASSERT_EQ(Write("NEW.MNU"), 0);
  std::vector<uint8_t> written = Bytes("NEW.MNU");
  // Even with no entries a free record follows the header. Reading does not count it, so the menu
  // comes back with 0 entries, not 1.
  ASSERT_EQ(written.size(), 2u * RecordSize);
  MenuEntry only = EntryOfRecord(written, 1);
  EXPECT_EQ(only.type, EmptySlotType);
  EXPECT_EQ(only.display, "");
  Read("NEW.MNU");
  EXPECT_EQ(app.openMenu.Document().entryCount, 0);
  EXPECT_EQ(app.openMenu.Document().header.prompt, "Command : ");
}

TEST_F(MenuFileTest, ShorterMenuLeavesNoTraceOfTheLongerOneButColours) {
  std::vector<MenuEntry> fifty = Entries(50);
  fifty[49].foreground = 12;
  fifty[49].background = 3;
  // Set so that a leftover would show: emptying slot 50 must bring security back to 0 while the
  // colours 12 and 3 remain.
  fifty[49].security = 500;
  WriteMenu("FIFTY.MNU", MenuFileBytes(MenuHeader{}, fifty));
  WriteMenu("FORTY9.MNU", MenuFileBytes(MenuHeader{}, Entries(49)));
  Read("FIFTY.MNU");
  Read("FORTY9.MNU");
  EXPECT_EQ(app.openMenu.Document().entryCount, 49);
  MenuEntry expected;
  expected.foreground = 12;
  expected.background = 3;
  EXPECT_EQ(app.openMenu.Document().Entry(50), expected);
  EXPECT_EQ(app.openMenu.Text().Line(50).text, "");
}

TEST_F(MenuFileTest, WriteGoesToTheMenuDirectory) {
  ClearCurrentMenu(app);
  // Moves away from the menu directory, so a save by bare file name would land in the parent and
  // be caught below.
  ASSERT_EQ(app.drives.ChangeDirectory("C:\\RA"), 0);
  ASSERT_EQ(Write("WHERE.MNU"), 0);
  EXPECT_TRUE(std::filesystem::exists(demo.bbs.menus / "WHERE.MNU"));
  EXPECT_FALSE(std::filesystem::exists(demo.bbs.home / "WHERE.MNU"));
}

// Sorted because directory iteration has no fixed order. Names inside subdirectories are included,
// so two listings differ if a save leaves any extra file behind.
std::vector<std::string> Listing(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::recursive_directory_iterator(dir))
    names.push_back(item.path().lexically_relative(dir).string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(MenuFileTest, FailedWriteReturnsTheErrorAndDamagesNothing) {
  // With INSIDE in it the directory is not empty, so a plain remove cannot clear it out of the way
  // for a file.
  std::filesystem::create_directories(demo.bbs.menus / "BUSY.MNU" / "INSIDE");
  struct Case {
    const char* why;
    const char* name;
  };
  const Case cases[] = {{"missing directory", "NOWHERE\\TOP.MNU"},
                        {"name of a directory", "BUSY.MNU"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<uint8_t> old = Bytes("TOP.MNU");
    std::vector<std::string> before = Listing(demo.bbs.menus);
    Read("TOP.MNU");
    EXPECT_NE(Write(c.name), 0);
    EXPECT_EQ(Bytes("TOP.MNU"), old);
    EXPECT_EQ(Listing(demo.bbs.menus), before);
  }
}

TEST_F(MenuFileTest, WriteIntoAReadOnlyDirectoryFailsAndKeepsTheOldFile) {
  namespace fs = std::filesystem;
  std::vector<uint8_t> old = Bytes("TOP.MNU");
  Read("TOP.MNU");
  // Without this change a save that went through would write the same menu again, and the byte
  // comparison could not tell it from a refused one.
  testing_support::EditMenu(app.openMenu, [&](MenuDocument& edited, TextScreen&) { edited.Entry(1).data = "CHANGED"; });
  // Taking write permission from a directory stops files being created, renamed or removed in it,
  // but not an existing file being overwritten in place. The test therefore relies on the save
  // needing more than that.
  fs::permissions(demo.bbs.menus,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // A user such as root is not held back by permission bits, and the save would then succeed.
  if (::access(demo.bbs.menus.c_str(), W_OK) == 0)
    GTEST_SKIP() << "permissions do not bind this user";
  EXPECT_NE(Write("TOP.MNU"), 0);
  EXPECT_EQ(Bytes("TOP.MNU"), old);
}

TEST_F(MenuFileTest, AnotherMenuIsReadAndWrittenWhileTheCurrentOneStaysAsItWas) {
  namespace fs = std::filesystem;
  Read("TOP.MNU");
  testing_support::EditMenu(app.openMenu, [&](MenuDocument& edited, TextScreen&) { edited.Entry(1).data = "EDITED"; });
  // Copied after the edit, so the comparisons at the end expect the edited state, not the one on
  // disk.
  const MenuDocument before = app.openMenu.Document();
  const TextScreen textBefore = app.openMenu.Text();

  MenuDocument other;
  ASSERT_EQ(ReadMenuFile(app.drives, "C:\\RA\\MENUS\\FILES.MNU", other), 0);
  EXPECT_GT(other.entryCount, 0);
  other.Entry(1).data = "CHANGED";
  ASSERT_EQ(WriteMenuFile(app.drives, "C:\\RA\\MENUS\\FILES.MNU", other), 0);
  MenuDocument again;
  ASSERT_EQ(ReadMenuFile(app.drives, "C:\\RA\\MENUS\\FILES.MNU", again), 0);
  EXPECT_EQ(again.Entry(1).data, "CHANGED");

  // A missing file, a read-only file written and a short file each give
  // their number, and the menu read into stays as it was.
  MenuDocument kept = other;
  // A missing file gives 2, a missing directory 3, and writing to a read-only file 5.
  EXPECT_EQ(ReadMenuFile(app.drives, "C:\\RA\\MENUS\\ABSENT.MNU", kept), 2);
  EXPECT_EQ(ReadMenuFile(app.drives, "C:\\RA\\NOWHERE\\ABSENT.MNU", kept), 3);
  fs::permissions(demo.bbs.menus / "FILES.MNU", fs::perms::owner_write | fs::perms::group_write |
                  fs::perms::others_write, fs::perm_options::remove);
  EXPECT_EQ(WriteMenuFile(app.drives, "C:\\RA\\MENUS\\FILES.MNU", kept), 5);
  std::vector<uint8_t> shortFile = MenuFileBytes(MenuHeader{}, Entries(1));
  // One whole record and 20 bytes of the next: the header is enough for the read to succeed, and
  // the part entry is not counted.
  shortFile.resize(RecordSize + 20);
  WriteMenu("SHORT.MNU", shortFile);
  EXPECT_EQ(ReadMenuFile(app.drives, "C:\\RA\\MENUS\\SHORT.MNU", kept), 0);
  EXPECT_EQ(kept.entryCount, 0);

  EXPECT_EQ(app.openMenu.Document().Entry(1).data, "EDITED");
  // Writing the other document must not mark the open menu as saved, as its own edit is still
  // pending.
  EXPECT_FALSE(app.openMenu.Saved());
  EXPECT_EQ(app.openMenu.Document().entryCount, before.entryCount);
  for (int k = 1; k <= MaxEntries; ++k) EXPECT_EQ(app.openMenu.Document().Entry(k), before.Entry(k)) << k;
  for (int k = 1; k <= 50; ++k) EXPECT_EQ(app.openMenu.Text().Line(k), textBefore.Line(k)) << k;
}

TEST_F(MenuFileTest, ClearMenuGivesTheNewMenuValues) {
  Read("TOP.MNU");
  app.openMenu.SetFileName("TOP.MNU");
  app.openMenu.SetPreviousFileName("OLD.MNU");
  // File names, text names and grid position all get values other than the defaults, so each check
  // below proves a reset.
  testing_support::EditMenu(app.openMenu, [](MenuDocument&, TextScreen& editedText) {
    editedText.textFileName = "A.TXT";
    editedText.colourFileName = "A.CBT";
  });
  app.grid.currentRow = 7;
  app.grid.topRow = 4;
  ClearCurrentMenu(app);
  EXPECT_EQ(app.openMenu.Document().entryCount, 0);
  EXPECT_EQ(app.openMenu.Document().header, MenuHeader{});
  EXPECT_EQ(app.openMenu.Document().header.prompt, "Command : ");
  // Compares whole entries, colours included; loading a shorter menu, by contrast, keeps the
  // colours of the slots it frees.
  for (int k = 1; k <= MaxEntries; ++k) EXPECT_EQ(app.openMenu.Document().Entry(k), MenuEntry{}) << k;
  for (int k = 1; k <= 50; ++k) EXPECT_EQ(app.openMenu.Text().Line(k), TextLine{}) << k;
  EXPECT_EQ(app.openMenu.Document().previousFileName, "");
  EXPECT_EQ(app.openMenu.Text().textFileName, "");
  EXPECT_EQ(app.openMenu.Text().colourFileName, "");
  EXPECT_EQ(app.grid.currentRow, 1);
  EXPECT_EQ(app.grid.topRow, 1);
  // The new menu is the unnamed one, with nothing of it to save.
  EXPECT_EQ(app.openMenu.Document().fileName, "NONAME.MNU");
  EXPECT_TRUE(app.openMenu.Saved());
  // The record values alone leave the name to their caller.
  MenuDocument named;
  named.fileName = "KEEP.MNU";
  ClearMenu(named);
  EXPECT_EQ(named.fileName, "KEEP.MNU");
}

}  // namespace
}  // namespace kestrel
