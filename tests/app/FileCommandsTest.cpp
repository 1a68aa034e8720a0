#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "app/App.h"
#include "app/FileCommands.h"
#include "app/Lifecycle.h"
#include "dos/AsciiCase.h"
#include "support/BbsApp.h"
#include "support/MenuEdits.h"
#include "support/ScreenChecks.h"

using namespace kestrel;
namespace fs = std::filesystem;

namespace {

// Kestrel started on the demo BBS with TOP.MNU loaded, for commands run
// one at a time.
struct Started : testing_support::BbsApp {
  Started() {
    App& a = Create();
    StartUp(a);
    EXPECT_EQ(a.openMenu.Document().fileName, "TOP.MNU");
  }
  App& A() { return *app; }
  void Change() {
    testing_support::EditMenu(app->openMenu, [&](MenuDocument& edited, TextScreen&) { edited.header.prompt = "Changed : "; });
  }
  bool Shows(const std::string& text) const { return testing_support::ScreenHas(kit->screen, text); }
  std::vector<uint8_t> Menu(const std::string& name) const { return ReadBytes(menus / name); }
  std::string PromptOf(const std::string& name) const {
    std::vector<uint8_t> bytes = Menu(name);
    if (bytes.size() < RecordSize) return "";
    return DecodeHeader(std::span<const uint8_t, RecordSize>(bytes.data(), RecordSize)).prompt;
  }
};

}  // namespace

TEST(NewCommand, AsksOnlyForAnUnsavedMenuAndEachAnswerDoesWhatItSays) {
  struct Case {
    const char* keys;
    bool cleared;
    const char* topPrompt;  // TOP.MNU's prompt afterwards
  };
  const Case cases[] = {
      {"n", true, nullptr},         // not saved, cleared
      {"y", true, "Changed : "},    // saved, then cleared
      {"\x1b", false, nullptr},     // nothing happens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Started t;
    std::string before = t.PromptOf("TOP.MNU");
    ASSERT_NE(before, "Changed : ");
    t.Change();
    t.A().openMenu.SetPreviousFileName("TOP.MNU");
    t.console.Then([&] { EXPECT_TRUE(t.Shows("Save menu TOP.MNU (Y/N)")); }).Type(c.keys);
    NewCommand(t.A());
    EXPECT_EQ(t.PromptOf("TOP.MNU"), c.topPrompt ? c.topPrompt : before);
    EXPECT_EQ(t.A().openMenu.Document().entryCount == 0, c.cleared);
    EXPECT_EQ(t.A().openMenu.Document().fileName, c.cleared ? "NONAME.MNU" : "TOP.MNU");
  }
  Started saved;  // nothing unsaved: no question, cleared
  NewCommand(saved.A());
  EXPECT_EQ(saved.A().openMenu.Document().entryCount, 0);
  EXPECT_TRUE(saved.A().openMenu.Saved());
}

TEST(NewCommand, AnUnnamedMenuIsNamedAndEscAtTheNameKeepsIt) {
  Started t;
  t.A().openMenu.SetFileName("NONAME.MNU");
  t.A().openMenu.SetPreviousFileName("NONAME.MNU");
  t.Change();
  t.console.Type("y").Then([&] { EXPECT_TRUE(t.Shows(" Save Name ")); }).Esc();
  NewCommand(t.A());
  EXPECT_GT(t.A().openMenu.Document().entryCount, 0);  // nothing lost
  EXPECT_FALSE(t.A().openMenu.Saved());

  t.console.Type("y").Type("work\r");
  NewCommand(t.A());
  EXPECT_EQ(t.PromptOf("WORK.MNU"), "Changed : ");
  EXPECT_EQ(t.A().openMenu.Document().entryCount, 0);
  EXPECT_EQ(t.A().openMenu.Document().fileName, "NONAME.MNU");
}

TEST(SaveCommand, WritesOnlyWhatIsUnsavedAndNamesAnUnnamedMenu) {
  Started t;
  const fs::file_time_type loaded = fs::last_write_time(t.menus / "TOP.MNU");
  fs::last_write_time(t.menus / "TOP.MNU", fs::file_time_type{});
  SaveCommand(t.A());  // saved already: nothing written
  EXPECT_EQ(fs::last_write_time(t.menus / "TOP.MNU"), fs::file_time_type{});
  // The file as it was read again, or the next save would ask about it.
  fs::last_write_time(t.menus / "TOP.MNU", loaded);
  t.Change();
  SaveCommand(t.A());
  EXPECT_EQ(t.PromptOf("TOP.MNU"), "Changed : ");
  EXPECT_TRUE(t.A().openMenu.Saved());

  // Unnamed: a name with a wildcard is refused, an existing menu is
  // replaced only when the sysop says so.
  t.A().openMenu.SetFileName("NONAME.MNU");
  t.Change();
  t.console.Type("A*B\r").Then([&] { EXPECT_TRUE(t.Shows("A file name cannot hold * or ?")); });
  t.console.Enter().Then([&] { EXPECT_TRUE(t.Shows(" Save Name ")); });  // asked again
  t.console.Type("\x19" "files\r").Then([&] {
    EXPECT_TRUE(t.Shows("File Exist.Overwrite ? (Y/N)"));
  });
  t.console.Type("n").Type("\x19" "mine.old\r");
  std::vector<uint8_t> files = t.Menu("FILES.MNU");
  SaveCommand(t.A());
  EXPECT_EQ(t.Menu("FILES.MNU"), files);
  EXPECT_EQ(t.PromptOf("MINE.MNU"), "Changed : ");
  EXPECT_EQ(t.A().openMenu.Document().fileName, "MINE.MNU");
  EXPECT_FALSE(fs::exists(t.menus / "A*B.MNU"));
}

// The name offered for an unnamed menu is NONAME.MNU; a file of that name
// is not the menu's own and is replaced only when the sysop says so.
TEST(SaveCommand, AnUnnamedMenuAsksBeforeReplacingAFileCalledNoname) {
  Started t;
  const std::vector<uint8_t> earlier = t.Menu("INFO.MNU");
  t.WriteBytes(t.menus / "NONAME.MNU", earlier);
  t.A().openMenu.SetFileName("NONAME.MNU");
  t.Change();
  t.console.Enter().Then([&] { EXPECT_TRUE(t.Shows("File Exist.Overwrite ? (Y/N)")); }).Type("n").Esc();
  SaveCommand(t.A());
  EXPECT_EQ(t.Menu("NONAME.MNU"), earlier);
  EXPECT_FALSE(t.A().openMenu.Saved());
  t.console.Enter().Type("y");
  SaveCommand(t.A());
  EXPECT_EQ(t.PromptOf("NONAME.MNU"), "Changed : ");
  EXPECT_TRUE(t.A().openMenu.Saved());
}

TEST(WriteToCommand, AlwaysWritesAsksBeforeReplacingAndShowsTheNewName) {
  Started t;
  t.console.Type("\x19" "copy1\r");
  WriteToCommand(t.A());
  EXPECT_EQ(t.Menu("COPY1.MNU"), t.Menu("TOP.MNU"));
  EXPECT_EQ(t.A().openMenu.Document().fileName, "COPY1.MNU");
  int nameColumn = t.A().grid.flagsEditMode ? 46 : 32;
  EXPECT_EQ(t.Text(nameColumn - 1, 25, 11), " COPY1.MNU ");

  t.Change();
  std::vector<uint8_t> info = t.Menu("INFO.MNU");
  t.console.Type("\x19" "info\r").Type("n").Esc();
  WriteToCommand(t.A());
  EXPECT_EQ(t.Menu("INFO.MNU"), info);
  EXPECT_FALSE(t.A().openMenu.Saved());
  EXPECT_EQ(t.A().openMenu.Document().fileName, "COPY1.MNU");  // not written: the name it had
  // Nor after a write the system refuses.
  t.console.Type("\x19" "nodir\\x\r").Enter();
  WriteToCommand(t.A());
  EXPECT_EQ(t.A().openMenu.Document().fileName, "COPY1.MNU");
  EXPECT_EQ(t.Text(nameColumn - 1, 25, 11), " COPY1.MNU ");
  t.console.Type("\x19" "info\r").Type("y");
  WriteToCommand(t.A());
  EXPECT_EQ(t.PromptOf("INFO.MNU"), "Changed : ");
  EXPECT_EQ(t.Text(nameColumn - 1, 25, 11), " INFO.MNU ─");  // nothing left of the longer name
}

TEST(FileCommands, AFailedWriteIsShownAndTheMenuStaysUnsavedWithTheOldFileIntact) {
  struct Case {
    const char* why;
    std::function<void(Started&)> arrange;
    std::function<void(Started&)> undo;
    const char* shown;
  };
  const Case cases[] = {
      {"read-only file",
       [](Started& t) {
         fs::permissions(t.menus / "TOP.MNU", fs::perms::owner_write | fs::perms::group_write |
                         fs::perms::others_write, fs::perm_options::remove);
       },
       [](Started&) {}, "TOP.MNU: Error Code : 5 (access denied)"},
      {"vanished menu directory", [](Started& t) { fs::rename(t.menus, t.home / "GONE"); },
       [](Started& t) { fs::rename(t.home / "GONE", t.menus); }, "TOP.MNU: Error Code : 3 (path not found)"},
      {"full disk",
       [](Started&) {
         ::signal(SIGXFSZ, SIG_IGN);
         struct rlimit limit{200, RLIM_INFINITY};
         ::setrlimit(RLIMIT_FSIZE, &limit);
       },
       [](Started&) {
         struct rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
         ::setrlimit(RLIMIT_FSIZE, &limit);
       },
       "TOP.MNU: Error Code : 101 (disk write error)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Started t;
    std::vector<uint8_t> before = t.Menu("TOP.MNU");
    auto files = std::distance(fs::directory_iterator(t.menus), fs::directory_iterator());
    t.Change();
    c.arrange(t);
    t.console.Then([&] { EXPECT_TRUE(t.Shows(c.shown)); }).Enter();
    SaveCommand(t.A());
    c.undo(t);
    EXPECT_FALSE(t.A().openMenu.Saved());
    EXPECT_EQ(t.A().openMenu.Document().header.prompt, "Changed : ");
    EXPECT_EQ(t.Menu("TOP.MNU"), before);
    // Nothing else was left in the directory, no temporary file either.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.menus), fs::directory_iterator()), files);
  }
}

// With its directory gone the command says so and ends: a listing of
// another directory would let a menu be created, copied or renamed there.
TEST(FileCommands, ADirectoryThatCannotBeEnteredEndsTheCommandWithItsError) {
  struct Case {
    const char* command;
    std::function<void(App&)> run;
    bool menus;  // the menu directory is gone, else the text directory
  };
  const Case cases[] = {
      {"Load", LoadCommand, true},
      {"Copy menu file", CopyMenuFileCommand, true},
      {"Rename menu file", RenameMenuFileCommand, true},
      {"Copy text file", CopyTextFileCommand, false},
      {"Rename text file", RenameTextFileCommand, false},
  };
  auto files = [](const fs::path& root) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    testing_support::BbsApp t;
    App& app = t.Create();
    fs::rename(c.menus ? t.menus : t.text, t.home / "GONE");
    StartUp(app);
    const auto before = files(t.root);
    const std::string gone = c.menus ? "C:\\RA\\MENUS" : "C:\\RA\\TEXT";
    t.console.Then([&] { EXPECT_TRUE(t.Shows(gone + ": Error Code : 3 (path not found)")) << gone; }).Enter();
    c.run(app);
    EXPECT_EQ(files(t.root), before);
  }
}

TEST(LoadMenu, AZeroLengthMenuLoadsEmptyAndAMissingOneLoadsNothing) {
  Started t;
  t.WriteBytes(t.menus / "EMPTY.MNU", std::string());
  EXPECT_TRUE(LoadMenu(t.A(), false, "empty"));
  EXPECT_EQ(t.A().openMenu.Document().fileName, "EMPTY.MNU");
  EXPECT_EQ(t.A().openMenu.Document().entryCount, 0);
  EXPECT_FALSE(LoadMenu(t.A(), false, "NOSUCH"));
  EXPECT_EQ(t.A().openMenu.Document().fileName, "EMPTY.MNU");
}

TEST(LoadMenu, AMenuSavedByItsOwnQuestionComesInAsSaved) {
  struct Case {
    const char* why;
    const char* fileName;  // of the changed menu
    const char* load;
    const char* keys;      // the save question and what follows it
  };
  const Case cases[] = {
      {"the menu loaded again", "TOP.MNU", "top", "y"},
      {"an unnamed menu saved over the one loaded", "NONAME.MNU", "info", "y\x19info\ry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Started t;
    t.A().openMenu.SetFileName(c.fileName);
    t.Change();
    t.console.Type(c.keys);
    ASSERT_TRUE(LoadMenu(t.A(), false, c.load));
    EXPECT_EQ(t.PromptOf(dos::AsciiUpper(c.load) + ".MNU"), "Changed : ");
    // What the grid shows is what is on disk, and saved says so.
    EXPECT_EQ(t.A().openMenu.Document().header.prompt, "Changed : ");
    EXPECT_TRUE(t.A().openMenu.Saved());
  }
}

TEST(CopyCommand, CopiesAMenuAndAsksBeforeReplacingAnother) {
  Started t;
  std::vector<uint8_t> top = t.Menu("TOP.MNU"), info = t.Menu("INFO.MNU");
  // TOP onto INFO: N asks the name again, Esc ends without a copy.
  t.console.Type("top\r").Type("info\r").Then([&] { EXPECT_TRUE(t.Shows("File Exist.Overwrite ? (Y/N)")); });
  t.console.Type("n").Then([&] { EXPECT_TRUE(t.Shows(" Copy File Name ")); }).Esc();
  CopyMenuFileCommand(t.A());
  EXPECT_EQ(t.Menu("INFO.MNU"), info);
  // Y replaces it; a new name needs no question.
  t.console.Type("top\r").Type("info\r").Type("y");
  CopyMenuFileCommand(t.A());
  EXPECT_EQ(t.Menu("INFO.MNU"), top);
  t.console.Type("top\r").Type("copy2.txt\r");
  CopyMenuFileCommand(t.A());
  EXPECT_EQ(t.Menu("COPY2.MNU"), top);
  EXPECT_EQ(t.A().openMenu.Document().fileName, "TOP.MNU");  // the menu in memory is untouched
}

// The name windows hide the pointer while they are open; it shows again
// once the command is over, whichever way it ended.
TEST(CopyCommand, ThePointerShowsAgainAfterTheCommand) {
  struct Case {
    // Three ways out: a finished copy, Esc at the second name, and a copy onto itself, which is
    // refused.
    const char* keys;
  } cases[] = {{"top\rnew\r"}, {"top\r\x1b"}, {"top\rtop\r"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    testing_support::BbsApp t;
    t.console.mouse = true;
    App& a = t.Create();
    StartUp(a);
    EXPECT_TRUE(a.kit.mouse.Shown());  // also after the title picture
    t.console.Type(c.keys);
    // The refusal needs two more keys: Enter closes the message and Esc leaves the name that is
    // asked again.
    if (std::string(c.keys) == "top\rtop\r") t.console.Enter().Then([] {}).Esc();  // the refusal, then Esc
    CopyMenuFileCommand(a);
    EXPECT_TRUE(a.kit.mouse.Shown());
  }
}

TEST(CopyCommand, NeverDestroysItsSourceAndRefusesAReadOnlyTarget) {
  Started t;
  std::vector<uint8_t> top = t.Menu("TOP.MNU");
  t.console.Type("top\r").Type("top\r").Then([&] {
    EXPECT_TRUE(t.Shows("A file cannot be copied onto itself"));
  });
  t.console.Enter().Then([] {}).Esc();
  CopyMenuFileCommand(t.A());
  EXPECT_EQ(t.Menu("TOP.MNU"), top);

  std::vector<uint8_t> files = t.Menu("FILES.MNU");
  fs::permissions(t.menus / "FILES.MNU", fs::perms::owner_write | fs::perms::group_write |
                  fs::perms::others_write, fs::perm_options::remove);
  t.console.Type("top\r").Type("files\r").Type("y").Then([&] {
    EXPECT_TRUE(t.Shows("FILES.MNU: Error Code : 5 (access denied)"));
  });
  t.console.Enter();
  CopyMenuFileCommand(t.A());
  EXPECT_EQ(t.Menu("FILES.MNU"), files);
}

TEST(CopyCommand, ATextFileIsCopiedByteForByte) {
  Started t;
  // The first line is longer than the 255 characters of a classic Pascal string, and 0x1A is the
  // DOS end mark for text files. A copy made line by line or in text mode could cut the line or
  // stop at the mark, so both would show up in the comparison.
  std::string text = std::string(300, 'L') + "\r\nshort\r\n\x1a" "after the end mark";
  t.WriteBytes(t.text / "LONG.ASC", text);
  t.console.Type("long.asc\r").Type("copy.asc\r");
  CopyTextFileCommand(t.A());
  std::vector<uint8_t> copy = t.ReadBytes(t.text / "COPY.ASC");
  EXPECT_EQ(std::string(copy.begin(), copy.end()), text);
}

TEST(RenameCommand, RenamesAndRefusesANameInUse) {
  Started t;
  std::vector<uint8_t> info = t.Menu("INFO.MNU"), sysop = t.Menu("SYSOP.MNU");
  t.console.Type("info\r").Then([&] { EXPECT_TRUE(t.Shows("INFO.MNU")); });
  t.console.Type("\x19" "sysop\r").Then([&] { EXPECT_TRUE(t.Shows("A file of that name exists already")); });
  t.console.Enter();
  RenameMenuFileCommand(t.A());
  EXPECT_EQ(t.Menu("INFO.MNU"), info);
  EXPECT_EQ(t.Menu("SYSOP.MNU"), sysop);

  // A name the system refuses says which rename and why.
  t.console.Type("info\r").Type("\x19" "nodir\\about\r").Then([&] {
    EXPECT_TRUE(t.Shows("INFO.MNU to NODIR\\ABOUT.MNU: Error Code : 3 (path not found)"));
  });
  t.console.Enter();
  RenameMenuFileCommand(t.A());
  EXPECT_EQ(t.Menu("INFO.MNU"), info);

  t.console.Type("info\r").Type("\x19" "about\r");
  RenameMenuFileCommand(t.A());
  EXPECT_FALSE(fs::exists(t.menus / "INFO.MNU"));
  EXPECT_EQ(t.Menu("ABOUT.MNU"), info);
}

TEST(LoadCommand, AMenuChosenInTheSelectorIsSavedBackToTheFileItCameFrom) {
  Started t;
  fs::copy_file(t.menus / "INFO.MNU", t.menus / "info.mnu.tmp");
  fs::rename(t.menus / "info.mnu.tmp", t.menus / "Info.mnu");  // a second spelling beside INFO.MNU
  std::vector<uint8_t> upper = t.Menu("INFO.MNU");
  // The listing shows both in their own spellings.
  t.console.Then([&] {
    EXPECT_EQ(t.Text(11, 11, 45), "FILES          INFO           Info           ");
  });
  t.console.Ext(kit::scan::Right).Ext(kit::scan::Right).Enter();
  LoadCommand(t.A());
  ASSERT_EQ(t.A().openMenu.Document().fileName, "Info.mnu");
  t.Change();
  SaveCommand(t.A());
  EXPECT_EQ(t.PromptOf("Info.mnu"), "Changed : ");
  EXPECT_EQ(t.Menu("INFO.MNU"), upper);
}
