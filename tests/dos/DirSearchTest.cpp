/*
 * Builds a small directory tree on the host, maps it as drive C and checks what a DOS-style search
 * finds in it: names, their order, attributes, sizes and error numbers. Most tests go through
 * List, which runs the search, checks its result code and reduces the entries to names; the last
 * one calls FindFiles itself because it needs the whole entries. The fixture is made anew for each
 * test, so a changed current directory does not carry over.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "dos/DirSearch.h"
#include "dos/Errors.h"
#include "dos/TempTree.h"

namespace {

using testing_support::TempTree;
namespace fs = std::filesystem;

class FindFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.File("MENU/TOP.MNU", "12345");
    tree.File("MENU/main.mnu");
    tree.File("MENU/ro.mnu");
    ::chmod((tree / "MENU/ro.mnu").c_str(), 0444);
    tree.File("MENU/.hidden.mnu");
    tree.File("MENU/README");
    tree.Dir("MENU/OLD.MNU");
    // The link's target does not exist. Its name fits *.mnu, yet no expected list contains it.
    fs::create_symlink(tree / "MENU/nowhere", tree / "MENU/gone.mnu");
    drives.Map('C', tree.Root());
  }
  // A wrong result code is reported without stopping, so the names found are still returned and
  // compared.
  std::vector<std::string> List(std::string_view pattern, uint8_t mask, int expectedError = dos::Ok) {
    std::vector<dos::DirEntry> found;
    EXPECT_EQ(dos::FindFiles(drives, pattern, mask, found), expectedError) << pattern;
    std::vector<std::string> names;
    for (const auto& entry : found) names.push_back(entry.name);
    return names;
  }
  TempTree tree;
  dos::Drives drives;
};

using Names = std::vector<std::string>;

TEST_F(FindFilesTest, AttributeMaskChoosesDirectoriesAndHiddenNames) {
  // The mask adds to the plain files rather than filtering them: Directory brings in OLD.MNU
  // beside the others, and the read-only ro.mnu is listed even with mask 0. Names come sorted
  // without regard to case, and "*" without a dot matches only README, which has no extension.
  struct Case {
    const char* pattern;
    uint8_t mask;
    Names names;
  } cases[] = {
      {"C:\\MENU\\*.MNU", 0, {"main.mnu", "ro.mnu", "TOP.MNU"}},
      {"C:\\menu\\*.mnu", dos::attr::Directory, {"main.mnu", "OLD.MNU", "ro.mnu", "TOP.MNU"}},
      {"C:\\MENU\\*.MNU", dos::attr::Hidden, {".hidden.mnu", "main.mnu", "ro.mnu", "TOP.MNU"}},
      {"C:\\MENU\\*.*", dos::attr::Directory,
       {".", "..", "main.mnu", "OLD.MNU", "README", "ro.mnu", "TOP.MNU"}},
      {"C:/MENU/*", 0, {"README"}},
      {"C:\\MENU\\", 0, {"main.mnu", "README", "ro.mnu", "TOP.MNU"}},
      {"C:\\*.*", dos::attr::Directory, {"MENU"}},  // no "." or ".." at a drive's root
      {"C:*.*", dos::attr::Directory, {"MENU"}},
  };
  for (const Case& c : cases) EXPECT_EQ(List(c.pattern, c.mask), c.names) << c.pattern;
}

TEST_F(FindFilesTest, FailuresGiveDosErrorNumbers) {
  // With every mask bit set, only the pattern can be the reason that nothing is found.
  EXPECT_EQ(List("C:\\MENU\\*.XYZ", 0xFF, dos::FileNotFound), Names{});
  EXPECT_EQ(List("C:\\MENU\\OLD.MNU", 0, dos::FileNotFound), Names{});  // a directory without the bit
  EXPECT_EQ(List("C:\\NODIR\\*.*", 0, dos::PathNotFound), Names{});
  EXPECT_EQ(List("Q:\\*.*", 0, dos::InvalidDrive), Names{});
}

TEST_F(FindFilesTest, RelativePatternsSearchTheCurrentDirectory) {
  // The pattern below has neither drive nor directory, so it depends on this change.
  ASSERT_EQ(drives.ChangeDirectory("C:\\MENU"), dos::Ok);
  EXPECT_EQ(List("t*.mnu", 0), Names{"TOP.MNU"});
}

TEST_F(FindFilesTest, EntriesCarryAttributesAndSize) {
  std::vector<dos::DirEntry> found;
  ASSERT_EQ(dos::FindFiles(drives, "C:\\MENU\\*.*", dos::attr::Directory | dos::attr::Hidden, found), dos::Ok);
  auto find = [&](std::string_view name) {
    for (const auto& entry : found)
      if (entry.name == name) return entry;
    // ADD_FAILURE does not end the lambda, so an empty entry is returned for the caller to
    // compare.
    ADD_FAILURE() << name << " not listed";
    return dos::DirEntry{};
  };
  // Attributes are compared for equality, so an extra bit fails as well as a missing one.
  EXPECT_EQ(find("TOP.MNU").attributes, 0);
  EXPECT_EQ(find("TOP.MNU").size, 5u);
  EXPECT_EQ(find("ro.mnu").attributes, dos::attr::ReadOnly);
  EXPECT_EQ(find(".hidden.mnu").attributes, dos::attr::Hidden);
  EXPECT_EQ(find("OLD.MNU").attributes, dos::attr::Directory);
  EXPECT_EQ(find("..").attributes, dos::attr::Directory);  // ".." is not hidden
  for (const auto& entry : found) EXPECT_NE(entry.name, "gone.mnu");  // a dangling link
}

}  // namespace
