// The command-line tools of the built program on real files: what they
// print and their exit statuses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/MenuBytes.h"
#include "support/TempBbs.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using testing_support::Command;

// What one command line left behind. The status stays -1 if the command could not be started,
// which no real exit status (0 to 255) equals, so the tests' status comparisons then fail.
struct Outcome {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A shell command line; KESTREL stands for the binary.
Outcome Shell(const std::string& command, const fs::path& scratch) {
  std::string line = command;
  // An occurrence inside double quotes is replaced too: the git test's "KESTREL --dump" becomes
  // "'path' --dump", so the single quotes are part of the value git stores. The search minds case,
  // which leaves names such as kestrel-menu alone.
  for (size_t at = line.find("KESTREL"); at != std::string::npos; at = line.find("KESTREL"))
    line.replace(at, 7, std::string("'") + KESTREL_BINARY + "'");
  const fs::path errors = scratch / "stderr.txt";
  // The parentheses make the redirections hold for a whole pipeline or && chain, not just its last
  // command. They are opened outside any cd in the line, and stderr.txt is truncated at each call,
  // so it holds the errors of this run alone. With /dev/null as input, no tool can wait for a key.
  FILE* pipe = popen(("(" + line + ") 2>'" + errors.string() + "' </dev/null").c_str(), "r");
  Outcome outcome;
  if (!pipe) return outcome;
  std::array<char, 4096> buffer;
  // Appended by count, not as a C string, so zero bytes and control sequences come through whole.
  // Reading goes on to the end of output before pclose, so the command never meets a closed pipe.
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) outcome.out.append(buffer.data(), n);
  // pclose waits for the shell to end, so the errors file is read only after that.
  int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.err = ReadText(errors);
  return outcome;
}

// GoogleTest builds a new fixture for each test, so each one has its own BBS directory and may
// rewrite menus without disturbing the others.
class ToolsE2ETest : public ::testing::Test {
 protected:
  Outcome Kestrel(const std::string& arguments) { return Shell("KESTREL " + arguments, bbs.root); }
  // Quoted for the shell, as At does for any file; a path with a single quote in it would break
  // the command line.
  std::string Home() const { return "--home '" + bbs.home.string() + "'"; }
  std::string At(const fs::path& file) const { return "'" + file.string() + "'"; }

  testing_support::TempBbs bbs;
};

// One fault of each kind the checker knows, in a menu that TOP leads to,
// and a menu that nothing leads to.
TEST_F(ToolsE2ETest, CheckReportsOneLineForEachFaultInOrder) {
  std::vector<uint8_t> top = bbs.ReadBytes(bbs.menus / "TOP.MNU");
  // This entry makes FAULTS.MNU reachable from the first menu; without it the report would gain a
  // line like ORPHAN.MNU's. Its highlight and hot key agree, so TOP.MNU itself adds no line.
  auto toFaults = EncodeEntry(Command(1, " ^X^  Faults", "FAULTS", 'X'));
  top.insert(top.end(), toFaults.begin(), toFaults.end());
  bbs.WriteBytes(bbs.menus / "TOP.MNU", top);
  // With the .ANS there, entry 2 is reported for its missing .ASC only.
  bbs.WriteBytes(bbs.text / "WELCOME.ANS", "welcome\r\n");

  MenuEntry welcome = Command(5, ";", "WELCOME", AutoHotKey);
  // Shares hot key R with entry 3. Its security of 20 is the level named in the report, the lowest
  // at which a caller sees both.
  MenuEntry readMore = Command(23, "^R^ead more", "5", 'R');
  readMore.security = 20;
  // The report numbers entries from 1 in this order, so moving one changes the expected lines. The
  // tenth, back to TOP, has no fault and must not appear.
  bbs.WriteBytes(bbs.menus / "FAULTS.MNU",
                 testing_support::MenuFileBytes(
                     MenuHeader{}, {Command(1, "^N^owhere", "NOSUCH", 'N'), welcome, Command(23, "^R^ead", "9", 'R'),
                                    Command(31, "^L^ist", "3", 'L'),
                                    Command(32, "^D^ownload", "C:\\RA\\FILES\\NONE", 'D'), readMore,
                                    Command(0, "^Z^ap", "", ' '), Command(9, "", "", 'G'),
                                    Command(77, "^U^nknown", "", 'U'), Command(1, "^Q^uit", "TOP", 'Q')}));
  // A way out to TOP is not a way in: the menu is still unreachable. The fault belongs to no
  // entry, so it is reported as number 0.
  bbs.WriteBytes(bbs.menus / "ORPHAN.MNU",
                 testing_support::MenuFileBytes(MenuHeader{}, {Command(1, "^Q^uit", "TOP", 'Q')}));

  Outcome check = Kestrel(Home() + " --check");
  EXPECT_EQ(check.out,
            "FAULTS.MNU:1: Goto New Menu: NOSUCH.MNU does not exist\n"
            "FAULTS.MNU:2: Display .ASC/.ANS File: WELCOME.ASC does not exist\n"
            "FAULTS.MNU:3: Read Messages: board 9 is not defined in MESSAGES.RA\n"
            "FAULTS.MNU:4: List FILES.BBS: file area 3 is not defined in FILES.RA\n"
            "FAULTS.MNU:5: Download a File: C:\\RA\\FILES\\NONE does not exist\n"
            "FAULTS.MNU:6: hot key R is also on entry 3; level 20 sees both\n"
            "FAULTS.MNU:7: ^Z^ is highlighted but no entry has the hot key Z\n"
            "FAULTS.MNU:8: hot key G but the text line is empty\n"
            "FAULTS.MNU:9: type 77 is not a type Kestrel knows\n"
            "ORPHAN.MNU:0: no menu leads here from the first menu TOP.MNU\n");
  EXPECT_EQ(check.err, "");
  EXPECT_EQ(check.status, 1);

  // A lower-case name without extension finds the menu. Only its own lines are printed, but
  // whether it can be reached is still judged from TOP.MNU.
  Outcome one = Kestrel(Home() + " --check orphan");
  EXPECT_EQ(one.out, "ORPHAN.MNU:0: no menu leads here from the first menu TOP.MNU\n");
  EXPECT_EQ(one.status, 1);
}

TEST_F(ToolsE2ETest, ExitStatuses) {
  const fs::path empty = bbs.root / "EMPTY";
  fs::create_directory(empty);
  struct Case {
    std::string arguments;
    int status;
    // out must be the start of standard output and err may stand anywhere in the errors; an empty
    // one demands that nothing was printed there.
    std::string out, err;  // parts of what is printed
  };
  // A wrong command line, a home without CONFIG and a menu name that matches nothing end with 2; a
  // file given to --dump that cannot be read ends with 1.
  for (const Case& c : std::vector<Case>{
           {Home() + " --check", 0, "", ""},
           {Home() + " --tree", 0, "TOP, level 0\n", ""},
           {Home() + " --check NOSUCH", 2, "", "no menu matches NOSUCH.MNU in C:\\RA\\MENUS"},
           {"--home " + At(empty) + " --check", 2, "", "CONFIG file could not be found"},
           {Home() + " --tree NOSUCH", 2, "", "NOSUCH.MNU in C:\\RA\\MENUS does not exist"},
           {"--check --dump " + At(bbs.menus / "TOP.MNU"), 2, "", "one of --check"},
           {"--check A B", 2, "", "--check takes one"},
           {"--dot --check", 2, "", "--dot goes with --tree"},
           {"--load " + At(bbs.menus / "TOP.MNU"), 2, "", "--load wants --output"},
           {"--dump", 2, "", "--dump wants one menu file"},
           {"--dump " + At(bbs.menus / "NOSUCH.MNU"), 1, "", "cannot be read: Error Code : 2 (file not found)"},
           {"--dump " + At(bbs.menus), 1, "", "cannot be read: Error Code : 5 (access denied)"},
       }) {
    SCOPED_TRACE(c.arguments);
    Outcome o = Kestrel(c.arguments);
    EXPECT_EQ(o.status, c.status);
    // An empty prefix would match any output, so it needs this stricter check of its own.
    if (c.out.empty())
      EXPECT_EQ(o.out, "");
    else
      EXPECT_EQ(o.out.substr(0, c.out.size()), c.out);
    if (c.err.empty())
      EXPECT_EQ(o.err, "");
    else
      EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
  }
}

// A global run through the binary on the demo BBS: the changes on
// standard output, the summary on standard error, and the exit status:
// 0 changed (or would), 1 nothing to change, 2 a wrong line or no BBS.
TEST_F(ToolsE2ETest, GlobalRunsAndTheirExitStatuses) {
  const fs::path empty = bbs.root / "EMPTY";
  fs::create_directory(empty);
  const std::string replace = " --replace --search 'type: 1' --search 'menu name: MESSAGES' --with 'menu name: MSGS'";
  const std::vector<uint8_t> top = bbs.ReadBytes(bbs.menus / "TOP.MNU");
  struct Case {
    std::string arguments;
    int status;
    std::string out, err;  // all that is printed, and a part of the errors
  };
  // The order counts. The dry runs need the menu untouched; the last row but one really changes
  // it, and the last repeats the same command to find nothing left, hence 1. 'F*' is quoted so
  // that Kestrel, not the shell, expands it.
  for (const Case& c : std::vector<Case>{
           {Home() + replace + " --dry-run", 0, "TOP.MNU:4: menu name: MESSAGES -> MSGS\n", "Menus changed   : 1"},
           {Home() + replace + " --dry-run 'F*'", 1, "", "Menus looked at : 1"},
           {Home() + replace + " --dry-run NOSUCH", 1, "", "No file matches C:\\RA\\MENUS\\NOSUCH.MNU."},
           {Home() + " --replace --search 'type: x' --with 'data: y'", 2, "",
            "--search 'type: x': type: \"x\" does not start with a type number from 0 to 255"},
           {Home() + " --replace --search 'type: 1'", 2, "", "--replace wants --with"},
           {Home() + " --add --search 'type: 1' --with 'type: 1'", 2, "", "--add wants the new entry's type and key"},
           {Home() + " --delete", 2, "", "or --every-entry if that is meant"},
           {Home() + " --delete --search 'type: 1' --with 'key: X'", 2, "", "--delete has no --with"},
           {Home() + " --replace --search 'display: x' --with 'data: y'", 2, "", "display: only the entry an add"},
           {"--home " + At(empty) + replace, 2, "", "CONFIG file could not be found"},
           {Home() + replace, 0, "TOP.MNU:4: menu name: MESSAGES -> MSGS\n", "Menus changed   : 1"},
           {Home() + replace, 1, "", "Menus changed   : 0"},
       }) {
    SCOPED_TRACE(c.arguments);
    Outcome o = Kestrel(c.arguments);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.out, c.out);
    EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
    if (c.arguments.find("--dry-run") != std::string::npos) {
      EXPECT_EQ(bbs.ReadBytes(bbs.menus / "TOP.MNU"), top);
    }
  }
  // The run without --dry-run did write, so the comparisons in the loop were against a change that
  // can happen.
  EXPECT_NE(bbs.ReadBytes(bbs.menus / "TOP.MNU"), top);
  EXPECT_FALSE(fs::exists(bbs.menus / "TOP.BAK"));  // backups only with --backup
}

// --render through the binary: the bytes on standard output whole, code
// page 437 and control sequences included; plain text with --ascii.
TEST_F(ToolsE2ETest, RenderWritesTheCallersScreenToStandardOutput) {
  Outcome ansi = Kestrel(Home() + " --render top --level 100");
  EXPECT_EQ(ansi.status, 0) << ansi.err;
  EXPECT_EQ(ansi.err, "");
  EXPECT_EQ(ansi.out.substr(0, 2), "\x1b[");
  // One byte for each box character; the same text in UTF-8 would not match.
  EXPECT_NE(ansi.out.find("\xC9\xCD\xCD"), std::string::npos);  // the box of TOP.ANS, in code page 437
  EXPECT_NE(ansi.out.find("Sysop menu"), std::string::npos);       // security 100
  Outcome low = Kestrel(Home() + " --render TOP.MNU --level 0 --ascii");
  EXPECT_EQ(low.status, 0) << low.err;
  EXPECT_EQ(low.out.find("Page the sysop"), std::string::npos);  // security 20
  EXPECT_NE(low.out.find("^Main^ menu, your choice :\n"), std::string::npos) << low.out;
  // No escape byte at all: the ^ marks stay in the text instead of becoming colours.
  EXPECT_EQ(low.out.find('\x1b'), std::string::npos);
  Outcome missing = Kestrel(Home() + " --render NOSUCH");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
}

// Through the binary: relative names from the current directory and
// absolute ones, the output written only from a whole, right text.
TEST_F(ToolsE2ETest, DumpAndLoadGiveEveryDemoMenuBackAndALoadErrorWritesNothing) {
  for (const char* name : {"TOP.MNU", "FILES.MNU", "INFO.MNU", "MESSAGES.MNU", "SYSOP.MNU"}) {
    SCOPED_TRACE(name);
    // The inner > sends the dump to a file in bbs.root, one level above the home, so dump.out is
    // empty here.
    Outcome dump = Shell("cd " + At(bbs.home) + " && KESTREL --dump MENUS/" + name + " > ../" + name + ".txt",
                         bbs.root);
    ASSERT_EQ(dump.status, 0) << dump.err;
    // Loaded under a new name, so the demo menu stays as the reference for the byte comparison.
    Outcome load = Kestrel("--load " + At(bbs.root / (std::string(name) + ".txt")) + " --output " +
                           At(bbs.root / name));
    ASSERT_EQ(load.status, 0) << load.err;
    EXPECT_EQ(bbs.ReadBytes(bbs.root / name), bbs.ReadBytes(bbs.menus / name));
  }

  std::string text = ReadText(bbs.root / "TOP.MNU.txt");
  // 13 is the length of "security: 100". The new value starts with a digit but is not a plain
  // number, so the loader must refuse it.
  text.replace(text.find("security: 100"), 13, "security: 1e3");
  bbs.WriteBytes(bbs.root / "BAD.txt", text);
  const std::vector<uint8_t> before = bbs.ReadBytes(bbs.menus / "TOP.MNU");
  Outcome bad = Kestrel("--load " + At(bbs.root / "BAD.txt") + " --output " + At(bbs.menus / "TOP.MNU"));
  EXPECT_EQ(bad.status, 1);
  int line = 1;
  for (size_t at = 0; at < text.find("security: 1e3"); ++at) line += text[at] == '\n';
  EXPECT_NE(bad.err.find("BAD.txt:" + std::to_string(line) + ": security: "), std::string::npos) << bad.err;
  EXPECT_EQ(bbs.ReadBytes(bbs.menus / "TOP.MNU"), before);
  // The same wrong text aimed at a name that does not exist yet: not even an empty file may be
  // left.
  Outcome fresh = Kestrel("--load " + At(bbs.root / "BAD.txt") + " --output " + At(bbs.root / "NEW.MNU"));
  EXPECT_EQ(fresh.status, 1);
  EXPECT_FALSE(fs::exists(bbs.root / "NEW.MNU"));
}

TEST_F(ToolsE2ETest, TheTreeAsAGraphIsAcceptedByGraphviz) {
  if (Shell("command -v dot", bbs.root).status != 0) GTEST_SKIP() << "Graphviz (dot) is not installed";
  // The status is that of dot, the last command of the pipe, while err collects the messages of
  // both programs.
  Outcome svg = Shell("KESTREL " + Home() + " --tree --dot | dot -Tsvg", bbs.root);
  EXPECT_EQ(svg.status, 0) << svg.err;
  EXPECT_EQ(svg.err, "");
  EXPECT_NE(svg.out.find("<svg"), std::string::npos);
  EXPECT_NE(svg.out.find("SYSOP"), std::string::npos);
}

// The README's way to keep menus in git: a textconv driver shows a change
// of a menu file as a change of its text.
TEST_F(ToolsE2ETest, GitDiffShowsMenusAsText) {
  if (Shell("command -v git", bbs.root).status != 0) GTEST_SKIP() << "git is not installed";
  // The name and address given with -c let the commit work where git has no user configured. The
  // prefix is used several times in one shell line, each time repeating the cd, so the path has to
  // be absolute.
  const std::string git = "cd " + At(bbs.menus) + " && git -c user.name=Sysop -c user.email=sysop@bbs ";
  ASSERT_EQ(Shell(git + "init -q . && echo '*.MNU diff=kestrel-menu' > .gitattributes && " + git +
                      "config diff.kestrel-menu.textconv \"KESTREL --dump\" && " + git + "add -A && " + git +
                      "commit -qm menus",
                  bbs.root)
                .status,
            0);
  std::string text = Kestrel("--dump " + At(bbs.menus / "TOP.MNU")).out;
  // The line break in the pattern makes it match the whole value P; the first such entry is
  // changed.
  text.replace(text.find("key: P\n"), 7, "key: Y\n");
  bbs.WriteBytes(bbs.root / "TOP.txt", text);
  // Writes over the committed menu, which gives git diff a binary change to show through the
  // textconv driver.
  ASSERT_EQ(Kestrel("--load " + At(bbs.root / "TOP.txt") + " --output " + At(bbs.menus / "TOP.MNU")).status, 0);

  Outcome diff = Shell(git + "diff", bbs.root);
  EXPECT_EQ(diff.status, 0) << diff.err;
  // The leading line break ties the minus sign to the start of a line, and the two lines must
  // follow each other directly.
  EXPECT_NE(diff.out.find("\n-key: P\n+key: Y\n"), std::string::npos) << diff.out;
}

}  // namespace
}  // namespace kestrel
