/*
 * Turns host paths into DOS names with DosPathOfHost and feeds each name back through ToHost, so
 * that the two directions are held to the same drive mappings; two names with no DOS form follow.
 */
#include <gtest/gtest.h>

#include "dos/Errors.h"
#include "dos/HostPath.h"
#include "dos/TempTree.h"

namespace {

using testing_support::TempTree;

// The longest mapping that holds a file names it; Z: is the host's root.
TEST(HostPath, AHostFileInItsDosForm) {
  TempTree tree;
  tree.File("bbs/RA/MENUS/TOP.MNU", "x");
  dos::Drives drives;
  drives.Map('C', tree / "bbs");
  drives.Map('D', tree / "bbs/RA/MENUS");
  struct Case {
    std::filesystem::path host;
    std::string dos;
  } cases[] = {
      {tree / "bbs/RA/TEXT/NEW.ANS", "C:\\RA\\TEXT\\NEW.ANS"},
      {tree / "bbs/RA/MENUS/TOP.MNU", "D:\\TOP.MNU"},
      {tree / "bbs/RA/MENUS/../../x/./y.mnu", "C:\\x\\y.mnu"},
      {tree / "bbs", "C:\\"},
      {tree / "elsewhere.mnu", "Z:" + (tree / "elsewhere.mnu").string()},
  };
  for (const Case& c : cases) {
    std::string dos, wanted = c.dos;
    // The Z: case is built from a host path, so its slashes are turned here.
    for (char& ch : wanted) ch = ch == '/' ? '\\' : ch;
    ASSERT_EQ(dos::DosPathOfHost(drives, c.host, dos), 0);
    EXPECT_EQ(dos, wanted) << c.host;
    std::filesystem::path back;
    ASSERT_EQ(drives.ToHost(dos, back), 0);
    // The third case holds "..": it normalises to bbs/x/y.mnu, outside D:'s directory, so C: names
    // it and the way back gives the normalised path.
    EXPECT_EQ(back, c.host.lexically_normal()) << dos;
  }

  std::string dos;
  // A backslash inside a host name would read as a separator.
  EXPECT_EQ(dos::DosPathOfHost(drives, tree / "back\\slash.mnu", dos), dos::PathNotFound);
  // With Z: moved off the host's root, no mapping holds the file.
  drives.Map('Z', tree / "bbs");
  EXPECT_EQ(dos::DosPathOfHost(drives, tree / "elsewhere.mnu", dos), dos::InvalidDrive);
}

}  // namespace
