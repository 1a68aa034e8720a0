// Whole runs over directories of menus made here, every byte of every
// file compared afterwards.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

#include "global/GlobalRun.h"
#include "global/RunSummary.h"
#include "kit/Kit.h"
#include "support/MenuBytes.h"
#include "support/ScriptedConsole.h"
#include "support/TempBbs.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using testing_support::Command;
using testing_support::MenuFileBytes;
using Bytes = std::vector<uint8_t>;
using Files = std::map<std::string, Bytes>;  // name -> bytes; a directory as "<dir>"

// Only the prompt is set, and every other header field keeps its default. The tests give most
// files a prompt of their own, so that a file written with another one's content shows up when the
// bytes are compared.
MenuHeader Header(const std::string& prompt) {
  MenuHeader header;
  header.prompt = prompt;
  return header;
}

// Builds both the files put on disk and the ones expected after a run, so a test states a change
// as a list of entries and still compares every byte.
Bytes Menu(const std::string& prompt, const std::vector<MenuEntry>& entries) {
  return MenuFileBytes(Header(prompt), entries);
}

// A pattern cleared but for its data. As the first pattern of a run it picks entries by data
// alone, whatever their text or hot key; as the second of a Replace it alters the data and leaves
// the other fields of the entry as they were.
EntryPattern DataPattern(const std::string& data) {
  EntryPattern pattern = ClearedPattern();
  pattern.data = data;
  return pattern;
}

// The members hold one BBS in a temporary directory. A test puts files into its GLOBAL directory,
// takes a Snapshot, calls Run and compares a second Snapshot with the map it expects, so a file
// too many or too few fails as surely as a wrong byte.
class GlobalRunTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(dir); }

  void Put(const std::string& name, const Bytes& bytes) { bbs.WriteBytes(dir / name, bytes); }

  // The directory iterator also returns names that begin with a dot, so a temporary file left by a
  // run makes the comparison fail. A subdirectory is entered as the five bytes "<dir>", which
  // shows that it is still there without reading into it.
  Files Snapshot(const fs::path& where) const {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(where)) {
      std::string name = entry.path().filename().string();
      files[name] = entry.is_directory() ? Bytes{'<', 'd', 'i', 'r', '>'} : bbs.ReadBytes(entry.path());
    }
    return files;
  }
  Files Snapshot() const { return Snapshot(dir); }

  // Manual mode keeps its default here; the test that needs it fills in the options itself.
  // Patterns, wildcard and backup mode are all that differ between the runs made through this
  // helper.
  GlobalRunSummary Run(GlobalOperation operation, const EntryPattern& first, const EntryPattern& second,
                       const std::string& wildcard, bool backup) {
    GlobalRunOptions options;
    options.backupMode = backup;
    options.inputPoll = std::chrono::hours(1);  // no looking for keys: there are none
    return RunGlobalOperation(kit, drives, operation, first, second, wildcard, dosDir, options,
                              ColourGlobalColours);
  }

  // The name must match in spelling and case. A menu that was not skipped gives an empty string,
  // in which no search for a word succeeds, so a missing skip fails the test just as a wrong
  // reason does.
  static std::string ReasonOf(const GlobalRunSummary& summary, const std::string& name) {
    for (const SkippedMenu& skipped : summary.skipped)
      if (skipped.name == name) return skipped.reason;
    return "";
  }

  // The order of these members matters: they are set up from top to bottom and destroyed in
  // reverse. The drives and dir are made from bbs, and the kit from the console, so each must come
  // after what it is built from.
  testing_support::TempBbs bbs;
  dos::Drives drives = bbs.MakeDrives();
  testing_support::ScriptedConsole console;
  kit::Kit kit{console};
  const fs::path dir = bbs.home / "GLOBAL";
  const std::string dosDir = "C:\\RA\\GLOBAL";
};

// One run meets every case at once: menus that match, a menu that does not, an empty one, a
// read-only one, backups, a text file, a hidden file and a directory named like a menu. The
// wildcard is "*.*" because a plain "*" would reach only the names ending in .MNU.
TEST_F(GlobalRunTest, ReplaceOverEveryKindOfFileChangesExactlyTheMenusItShould) {
  const MenuEntry goMain = Command(1, "Main", "MAIN", 'M');
  const MenuEntry files = Command(1, "Files", "FILES", 'F');
  MenuEntry goTop = goMain;
  goTop.data = "TOP";

  Bytes top = Menu("Top : ", {files, goMain, goMain});
  // Record 0 is the header, so this is byte 100 of the first entry. That entry is the FILES one,
  // which does not match; the byte survives only if unchanged records are carried over as they are
  // and not built anew from their fields.
  top[RecordSize + 100] = 0xEE;  // a leftover in the unchanged first entry stays
  Put("TOP.MNU", top);
  Put("main.mnu", Menu("lower-case host name : ", {goMain}));
  Put("SAME.MNU", Menu("no match : ", {files}));
  Put("EMPTY.MNU", Menu("header only : ", {}));
  Put("RO.MNU", Menu("read-only : ", {goMain}));
  fs::permissions(dir / "RO.MNU", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Put("OLD.BAK", Menu("a backup that matches : ", {goMain}));
  Put("TOP.BAK", Menu("yesterday's backup : ", {}));
  Put(".HIDDEN.MNU", Menu("hidden : ", {goMain}));
  Put("NOTES.TXT", Bytes{'M', 'A', 'I', 'N', '\r', '\n'});
  fs::create_directory(dir / "SUB.MNU");
  Put("FULL.MNU", Menu("fifty : ", std::vector<MenuEntry>(50, goMain)));
  Put("full.bak", Menu("an old backup in other case : ", {}));
  const Files before = Snapshot();

  GlobalRunSummary summary = Run(GlobalOperation::Replace, DataPattern("MAIN"), DataPattern("TOP"), "*.*", true);

  // Starting from the snapshot means that whatever is not named below must be untouched, among it
  // the read-only menu, the hidden one and the subdirectory.
  Files expected = before;
  Bytes newTop = Menu("Top : ", {files, goTop, goTop});
  newTop[RecordSize + 100] = 0xEE;
  expected["TOP.MNU"] = newTop;
  expected["main.mnu"] = Menu("lower-case host name : ", {goTop});
  expected["FULL.MNU"] = Menu("fifty : ", std::vector<MenuEntry>(50, goTop));
  // Backups hold the files as they were, beside them; "main" keeps its spelling.
  expected["TOP.BAK"] = before.at("TOP.MNU");
  expected["main.BAK"] = before.at("main.mnu");
  expected["full.bak"] = before.at("FULL.MNU");  // the backup found without regard to case
  EXPECT_EQ(Snapshot(), expected);  // nothing else created, no temporary left

  // Sorted without regard to case: in plain byte order TOP.MNU would come before main.mnu.
  EXPECT_EQ(summary.changed, (std::vector<std::string>{"FULL.MNU", "main.mnu", "TOP.MNU"}));
  EXPECT_EQ(summary.changedPaths.back(), dosDir + "\\TOP.MNU");
  EXPECT_EQ(summary.lookedAt, 10);  // neither the hidden file nor the directory
  // The five are RO.MNU, NOTES.TXT, OLD.BAK, TOP.BAK and full.bak. SAME.MNU and EMPTY.MNU were
  // looked at and had no match, which counts as neither changed nor skipped, so the ten files
  // split into three changed, five skipped and two left.
  EXPECT_EQ(summary.skipped.size(), 5u);
  EXPECT_NE(ReasonOf(summary, "RO.MNU").find("read-only"), std::string::npos);
  EXPECT_NE(ReasonOf(summary, "NOTES.TXT").find("167-byte"), std::string::npos);
  EXPECT_NE(ReasonOf(summary, "OLD.BAK").find("backup"), std::string::npos);
  EXPECT_NE(ReasonOf(summary, "TOP.BAK").find("backup"), std::string::npos);
  EXPECT_FALSE(summary.aborted);
  EXPECT_EQ(summary.flushError, 0);
}

// The entry matches by its data, but security 10 replaced by 10 gives the same record. A match
// alone is therefore no reason to write: the inode stays, no backup appears, and the menu is
// listed neither as changed nor as skipped.
TEST_F(GlobalRunTest, AFileWhoseRecordsWouldNotChangeIsNotRewrittenOrBackedUp) {
  MenuEntry entry = Command(1, "Main", "MAIN", 'M');
  entry.security = 10;
  Put("TOP.MNU", Menu("p", {entry}));
  struct stat st {};
  ::stat((dir / "TOP.MNU").c_str(), &st);
  ino_t inode = st.st_ino;
  EntryPattern same = ClearedPattern();
  same.security = 10;  // what the entry holds already

  GlobalRunSummary summary = Run(GlobalOperation::Replace, DataPattern("MAIN"), same, "*", true);
  EXPECT_TRUE(summary.changed.empty());
  EXPECT_TRUE(summary.skipped.empty());
  ::stat((dir / "TOP.MNU").c_str(), &st);
  EXPECT_EQ(st.st_ino, inode);
  EXPECT_FALSE(fs::exists(dir / "TOP.BAK"));
}

// The new content is written to a second file while the old one still exists, so the two cannot
// share an inode number. Mode 0640 has to be carried over to the new file, since a rename brings
// along the mode of the file that is renamed.
TEST_F(GlobalRunTest, AChangedFileIsANewFileRenamedOverTheOldWithItsPermissions) {
  Put("TOP.MNU", Menu("p", {Command(1, "Main", "MAIN", 'M')}));
  fs::permissions(dir / "TOP.MNU", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  struct stat st {};
  ::stat((dir / "TOP.MNU").c_str(), &st);
  ino_t inode = st.st_ino;

  GlobalRunSummary summary = Run(GlobalOperation::Replace, DataPattern("MAIN"), DataPattern("TOP"), "TOP", false);
  ASSERT_EQ(summary.changed.size(), 1u);
  ::stat((dir / "TOP.MNU").c_str(), &st);
  EXPECT_NE(st.st_ino, inode);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Snapshot().size(), 1u);  // no backup without backup mode, no temporary
}

TEST_F(GlobalRunTest, WildcardsMatchWithoutRegardToCase) {
  const MenuEntry entry = Command(1, "Main", "MAIN", 'M');
  for (const char* name : {"main.mnu", "Other.Mnu", "MINE.TXT"}) Put(name, Menu(name, {entry}));
  // MINE.TXT matches "m*" by its first letter, yet is not expected there, because a wildcard
  // without a dot gets .MNU added. The third case names an extension of its own and so reaches it.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"m*", {"main.mnu"}},
      {"*", {"main.mnu", "Other.Mnu"}},
      {"M*.t?t", {"MINE.TXT"}},
  };
  for (const auto& [wildcard, changed] : cases) {
    GlobalRunSummary summary = Run(GlobalOperation::Replace, DataPattern("MAIN"), DataPattern("MAIN2"), wildcard, false);
    EXPECT_EQ(summary.changed, changed) << wildcard;
    // The three cases share the same files. This second run turns MAIN2 into MAIN again, so that
    // the next case finds the data it looks for, and it must reach the same files as the first.
    EXPECT_EQ(Run(GlobalOperation::Replace, DataPattern("MAIN2"), DataPattern("MAIN"), wildcard, false).changed, changed)
        << wildcard;  // back again
  }
}

// A menu takes up to 50 entries. One that holds 50 or already more is left as it is and named with
// its count, while NONE.MNU, which has no match, is left without a word.
TEST_F(GlobalRunTest, AddSkipsAFullMenuAndSaysSo) {
  const MenuEntry files = Command(30, "Files", "FILES", 'F');
  Put("A.MNU", Menu("a", {files, files}));
  Put("FULL.MNU", Menu("full", std::vector<MenuEntry>(50, files)));
  Put("FULLER.MNU", Menu("fuller", std::vector<MenuEntry>(60, files)));
  Put("NONE.MNU", Menu("none", {Command(1, "x", "MAIN", 'X')}));
  const Files before = Snapshot();
  EntryPattern added = ClearedPattern();
  added.type = 38;
  added.hotKey = 'V';
  added.data = "{!}\\FILES.BBS";

  GlobalRunSummary summary = Run(GlobalOperation::Add, DataPattern("FILES"), added, "*", false);
  Files expected = before;
  MenuEntry view = added;
  // The {!} in the added data gives way to the data FILES, so "{!}\FILES.BBS" becomes
  // "FILES\FILES.BBS". A.MNU has two matching entries but gets a single new one, at its end.
  view.data = "FILES\\FILES.BBS";
  expected["A.MNU"] = Menu("a", {files, files, view});
  EXPECT_EQ(Snapshot(), expected);
  EXPECT_EQ(summary.changed, std::vector<std::string>{"A.MNU"});
  EXPECT_EQ(ReasonOf(summary, "FULL.MNU"), "holds 50 entries, nothing added");
  EXPECT_EQ(ReasonOf(summary, "FULLER.MNU"), "holds 60 entries, nothing added");
}

// With entries a, b, a only the leading a goes, which leaves b, a. Deleting the sole entry of
// ONLY.MNU leaves a menu of just its header, not an empty or missing file.
TEST_F(GlobalRunTest, DeleteRemovesTheFirstMatchOfEachFile) {
  const MenuEntry a = Command(1, "a", "A", 'A'), b = Command(1, "b", "B", 'B');
  Put("ONE.MNU", Menu("1", {a, b, a}));
  Put("LAST.MNU", Menu("2", {b, a}));
  Put("ONLY.MNU", Menu("3", {a}));
  GlobalRunSummary summary = Run(GlobalOperation::Delete, DataPattern("A"), ClearedPattern(), "*", false);
  Files expected{{"ONE.MNU", Menu("1", {b, a})}, {"LAST.MNU", Menu("2", {b})}, {"ONLY.MNU", Menu("3", {})}};
  EXPECT_EQ(Snapshot(), expected);
  EXPECT_EQ(summary.changed.size(), 3u);
}

TEST_F(GlobalRunTest, AFileOfAnotherDirectoryIsReadAndWrittenThere) {
  const MenuEntry entry = Command(1, "Main", "MAIN", 'M');
  Put("TOP.MNU", Menu("here", {entry}));
  fs::create_directory(bbs.home / "OTHER");
  bbs.WriteBytes(bbs.home / "OTHER" / "TOP.MNU", Menu("there", {entry}));
  const Files here = Snapshot();
  MenuEntry changed = entry;
  changed.data = "TOP";

  // The first wildcard names the directory in full, the second starts from C:\RA\GLOBAL and goes
  // up one level; both come to C:\RA\OTHER. The menu is put back at the top of each round, as the
  // round before has changed it.
  for (const char* wildcard : {"C:\\RA\\OTHER\\TOP", "..\\OTHER\\*.MNU"}) {
    bbs.WriteBytes(bbs.home / "OTHER" / "TOP.MNU", Menu("there", {entry}));
    GlobalRunSummary summary = Run(GlobalOperation::Replace, DataPattern("MAIN"), DataPattern("TOP"), wildcard, true);
    EXPECT_EQ(summary.changed, std::vector<std::string>{"TOP.MNU"}) << wildcard;
    // GLOBAL holds a TOP.MNU that matches as well. It must stay as it was and get no backup beside
    // it, which would happen if the directory in the wildcard were dropped on the way.
    EXPECT_EQ(Snapshot(), here) << wildcard;
    Files there = Snapshot(bbs.home / "OTHER");
    EXPECT_EQ(there["TOP.MNU"], Menu("there", {changed})) << wildcard;
    EXPECT_EQ(there["TOP.BAK"], Menu("there", {entry})) << wildcard;
  }
}

// Both failures leave the menu unchanged rather than changed without a backup. TOP.MNU comes
// before TOP.OLD and gets TOP.BAK; a backup of TOP.OLD would then wipe out the one just made, so
// that file is skipped with the name of the clash in its reason.
TEST_F(GlobalRunTest, ABackupThatCannotBeMadeOrWouldReplaceAnotherLeavesTheFile) {
  const MenuEntry entry = Command(1, "Main", "MAIN", 'M');
  Put("TOP.MNU", Menu("top", {entry}));
  Put("TOP.OLD", Menu("old", {entry}));  // its backup would be TOP.BAK as well
  Put("X.MNU", Menu("x", {entry}));
  fs::create_directory(dir / "X.BAK");   // no backup can be written there
  const Files before = Snapshot();

  GlobalRunSummary summary = Run(GlobalOperation::Replace, DataPattern("MAIN"), DataPattern("TOP"), "*.*", true);
  MenuEntry changed = entry;
  changed.data = "TOP";
  Files expected = before;
  expected["TOP.MNU"] = Menu("top", {changed});
  expected["TOP.BAK"] = before.at("TOP.MNU");
  EXPECT_EQ(Snapshot(), expected);
  EXPECT_NE(ReasonOf(summary, "TOP.OLD").find("TOP.BAK"), std::string::npos);
  EXPECT_NE(ReasonOf(summary, "X.MNU").find("cannot write X.BAK"), std::string::npos);
}

// Anyone who may write the menu directory can put a link where a backup
// goes: the backup never goes through it, nor onto a FIFO. Each gives way
// to a regular file holding the menu as it was; what a link named, outside
// the directory, stays byte for byte.
TEST_F(GlobalRunTest, ABackupNeverGoesThroughALinkOrOntoAnythingButARegularFile) {
  const MenuEntry entry = Command(1, "Main", "MAIN", 'M');
  MenuEntry changed = entry;
  changed.data = "TOP";
  const fs::path victim = bbs.root / "VICTIM.DAT";
  bbs.WriteBytes(victim, "a file of the system, not of the BBS");
  const Bytes victimBefore = bbs.ReadBytes(victim);
  const fs::path pipe = bbs.root / "PIPE";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  // NEW is created but X is not. A write that followed the dangling link would thus succeed and
  // create X, so its absence after the run proves that the link was not followed.
  const fs::path nowhere = bbs.root / "NEW" / "X";
  fs::create_directory(bbs.root / "NEW");

  const std::pair<const char*, std::function<void(const fs::path&)>> backups[] = {
      {"LINK", [&](const fs::path& at) { fs::create_symlink(victim, at); }},
      {"DANGLE", [&](const fs::path& at) { fs::create_symlink(nowhere, at); }},
      {"TOPIPE", [&](const fs::path& at) { fs::create_symlink(pipe, at); }},
      {"FIFO", [&](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
  };
  for (const auto& [name, make] : backups) {
    Put(std::string(name) + ".MNU", Menu(name, {entry}));
    make(dir / (std::string(name) + ".BAK"));
  }

  GlobalRunSummary summary = Run(GlobalOperation::Replace, DataPattern("MAIN"), DataPattern("TOP"), "*", true);
  // The text after the check is evaluated only when the check fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(summary.skipped.empty()) << summary.skipped.front().name << ": " << summary.skipped.front().reason;
  EXPECT_EQ(bbs.ReadBytes(victim), victimBefore);
  // symlink_status looks at the name itself and not at what a link points to. The same call below
  // tells a regular backup from a link that merely leads to a regular file.
  EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
  EXPECT_TRUE(fs::is_fifo(pipe));
  for (const auto& [name, make] : backups) {
    const fs::path backup = dir / (std::string(name) + ".BAK");
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(backup))) << name;  // else the read below would block
    EXPECT_EQ(bbs.ReadBytes(backup), Menu(name, {entry})) << name;
    EXPECT_EQ(bbs.ReadBytes(dir / (std::string(name) + ".MNU")), Menu(name, {changed})) << name;
  }
}

// A backup may be read by whoever may read the menu, no one else: it takes
// the menu's mode, owner and group, whatever an old backup had.
TEST_F(GlobalRunTest, ABackupHasTheMenusModeOwnerAndGroup) {
  const MenuEntry entry = Command(1, "Main", "MAIN", 'M');
  Put("PRIVATE.MNU", Menu("private", {entry}));
  ::chmod((dir / "PRIVATE.MNU").c_str(), 0600);
  Put("PRIVATE.BAK", Menu("an old backup", {}));
  ::chmod((dir / "PRIVATE.BAK").c_str(), 0644);
  // Only the superuser can give a file to someone else. Run as root, the test uses an owner and
  // group that differ from its own, so they must be copied on purpose; run as another user, a new
  // file belongs to that user anyway and the mode is the part really tested.
  const bool asRoot = ::geteuid() == 0;
  const uid_t owner = asRoot ? 4321 : ::geteuid();
  const gid_t group = asRoot ? 4322 : ::getegid();
  if (asRoot) {
    ASSERT_EQ(::chown((dir / "PRIVATE.MNU").c_str(), owner, group), 0);
  }

  GlobalRunSummary summary = Run(GlobalOperation::Replace, DataPattern("MAIN"), DataPattern("TOP"), "*", true);
  ASSERT_EQ(summary.changed, std::vector<std::string>{"PRIVATE.MNU"});
  struct stat st {};
  ASSERT_EQ(::stat((dir / "PRIVATE.BAK").c_str(), &st), 0);
  // The old backup had 0644. Were its mode kept, a menu that only its owner may read would have a
  // backup readable by everyone.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(st.st_uid, owner);
  EXPECT_EQ(st.st_gid, group);
}

// Names as long as a name can be: every temporary file of the run fits
// where the menu's name fits.
TEST_F(GlobalRunTest, MenusWithTheLongestNamesAreChangedAndBackedUp) {
  const MenuEntry entry = Command(1, "Main", "MAIN", 'M');
  MenuEntry changed = entry;
  changed.data = "TOP";
  // 251 letters and the 4 of ".MNU" make 255, the limit for one name on the usual Linux file
  // systems. A temporary name made by adding to the menu's name would be refused there. The second
  // name, of 250 bytes, leaves just five bytes to spare.
  const std::string longest = std::string(251, 'L') + ".MNU";  // 255 bytes
  const std::string shorter = std::string(246, 'S') + ".MNU";
  Put(longest, Menu("l", {entry}));
  Put(shorter, Menu("s", {entry}));

  GlobalRunSummary summary = Run(GlobalOperation::Replace, DataPattern("MAIN"), DataPattern("TOP"), "*", true);
  EXPECT_TRUE(summary.skipped.empty()) << summary.skipped.front().reason;
  EXPECT_EQ(Snapshot(), (Files{{longest, Menu("l", {changed})},
                               {std::string(251, 'L') + ".BAK", Menu("l", {entry})},
                               {shorter, Menu("s", {changed})},
                               {std::string(246, 'S') + ".BAK", Menu("s", {entry})}}));
}

// A write that fails half-way: a limit on the size of files, or a full
// disk (a small file system of the test's own, where one can be mounted).
enum class WriteFault { FileSizeLimit, FullDisk };

// Each text goes out in a single write, as the kernel demands for the id maps. A file that cannot
// be opened or written is passed over in silence, so the caller learns of trouble only from what
// it tries next.
void WriteText(const char* file, const std::string& text) {
  int fd = ::open(file, O_WRONLY);
  if (fd < 0) return;
  ssize_t ignored = ::write(fd, text.data(), text.size());
  (void)ignored;
  ::close(fd);
}

// A small file system over dir, in a mount namespace of this process's
// own (and a user namespace where it is not the superuser's).
bool MountSmallFileSystem(const fs::path& dir) {
  // Read before the namespaces change: in a new user namespace without a map, getuid and getgid
  // return the overflow id instead of the real one.
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  // A mount namespace alone needs privileges. Without them a user namespace is made along with it,
  // in which the process may mount. Each map line, such as "1000 1000 1", maps one id to itself.
  // The kernel takes a gid_map from an unprivileged process only after setgroups has been denied,
  // so that write comes first.
  if (::unshare(CLONE_NEWNS) != 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    WriteText("/proc/self/setgroups", "deny");
    WriteText("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
    WriteText("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
  }
  // Mounts are often shared between namespaces. Making the whole tree private first keeps the
  // small file system from appearing outside this process; if that fails, nothing is mounted.
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") == 0;
}

// Fills the file system of dir up to one free page, with a file that no
// run takes up.
bool FillAllButOnePage(const fs::path& dir) {
  const long page = ::sysconf(_SC_PAGESIZE);
  int fd = ::open((dir / "FILLER.DAT").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  std::vector<char> block(static_cast<size_t>(page), 'x');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  // errno is read straight after the write that ended the loop, before another call can overwrite
  // it. An end for any other reason than a full disk counts as a failure.
  bool full = errno == ENOSPC;
  struct stat filled {};
  ::fstat(fd, &filled);
  // Rounded up, so that a last page only partly used counts too. With 4096-byte pages a filler of
  // 245760 bytes is 60 pages; it is cut to 59, or 241664 bytes, which gives back exactly one.
  off_t pages = (filled.st_size + page - 1) / page;
  bool ok = full && pages > 0 && ::ftruncate(fd, (pages - 1) * page) == 0;
  ::close(fd);
  return ok;
}

class FailedWrite : public GlobalRunTest, public ::testing::WithParamInterface<WriteFault> {};

// The files before the failing one are done whole, the failing one stays
// as it was with no temporary file left, the run names it and goes on.
TEST_P(FailedWrite, IsReportedAndTheRunGoesOnWithEveryFileWhole) {
  const WriteFault fault = GetParam();
  const MenuEntry entry = Command(1, "Main", "MAIN", 'M');
  MenuEntry changed = entry;
  changed.data = "TOP";
  // With records of 167 bytes, A.MNU and SMALL.MNU are 334 bytes each and BIG.MNU, a header and 40
  // entries, is 6847. The small ones fit below the limit of 2000 bytes and into one free page of
  // 4096; the big one fits neither. SMALL.MNU comes after it and shows that the run goes on.
  const Files before = {{"A.MNU", Menu("a", {entry})},
                        {"BIG.MNU", Menu("big", std::vector<MenuEntry>(40, entry))},
                        {"SMALL.MNU", Menu("small", {entry})}};
  Files expected = before;
  expected["A.MNU"] = Menu("a", {changed});
  expected["SMALL.MNU"] = Menu("small", {changed});

  // In a child process, which keeps the limit or the file system to itself
  // and says what was wrong, or "skip:" and why the fault cannot be had.
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(report[0]);
    // The lambda is called on the spot and returns what went wrong, with an empty string for
    // success. The checks collect text because a failed expectation in the child would not reach
    // the test result of the parent.
    auto problems = [&]() -> std::string {
      // The mount must come before the files are put, as it hides whatever dir held. It exists
      // only in the child's namespace and goes when the child ends, so the files of this case can
      // be compared only here.
      if (fault == WriteFault::FullDisk && !MountSmallFileSystem(dir))
        return "skip: no file system of the test's own can be mounted here";
      // Written before the fault is set up, since BIG.MNU itself is larger than the limit allows
      // and than the page left free.
      for (const auto& [name, bytes] : before) Put(name, bytes);
      if (fault == WriteFault::FullDisk) {
        if (!FillAllButOnePage(dir)) return "skip: the small file system cannot be filled";
      } else {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write beyond 2000 bytes fails with an error the run can report;
        // otherwise the signal would kill the process. Soft and hard limit are both lowered, which
        // an ordinary process cannot undo, hence the child.
        struct rlimit limit{2000, 2000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      GlobalRunSummary summary = Run(GlobalOperation::Replace, DataPattern("MAIN"), DataPattern("TOP"), "*", false);
      std::string wrong;
      if (summary.changed != std::vector<std::string>{"A.MNU", "SMALL.MNU"}) wrong += "not the changed files wanted; ";
      if (ReasonOf(summary, "BIG.MNU") != "cannot be written: Error Code : 101 (disk write error)")
        wrong += "BIG.MNU: '" + ReasonOf(summary, "BIG.MNU") + "'; ";
      Files after = Snapshot();
      after.erase("FILLER.DAT");
      for (const auto& [name, bytes] : after)
        if (expected.count(name) == 0 || expected.at(name) != bytes) wrong += name + " is not as it should be; ";
      // Every file found is known by now to be an expected one with the right bytes, so equal
      // counts mean that none is missing. A leftover temporary file has already been reported by
      // the loop above.
      if (after.size() != expected.size()) wrong += "files are missing; ";
      return wrong;
    }();
    // The report is written before _exit, which ends the child without running destructors or exit
    // handlers. The copies of the fixture's members are thus not torn down a second time beside
    // those of the parent.
    ssize_t ignored = ::write(report[1], problems.data(), problems.size());
    (void)ignored;
    ::_exit(problems.empty() ? 0 : 1);
  }
  ::close(report[1]);
  std::string said;
  char buf[512];
  // The parent has closed its own writing end, so read returns 0 once the child is gone; with that
  // end open it would wait for ever. Reading comes before waitpid, so a long report cannot fill
  // the pipe and block the child.
  for (ssize_t n; (n = ::read(report[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<size_t>(n));
  ::close(report[0]);
  // If waitpid fails, the -1 stays, and that does not count as a normal exit, so the test fails
  // instead of passing unseen.
  int status = -1;
  ::waitpid(pid, &status, 0);
  // Tested ahead of the exit status, because a child that asks for a skip has a non-empty report
  // and therefore also exits with 1.
  if (said.rfind("skip:", 0) == 0) GTEST_SKIP() << said;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
  if (fault == WriteFault::FileSizeLimit) {
    EXPECT_EQ(Snapshot(), expected);  // on the same disk as the test
  }
}

INSTANTIATE_TEST_SUITE_P(GlobalRunTest, FailedWrite,
                         ::testing::Values(WriteFault::FileSizeLimit, WriteFault::FullDisk),
                         [](const ::testing::TestParamInfo<WriteFault>& info) {
                           return info.param == WriteFault::FullDisk ? "FullDisk" : "FileSizeLimit";
                         });

TEST_F(GlobalRunTest, AnUnreadableFileIsReportedAndLeftAlone) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  Put("SECRET.MNU", Menu("s", {Command(1, "Main", "MAIN", 'M')}));
  fs::permissions(dir / "SECRET.MNU", fs::perms::none);
  GlobalRunSummary summary = Run(GlobalOperation::Replace, DataPattern("MAIN"), DataPattern("TOP"), "*", true);
  EXPECT_EQ(ReasonOf(summary, "SECRET.MNU"), "cannot be read: Error Code : 5 (access denied)");
  EXPECT_TRUE(summary.changed.empty());
}

// The script holds a single "y" for three matching entries. The check of the screen stands before
// that key, so it sees the question while it is open, and Done confirms that the script was used
// up. The entry between the matches stays as it was.
TEST_F(GlobalRunTest, InManualModeOneAcceptanceChangesEveryMatchOfTheFile) {
  const MenuEntry entry = Command(1, "Main", "MAIN", 'M');
  Put("TOP.MNU", Menu("top", {entry, Command(2, "x", "X"), entry, entry}));
  int confirmations = 0;
  console.Then([&] {
    ++confirmations;
    EXPECT_NE(kit.screen.RowText(4).find(" A match in TOP.MNU "), std::string::npos);
  }).Type("y");
  GlobalRunOptions options;
  options.manualMode = true;
  options.inputPoll = std::chrono::hours(1);
  GlobalRunSummary summary = RunGlobalOperation(kit, drives, GlobalOperation::Replace, DataPattern("MAIN"),
                                                DataPattern("TOP"), "*", dosDir, options, ColourGlobalColours);
  EXPECT_EQ(confirmations, 1);
  EXPECT_TRUE(console.Done());
  MenuEntry changed = entry;
  changed.data = "TOP";
  EXPECT_EQ(bbs.ReadBytes(dir / "TOP.MNU"), Menu("top", {changed, Command(2, "x", "X"), changed, changed}));
  EXPECT_EQ(summary.changed.size(), 1u);
}

// An unknown directory and a wildcard that finds nothing both leave no file looked at, but only
// the first is an error. The summary shows the wildcard as it was searched, with .MNU added to the
// "*" that was given.
TEST_F(GlobalRunTest, ADirectoryThatCannotBeSearchedIsSaidSo) {
  GlobalRunSummary summary = Run(GlobalOperation::Delete, DataPattern("A"), ClearedPattern(), "C:\\NODIR\\*", false);
  EXPECT_EQ(summary.searchError, 3);
  EXPECT_EQ(summary.lookedAt, 0);
  const std::vector<std::string> lines = SummaryLines(summary);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "The menus could not be searched: C:\\NODIR\\*.MNU:"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  Error Code : 3 (path not found)."), lines.end());
  summary = Run(GlobalOperation::Delete, DataPattern("A"), ClearedPattern(), "NOTHING*", false);
  EXPECT_EQ(summary.searchError, 0);  // nothing found is no error
}

// Only a dot in the last part counts: the one in the directory BBS.OLD does not keep "*" from
// getting its .MNU. The result is in upper case, and an empty entry becomes ".MNU" alone.
TEST(MenuWildcard, GetsTheMenuExtensionOnlyWhenItsNameHasNoDot) {
  const std::pair<const char*, const char*> cases[] = {
      {"bbs*", "BBS*.MNU"},       {"*.*", "*.*"},
      {"", ".MNU"},               {"top.mnu", "TOP.MNU"},
      {"C:\\BBS.OLD\\*", "C:\\BBS.OLD\\*.MNU"}, {"D:*", "D:*.MNU"},
  };
  for (auto [typed, walked] : cases) EXPECT_EQ(MenuWildcard(typed), walked) << typed;
}

// Cutting at the first dot and not the last turns A.B.C into A.BAK, so names that differ only
// after that dot share one backup name, as TOP.MNU and TOP.OLD do in the run above.
TEST(BackupNameOf, TheNameInFrontOfTheFirstDotAndBak) {
  EXPECT_EQ(BackupNameOf("TOP.MNU"), "TOP.BAK");
  EXPECT_EQ(BackupNameOf("A.B.C"), "A.BAK");
  EXPECT_EQ(BackupNameOf("NOEXT"), "NOEXT.BAK");
}

}  // namespace
}  // namespace kestrel
