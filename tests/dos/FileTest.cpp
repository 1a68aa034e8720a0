#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>

#include "dos/Errors.h"
#include "dos/File.h"
#include "dos/TempTree.h"

namespace {

using testing_support::TempTree;
namespace fs = std::filesystem;

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Runs a check in a child process and gives its exit status (0-255), so
// that limits and mounts made for it stay out of the test program.
int InChild(const std::function<int()>& check) {
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(check());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr int NoNamespace = 77;

// In a private mount namespace: dir becomes a read-only view of itself.
// NoNamespace when the system allows no such namespace.
bool MakeReadOnly(const fs::path& dir) {
  if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  // Nothing mounted here may reach the test machine's own namespace.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  if (::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
  return ::mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

TEST(File, OpenGivesTheDosErrorNumbers) {
  TempTree tree;
  tree.File("RA/CONFIG.RA", "x");
  dos::Drives drives;
  drives.Map('C', tree.Root());
  struct Case {
    const char* name;
    dos::OpenMode mode;
    int error;
  } cases[] = {
      {"C:\\RA\\config.ra", dos::OpenMode::Read, dos::Ok},
      {"C:\\RA\\MISSING.RA", dos::OpenMode::Read, dos::FileNotFound},
      {"C:\\RA\\MISSING.RA", dos::OpenMode::ReadWrite, dos::FileNotFound},
      {"C:\\NODIR\\CONFIG.RA", dos::OpenMode::Read, dos::PathNotFound},
      {"C:\\NODIR\\NEW.RA", dos::OpenMode::Create, dos::PathNotFound},
      {"C:\\RA\\CONFIG.RA\\X", dos::OpenMode::Read, dos::PathNotFound},
      {"C:\\RA", dos::OpenMode::Read, dos::AccessDenied},
      {"Q:\\RA\\CONFIG.RA", dos::OpenMode::Read, dos::InvalidDrive},
  };
  for (const Case& c : cases) {
    dos::File file;
    EXPECT_EQ(file.Open(drives, c.name, c.mode), c.error) << c.name;
    EXPECT_EQ(file.IsOpen(), c.error == dos::Ok) << c.name;
  }
}

TEST(File, ErrnoValuesBecomeDosErrorNumbers) {
  struct Case {
    int hostErrno;
    bool writing;
    int error;
  } cases[] = {
      {ENOENT, false, dos::FileNotFound}, {ENOTDIR, false, dos::PathNotFound},
      {EMFILE, false, dos::TooManyOpenFiles}, {EACCES, true, dos::AccessDenied},
      {EROFS, true, dos::WriteProtected}, {ENOSPC, true, dos::DiskWriteError},
      {EDQUOT, true, dos::DiskWriteError}, {EIO, false, dos::DiskReadError},
      {EIO, true, dos::DiskWriteError},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dos::ErrorFromErrno(c.hostErrno, c.writing), c.error) << c.hostErrno;
}

TEST(File, ShortBlocksAndRecordsCannotBeReadWhole) {
  TempTree tree;
  tree.File("DATA.BIN", "0123456789");
  dos::Drives drives;
  drives.Map('C', tree.Root());

  dos::File file;
  ASSERT_EQ(file.Open(drives, "C:\\DATA.BIN", dos::OpenMode::Read), dos::Ok);
  char block[8];
  EXPECT_EQ(file.ReadExact(block, 8), dos::Ok);
  EXPECT_EQ(file.ReadExact(block, 8), dos::DiskReadError);  // two bytes were left
  EXPECT_EQ(file.Close(), dos::Ok);
  EXPECT_EQ(file.ReadExact(block, 1), dos::FileNotOpen);

  dos::RecordFile records(4);
  ASSERT_EQ(records.Open(drives, "C:\\DATA.BIN", dos::OpenMode::Read), dos::Ok);
  std::vector<uint8_t> record(4);
  bool got = false;
  int whole = 0;
  while (records.ReadRecord(record, &got) == dos::Ok && got) ++whole;
  EXPECT_EQ(whole, 2);  // the final part-record ends the file
}

TEST(File, AReadOnlyFileSystemIsWriteProtected) {
  TempTree tree;
  tree.File("RO/OLD.MNU", "old contents");
  int status = InChild([&] {
    if (!MakeReadOnly(tree / "RO")) return NoNamespace;
    dos::Drives drives;
    drives.Map('C', tree.Root());
    dos::File file;
    if (file.Open(drives, "C:\\RO\\NEW.MNU", dos::OpenMode::Create) != dos::WriteProtected) return 1;
    if (dos::SaveFileSafely(drives, "C:\\RO\\OLD.MNU", Bytes("new")) != dos::WriteProtected) return 2;
    if (TempTree::Read(tree / "RO/OLD.MNU") != "old contents") return 3;
    dos::TextFile text;
    if (text.OpenWrite(drives, "C:\\RO\\OLD.MNU") != dos::WriteProtected) return 4;
    return 0;
  });
  if (status == NoNamespace) GTEST_SKIP() << "no private mount namespace for a read-only mount";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(TempTree::Read(tree / "RO/OLD.MNU"), "old contents");
}

TEST(File, AFullDiskIsAWriteError) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  dos::Drives drives;
  drives.Map('D', "/dev");
  dos::File file;
  ASSERT_EQ(file.Open(drives, "D:\\FULL", dos::OpenMode::Create), dos::Ok);
  EXPECT_EQ(file.Write("menu", 4), dos::DiskWriteError);

  dos::TextFile text;  // text is written when the buffer fills or on Close
  ASSERT_EQ(text.OpenWrite(drives, "D:\\full"), dos::Ok);
  EXPECT_EQ(text.WriteLine("a line"), dos::Ok);
  EXPECT_EQ(text.Close(), dos::DiskWriteError);
}

TEST(SaveFileSafely, ReplacesTheFileKeepingItsPermissions) {
  TempTree tree;
  fs::path target = tree.File("MENU/TOP.MNU", "old");
  ::chmod(target.c_str(), 0640);
  dos::Drives drives;
  drives.Map('C', tree.Root());

  ASSERT_EQ(dos::SaveFileSafely(drives, "C:\\menu\\top.mnu", Bytes("new contents")), dos::Ok);
  EXPECT_EQ(TempTree::Read(target), "new contents");
  struct stat st;
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // A new file appears under the name as given; no temporary file stays.
  ASSERT_EQ(dos::SaveFileSafely(drives, "C:\\MENU\\NEW.MNU", Bytes("x")), dos::Ok);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(tree / "MENU")) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"NEW.MNU", "TOP.MNU"}));

  // A file without write permission is read-only, for root too.
  fs::path locked = tree.File("MENU/LOCKED.MNU", "kept");
  ::chmod(locked.c_str(), 0444);
  EXPECT_EQ(dos::SaveFileSafely(drives, "C:\\MENU\\LOCKED.MNU", Bytes("new")), dos::AccessDenied);
  dos::File file;
  EXPECT_EQ(file.Open(drives, "C:\\MENU\\LOCKED.MNU", dos::OpenMode::Create), dos::AccessDenied);
  EXPECT_EQ(file.Open(drives, "C:\\MENU\\LOCKED.MNU", dos::OpenMode::Read), dos::Ok);
  EXPECT_EQ(file.Close(), dos::Ok);
  EXPECT_EQ(TempTree::Read(locked), "kept");

  EXPECT_EQ(dos::SaveFileSafely(drives, "C:\\NODIR\\TOP.MNU", Bytes("x")), dos::PathNotFound);
  EXPECT_EQ(dos::SaveFileSafely(drives, "C:\\MENU", Bytes("x")), dos::AccessDenied);
}

TEST(SaveFileSafely, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  TempTree tree;
  fs::path target = tree.File("MENU/TOP.MNU", "old");
  // A file size limit fails the write half-way, as a full disk would.
  int status = InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    dos::Drives drives;
    drives.Map('C', tree.Root());
    return dos::SaveFileSafely(drives, "C:\\MENU\\TOP.MNU", Bytes(std::string(5000, 'n')));
  });
  EXPECT_EQ(status, dos::DiskWriteError);
  EXPECT_EQ(TempTree::Read(target), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(tree / "MENU"), fs::directory_iterator()), 1);
}

// Every temporary file fits where the target's name fits: the longest
// name a directory takes is saved new and saved again.
TEST(SaveFileSafely, TheLongestNameIsSavedAndReplaced) {
  TempTree tree;
  tree.Dir("MENU");
  dos::Drives drives;
  drives.Map('C', tree.Root());
  const std::string name = std::string(251, 'L') + ".MNU";
  ASSERT_EQ(dos::SaveFileSafely(drives, "C:\\MENU\\" + name, Bytes("first")), dos::Ok);
  ASSERT_EQ(dos::SaveFileSafely(drives, "C:\\MENU\\" + name, Bytes("second")), dos::Ok);
  EXPECT_EQ(TempTree::Read(tree / "MENU" / name), "second");
  EXPECT_EQ(std::distance(fs::directory_iterator(tree / "MENU"), fs::directory_iterator()), 1);
}

// What stands at the name decides: a link is followed for a name the
// sysop gave, and gives way for a name Kestrel picks; a FIFO (or a link
// to one) is never written, only replaced where Kestrel picked the name.
TEST(SaveFileSafely, ALinkIsFollowedOnlyForTheSysopsNames) {
  enum class After { Through, Replaced, Refused };
  struct Case {
    const char* what;
    std::function<void(const TempTree&, const fs::path&)> make;
    After sysops, kestrels;
  };
  const Case cases[] = {
      {"a link to a file", [](const TempTree& t, const fs::path& at) { fs::create_symlink(t / "OUT/REAL", at); },
       After::Through, After::Replaced},
      {"a dangling link", [](const TempTree& t, const fs::path& at) { fs::create_symlink(t / "OUT/NONE", at); },
       After::Replaced, After::Replaced},
      {"a link to a FIFO", [](const TempTree& t, const fs::path& at) { fs::create_symlink(t / "OUT/PIPE", at); },
       After::Refused, After::Replaced},
      {"a FIFO", [](const TempTree&, const fs::path& at) { ::mkfifo(at.c_str(), 0644); }, After::Refused,
       After::Replaced},
      {"a directory", [](const TempTree&, const fs::path& at) { fs::create_directory(at); }, After::Refused,
       After::Refused},
  };
  for (const Case& c : cases) {
    for (bool kestrels : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (kestrels ? ", Kestrel's name" : ", the sysop's name"));
      TempTree tree;
      tree.File("OUT/REAL", "real");
      ASSERT_EQ(::mkfifo((tree / "OUT/PIPE").c_str(), 0644), 0);
      tree.Dir("MENU");
      const fs::path at = tree / "MENU/TOP.BAK";
      c.make(tree, at);
      dos::Drives drives;
      drives.Map('C', tree.Root());
      const dos::SaveOptions options =
          kestrels ? dos::SaveOptions::KestrelsName(std::nullopt) : dos::SaveOptions::SysopsName();
      const After after = kestrels ? c.kestrels : c.sysops;
      int error = dos::SaveFileSafely(drives, "C:\\MENU\\TOP.BAK", Bytes("new"), options);
      EXPECT_EQ(error, after == After::Refused ? dos::AccessDenied : dos::Ok);
      EXPECT_EQ(TempTree::Read(tree / "OUT/REAL"), after == After::Through ? "new" : "real");
      EXPECT_TRUE(fs::is_fifo(tree / "OUT/PIPE"));
      EXPECT_FALSE(fs::exists(fs::symlink_status(tree / "OUT/NONE")));
      if (after == After::Replaced) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at)));
        EXPECT_EQ(TempTree::Read(at), "new");
      }
      EXPECT_EQ(std::distance(fs::directory_iterator(tree / "MENU"), fs::directory_iterator()), 1);
    }
  }
}

struct TextCase {
  std::string bytes;
  size_t maxLength;
  std::vector<std::string> lines;
};

TEST(TextFile, ReadsLinesUpToCtrlZ) {
  const TextCase cases[] = {
      {"ONE\r\nTWO\r\n", 255, {"ONE", "TWO"}},
      {"ONE\nTWO", 255, {"ONE", "TWO"}},  // lone LF; a last line without an end
      {"ONE\r\n\x1aTWO\r\n", 255, {"ONE"}},
      {"ONE\x1aTWO", 255, {"ONE"}},
      {"", 255, {}},
      {"\r\n\r\n", 255, {"", ""}},
      {"A\rB\r\n", 255, {"A\rB"}},
      {"ABCDEFGH\r\nI\r\n", 3, {"ABC", "I"}},  // the rest of a long line is skipped
      {"ABC\r\nD", 3, {"ABC", "D"}},
      {"AB\r\n", 3, {"AB"}},
      {std::string(70000, 'x') + "\r\nEND", 255, {std::string(255, 'x'), "END"}},
      // CR and LF on both sides of the reader's 64 KB buffer
      {std::string(65535, 'y') + "\r\nNEXT", 70000, {std::string(65535, 'y'), "NEXT"}},
      // no line reads more than the cap; the rest reads as further lines
      {std::string(dos::TextFile::MaxTextLineBytes * 5 / 2, 'z') + "\r\nEND", 255,
       {std::string(255, 'z'), std::string(255, 'z'), std::string(255, 'z'), "END"}},
      {std::string(dos::TextFile::MaxTextLineBytes, 'z') + "\nEND", 255, {std::string(255, 'z'), "END"}},
  };
  TempTree tree;
  dos::Drives drives;
  drives.Map('C', tree.Root());
  for (const TextCase& c : cases) {
    tree.File("T.TXT", c.bytes);
    dos::TextFile text;
    ASSERT_EQ(text.OpenRead(drives, "C:\\T.TXT"), dos::Ok);
    std::vector<std::string> lines;
    std::string line;
    while (!text.Eof() && lines.size() <= c.lines.size()) {
      ASSERT_EQ(text.ReadLine(line, c.maxLength), dos::Ok);
      lines.push_back(line);
    }
    EXPECT_EQ(lines, c.lines) << c.bytes.substr(0, 40);
    EXPECT_EQ(text.Close(), dos::Ok);
  }
}

TEST(TextFile, WritesCrLfLinesAndAppendsBeforeTheEndMark) {
  TempTree tree;
  dos::Drives drives;
  drives.Map('C', tree.Root());
  dos::TextFile text;
  ASSERT_EQ(text.OpenWrite(drives, "C:\\OUT.TXT"), dos::Ok);
  EXPECT_EQ(text.WriteLine("ONE"), dos::Ok);
  EXPECT_EQ(text.Write("TW"), dos::Ok);
  EXPECT_EQ(text.WriteLine("O"), dos::Ok);
  EXPECT_EQ(text.Close(), dos::Ok);
  EXPECT_EQ(TempTree::Read(tree / "OUT.TXT"), "ONE\r\nTWO\r\n");

  tree.File("OLD.TXT", "X\r\n\x1a");
  ASSERT_EQ(text.OpenAppend(drives, "C:\\old.txt"), dos::Ok);
  EXPECT_EQ(text.WriteLine("Y"), dos::Ok);
  EXPECT_EQ(text.Close(), dos::Ok);
  EXPECT_EQ(TempTree::Read(tree / "OLD.TXT"), "X\r\nY\r\n");
}

// A FIFO, a link to /dev/zero or a socket where a file should be, as a
// sysop's odd directory may hold them. The checks run in a child that an
// alarm ends, so a call that blocks fails the test instead of hanging it.
TEST(File, NothingButRegularFilesIsReadAndNothingBlocks) {
  TempTree tree;
  tree.Dir("RA");
  ASSERT_EQ(::mkfifo((tree / "RA/CONFIG.RA").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", tree / "RA/LIMITS.CTL");
  fs::create_symlink(tree / "RA/CONFIG.RA", tree / "RA/TOP.MNU");
  int status = InChild([&] {
    ::alarm(5);
    dos::Drives drives;
    drives.Map('C', tree.Root());
    int check = 1;
    for (const char* name : {"C:\\RA\\CONFIG.RA", "C:\\RA\\LIMITS.CTL", "C:\\RA\\TOP.MNU"}) {
      dos::File file;
      if (file.Open(drives, name, dos::OpenMode::Read) != dos::AccessDenied) return check;
      if (dos::FileExists(drives, name)) return check + 1;
      std::vector<uint8_t> bytes;
      if (dos::ReadWholeFile(drives, name, bytes) != dos::AccessDenied) return check + 2;
      dos::TextFile text;
      if (text.OpenRead(drives, name) != dos::AccessDenied) return check + 3;
      check += 10;
    }
    // Written, a FIFO is refused too; a character device is not.
    dos::File file;
    if (file.Open(drives, "C:\\RA\\CONFIG.RA", dos::OpenMode::Create) != dos::AccessDenied) return 50;
    if (file.Open(drives, "C:\\RA\\TOP.MNU", dos::OpenMode::Append) != dos::AccessDenied) return 51;
    if (dos::SaveFileSafely(drives, "C:\\RA\\TOP.MNU", Bytes("menu")) != dos::AccessDenied) return 52;
    if (file.Open(drives, "C:\\RA\\LIMITS.CTL", dos::OpenMode::Append) != dos::Ok) return 53;
    return 0;
  });
  EXPECT_EQ(status, 0);
  // Saving over a link to a FIFO left both as they were.
  EXPECT_TRUE(fs::is_fifo(tree / "RA/CONFIG.RA"));
  EXPECT_TRUE(fs::is_symlink(tree / "RA/TOP.MNU"));
}

// A menu linked to a device (a /dev/null of its own here, so that a fault
// cannot touch the real one) is not renamed over.
TEST(SaveFileSafely, ADeviceIsNeverReplaced) {
  TempTree tree;
  fs::path device = tree / "null";
  if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) GTEST_SKIP() << "cannot make a device node";
  fs::create_symlink(device, tree / "TOP.MNU");
  dos::Drives drives;
  drives.Map('C', tree.Root());
  EXPECT_EQ(dos::SaveFileSafely(drives, "C:\\TOP.MNU", Bytes("menu")), dos::AccessDenied);
  EXPECT_TRUE(fs::is_character_file(device));
}

TEST(File, RenameDeleteAndExistence) {
  TempTree tree;
  tree.File("RA/A.MNU", "a");
  tree.File("RA/B.MNU", "b");
  dos::Drives drives;
  drives.Map('C', tree.Root());
  EXPECT_TRUE(dos::FileExists(drives, "C:\\ra\\a.mnu"));
  EXPECT_FALSE(dos::FileExists(drives, "C:\\RA"));  // a directory is no file

  EXPECT_EQ(dos::RenameFile(drives, "C:\\RA\\A.MNU", "C:\\RA\\B.MNU"), dos::AccessDenied);
  EXPECT_EQ(dos::RenameFile(drives, "C:\\RA\\X.MNU", "C:\\RA\\Y.MNU"), dos::FileNotFound);
  EXPECT_EQ(dos::RenameFile(drives, "C:\\RA\\A.MNU", "C:\\NODIR\\A.MNU"), dos::PathNotFound);
  EXPECT_EQ(dos::RenameFile(drives, "C:\\RA\\A.MNU", "C:\\RA\\C.MNU"), dos::Ok);
  EXPECT_EQ(TempTree::Read(tree / "RA/C.MNU"), "a");

  EXPECT_EQ(dos::DeleteFile(drives, "C:\\RA\\A.MNU"), dos::FileNotFound);
  EXPECT_EQ(dos::DeleteFile(drives, "C:\\NODIR\\A.MNU"), dos::PathNotFound);
  EXPECT_EQ(dos::DeleteFile(drives, "C:\\RA"), dos::AccessDenied);
  EXPECT_EQ(dos::DeleteFile(drives, "C:\\RA\\c.mnu"), dos::Ok);
  EXPECT_FALSE(fs::exists(tree / "RA/C.MNU"));

  std::vector<uint8_t> bytes;
  EXPECT_EQ(dos::ReadWholeFile(drives, "C:\\RA\\B.MNU", bytes), dos::Ok);
  EXPECT_EQ(bytes, std::vector<uint8_t>{'b'});
  EXPECT_EQ(dos::ReadWholeFile(drives, "C:\\RA\\A.MNU", bytes), dos::FileNotFound);
}

}  // namespace
