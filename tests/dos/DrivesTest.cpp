#include <gtest/gtest.h>

#include <algorithm>

#include "dos/AsciiCase.h"
#include "dos/Drives.h"
#include "dos/Errors.h"
#include "dos/TempTree.h"

namespace {

using testing_support::TempTree;
namespace fs = std::filesystem;

TEST(Drives, ComponentsAreFoundWithoutRegardToCase) {
  TempTree tree;
  tree.File("bbs/Menu/Top.mnu", "x");
  dos::Drives drives;
  drives.Map('c', tree.Root());

  const std::string longName(120, 'n');  // far beyond DOS's 8.3 and 64-character paths
  tree.Dir("bbs/" + longName);
  struct Case {
    std::string dos;
    std::string host;  // below the root
  } cases[] = {
      {"C:\\BBS\\MENU", "bbs/Menu"},
      {"c:/bbs/menu/TOP.MNU", "bbs/Menu/Top.mnu"},
      {"C:\\BBS\\MENU\\NEW.MNU", "bbs/Menu/NEW.MNU"},      // a new file keeps its given name
      {"C:\\BBS\\NEWDIR\\X.MNU", "bbs/NEWDIR/X.MNU"},      // so does everything below it
      {"C:\\BBS\\MENU\\..\\MENU\\.\\TOP.MNU", "bbs/Menu/Top.mnu"},
      {"C:\\..\\..\\BBS", "bbs"},                          // ".." stops at the drive's root
      {"C:\\BBS\\" + dos::AsciiUpper(longName) + "\\X", "bbs/" + longName + "/X"},
  };
  for (const Case& c : cases) {
    fs::path host;
    ASSERT_EQ(drives.ToHost(c.dos, host), dos::Ok) << c.dos;
    EXPECT_EQ(host, tree / c.host) << c.dos;
  }
  fs::path host;
  EXPECT_EQ(drives.ToHost("Q:\\BBS", host), dos::InvalidDrive);
}

// Names spelled as on the host are settled with one look at the whole path
// (or its directory); the answers must stay those of a walk name by name.
TEST(Drives, NamesResolveAlikeThroughLinksFilesAndSeveralSpellings) {
  TempTree tree;
  tree.File("bbs/Menu/Top.mnu", "x");
  tree.File("bbs/MENU/Other.mnu", "x");
  tree.File("bbs/plain.txt", "x");
  fs::create_symlink(tree / "bbs/nowhere", tree / "bbs/Gone");
  fs::create_directory_symlink(tree / "bbs/Menu", tree / "bbs/ToMenu");
  dos::Drives drives;
  drives.Map('C', tree.Root());
  struct Case {
    const char* dos;
    const char* host;
  } cases[] = {
      {"C:\\bbs\\Menu\\Top.mnu", "bbs/Menu/Top.mnu"},        // all as on the host
      {"C:\\bbs\\MENU\\OTHER.MNU", "bbs/MENU/Other.mnu"},    // only the last name differs
      {"C:\\bbs\\menu\\TOP.MNU", "bbs/MENU/TOP.MNU"},        // the smaller spelling wins
      {"C:\\BBS\\TOMENU\\top.mnu", "bbs/ToMenu/Top.mnu"},    // through a link
      {"C:\\BBS\\GONE\\X.MNU", "bbs/Gone/X.MNU"},            // below a dangling link
      {"C:\\BBS\\PLAIN.TXT\\X.MNU", "bbs/plain.txt/X.MNU"},  // below a file
  };
  for (const Case& c : cases) {
    fs::path host;
    ASSERT_EQ(drives.ToHost(c.dos, host), dos::Ok) << c.dos;
    EXPECT_EQ(host, tree / c.host) << c.dos;
  }
  EXPECT_EQ(drives.ChangeDirectory("C:\\BBS\\TOMENU"), dos::Ok);
  EXPECT_EQ(drives.CurrentDirectory(), "C:\\bbs\\ToMenu");
  EXPECT_EQ(drives.ChangeDirectory("C:\\BBS\\GONE"), dos::PathNotFound);
}

TEST(Drives, EachDriveKeepsItsCurrentDirectory) {
  TempTree tree;
  tree.Dir("c/RA/TEXT");
  tree.Dir("d/Files");
  dos::Drives drives;
  drives.Map('C', tree / "c");
  drives.Map('D', tree / "d");

  EXPECT_EQ(drives.ChangeDirectory("C:\\ra\\text"), dos::Ok);
  EXPECT_EQ(drives.CurrentDirectory(), "C:\\RA\\TEXT");
  EXPECT_EQ(drives.ChangeDirectory("D:\\FILES"), dos::Ok);
  EXPECT_EQ(drives.CurrentDirectory(), "D:\\Files");  // spelled as on the host
  EXPECT_EQ(drives.ChangeDirectory("C:"), dos::Ok);     // "C:" alone changes the drive only
  EXPECT_EQ(drives.CurrentDirectory(), "C:\\RA\\TEXT");
  EXPECT_EQ(drives.ChangeDirectory(".."), dos::Ok);
  EXPECT_EQ(drives.CurrentDirectory(), "C:\\RA");
  EXPECT_EQ(drives.CurrentDirectoryOf('D'), "D:\\Files");

  // Relative and drive-relative names go from the drive's own directory.
  EXPECT_EQ(drives.Absolute("MENUS\\TOP.MNU"), "C:\\RA\\MENUS\\TOP.MNU");
  EXPECT_EQ(drives.Absolute("D:X.TXT"), "D:\\Files\\X.TXT");
  EXPECT_EQ(drives.Absolute("D:"), "D:\\Files");
  EXPECT_EQ(drives.Absolute("\\X"), "C:\\X");
  EXPECT_EQ(drives.Absolute("d:/a/b/../c/"), "D:\\a\\c");

  EXPECT_EQ(drives.ChangeDirectory("C:\\NOWHERE"), dos::PathNotFound);
  EXPECT_EQ(drives.ChangeDirectory("Q:\\"), dos::InvalidDrive);
  EXPECT_EQ(drives.ChangeDirectory("Q:"), dos::InvalidDrive);
  EXPECT_EQ(drives.CurrentDirectory(), "C:\\RA");  // failures change nothing

  // A named drive becomes current first, also when its directory is missing.
  EXPECT_EQ(drives.ChangeDirectory("D:\\NOWHERE"), dos::PathNotFound);
  EXPECT_EQ(drives.CurrentDirectory(), "D:\\Files");
}

TEST(Drives, ADirectoryIsNoFileToChangeInto) {
  TempTree tree;
  tree.File("RA/CONFIG.RA", "x");
  dos::Drives drives;
  drives.Map('C', tree.Root());
  EXPECT_EQ(drives.ChangeDirectory("C:\\RA\\CONFIG.RA"), dos::PathNotFound);
}

TEST(Drives, StartDirectoryIsExpressedThroughTheLongestMapping) {
  TempTree tree;
  tree.Dir("srv/bbs/RA/MENUS");
  dos::Drives drives;
  drives.Map('C', tree / "srv/bbs");
  drives.Map('D', tree / "srv/bbs/RA");
  drives.SetStart(tree / "srv/bbs/RA/MENUS");
  EXPECT_EQ(drives.CurrentDirectory(), "D:\\MENUS");

  dos::Drives onlyC;
  onlyC.Map('C', tree / "srv/bbs");
  onlyC.SetStart(tree / "srv/bbs/RA");
  EXPECT_EQ(onlyC.CurrentDirectory(), "C:\\RA");

  dos::Drives none;
  none.SetStart(tree / "srv/bbs/RA");
  std::string expected = "Z:" + (tree / "srv/bbs/RA").string();
  std::replace(expected.begin(), expected.end(), '/', '\\');
  EXPECT_EQ(none.CurrentDirectory(), expected);
}

TEST(Drives, AnUnmappedConfiguredDriveMapsToTheNearestAncestorHoldingThePath) {
  TempTree tree;
  tree.Dir("x/bbs/RA/menus");
  tree.Dir("x/bbs/RA/TXT");
  tree.Dir("x/TXT");
  dos::Drives drives;
  drives.SetStart(tree / "x/bbs/RA");

  EXPECT_TRUE(drives.AutoMapFor("C:\\RA\\MENUS"));
  EXPECT_EQ(drives.MappingOf('C'), fs::weakly_canonical(tree / "x/bbs"));
  // A mapped drive stays as it is.
  EXPECT_FALSE(drives.AutoMapFor("C:\\TXT"));
  EXPECT_EQ(drives.MappingOf('C'), fs::weakly_canonical(tree / "x/bbs"));
  // The start directory itself is the nearest candidate.
  EXPECT_TRUE(drives.AutoMapFor("D:\\TXT"));
  EXPECT_EQ(drives.MappingOf('D'), fs::weakly_canonical(tree / "x/bbs/RA"));
  // No ancestor holds it: the drive stays invalid.
  EXPECT_FALSE(drives.AutoMapFor("E:\\NO\\SUCH\\KESTREL\\PLACE"));
  fs::path host;
  EXPECT_EQ(drives.ToHost("E:\\NO\\SUCH\\KESTREL\\PLACE", host), dos::InvalidDrive);
  EXPECT_FALSE(drives.AutoMapFor("MENUS"));  // no drive letter

  drives.SetStart(tree / "x/bbs/RA");
  EXPECT_EQ(drives.CurrentDirectory(), "D:\\");
}

TEST(Drives, MappingTextsFromTheCommandLineAndTheEnvironment) {
  TempTree tree;
  tree.Dir("a");
  tree.Dir("b");
  dos::Drives drives;
  EXPECT_TRUE(drives.MapList("C=" + (tree / "a").string() + ";d=" + (tree / "b").string()));
  EXPECT_EQ(drives.MappingOf('C'), fs::weakly_canonical(tree / "a"));
  EXPECT_EQ(drives.MappingOf('D'), fs::weakly_canonical(tree / "b"));
  EXPECT_FALSE(drives.MapSpec("CC=/tmp"));
  EXPECT_FALSE(drives.MapSpec("C="));
  EXPECT_FALSE(drives.MapList("1=/tmp;E=" + (tree / "a").string()));
  EXPECT_TRUE(drives.IsMapped('E'));  // the good item still counts
  EXPECT_FALSE(drives.IsMapped('F'));
  EXPECT_TRUE(drives.IsMapped('Z'));  // the host's root
}

TEST(Drives, MakeDirectoryReportsWhatIsWrong) {
  TempTree tree;
  tree.Dir("RA");
  dos::Drives drives;
  drives.Map('C', tree.Root());
  EXPECT_EQ(drives.MakeDirectory("C:\\RA\\NEW"), dos::Ok);
  EXPECT_TRUE(fs::is_directory(tree / "RA/NEW"));
  EXPECT_EQ(drives.MakeDirectory("C:\\ra\\new"), dos::AccessDenied);  // exists already
  EXPECT_EQ(drives.MakeDirectory("C:\\NO\\NEW"), dos::PathNotFound);
  EXPECT_EQ(drives.MakeDirectory("Q:\\NEW"), dos::InvalidDrive);
}

}  // namespace
