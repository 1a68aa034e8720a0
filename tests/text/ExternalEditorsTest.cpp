/*
 * Checks how menu data becomes a file name, a shell command line and finally a running editor,
 * using a temporary BBS and a recorder program in the editor's place. The tests script the
 * console's keys first, then call the function under test, and last read what the recorder noted:
 * its working directory, then each argument in brackets. Menu data may hold anything, so many
 * cases check that it reaches the editor as one argument, is never taken as an option or a
 * command, and cannot lead out of its directory. Where nothing may run, the recorder must have
 * noted nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "kit/Cp437.h"
#include "support/ArgumentRecorder.h"
#include "support/DemoApp.h"
#include "support/KeyScript.h"
#include "support/ScreenChecks.h"
#include "text/ExternalEditors.h"
#include "text/ExternalProgram.h"
#include "text/RelatedFiles.h"
#include "text/ShellWords.h"

using namespace kestrel;
using testing_support::ArgumentRecorder;
using testing_support::DemoApp;
using testing_support::EnvSetting;
namespace fs = std::filesystem;

namespace {

// The DOS name of the directory that the tests reach on the host as bbs.text.
const char* const TextDirectory = "C:\\RA\\TEXT";

// Entry 1 has another type and must be skipped. Entries 2 and 3 both have type 40, so a search
// that took the last match would return "SECOND" instead of the data given.
MenuDocument MenuWithRelatedText(const std::string& data) {
  MenuDocument menu;
  menu.entryCount = 3;
  menu.Entry(1).type = 1;
  menu.Entry(1).data = "MAIN";
  menu.Entry(2).type = 40;
  menu.Entry(2).data = data;
  menu.Entry(3).type = 40;
  menu.Entry(3).data = "SECOND";
  return menu;
}

ProgramSettings Editors(const std::string& ascii, const std::string& ansi) {
  ProgramSettings settings;
  settings.asciiEditor = ascii;
  settings.ansiEditor = ansi;
  return settings;
}

// The command line's field as shown: 57 columns from column 12 of row 12.
std::string Field(DemoApp& t) { return kit::Cp437ToUtf8(t.kit.screen.Text(12, 12, 57)); }

// The form in which the recorder notes an argument; the brackets show where each one begins and
// ends, even when it holds spaces.
std::string Bracketed(const std::string& text) { return "[" + text + "]"; }

}  // namespace

// Names are looked up without regard to case, and an existing file gives its host spelling. Words
// with characters special to the shell are put in single quotes; a quote inside closes them, adds
// an escaped quote and opens them again, so IT'S.ASC becomes 'IT'\''S.ASC'. A leading dash gets
// "./" in front, since quotes alone would not stop a program from reading it as an option.
TEST(ShellWords, FileNamesBecomeOneWordTheShellCannotReadInto) {
  DemoApp t;
  t.bbs.WriteBytes(t.bbs.text / "we;ird.asc", "x");
  t.bbs.WriteBytes(t.bbs.text / "welcome.asc", "x");
  t.bbs.WriteBytes(t.bbs.text / "-dash.asc", "x");
  // Bare names are looked up in the current directory, so without this step welcome.asc would not
  // be found and WELCOME.ASC would keep its capitals.
  ASSERT_EQ(t.drives.ChangeDirectory(TextDirectory), dos::Ok);
  const std::string text = t.bbs.text.string();
  struct Case {
    std::string name, word;
  } cases[] = {
      {"WELCOME.ASC", "welcome.asc"},  // an existing file under its real name
      {"NEW.ASC", "NEW.ASC"},          // a new one as given
      {"A-B_C.ANS", "A-B_C.ANS"},
      {"A;$(id).ASC", "'A;$(id).ASC'"},
      {"IT'S.ASC", "'IT'\\''S.ASC'"},
      {"TWO WORDS.ASC", "'TWO WORDS.ASC'"},
      {"WE;IRD.ASC", "'we;ird.asc'"},  // an existing file under its real name
      {"C:\\RA\\TEXT\\TOP.ASC", "'" + text + "/TOP.ASC'"},  // a DOS path as its host path
      {"..\\TEXT\\we;ird.ASC", "'" + text + "/we;ird.asc'"},
      // never an option to the program that gets it
      {"-RF.ANS", "./-RF.ANS"},
      {"-rf ~.ANS", "'./-rf ~.ANS'"},
      {"-DASH.ASC", "./-dash.asc"},  // an existing file under its real name
  };
  for (const Case& c : cases) EXPECT_EQ(FileNameWord(t.drives, c.name), c.word) << c.name;
}

TEST(RelatedText, IsTheDataOfTheFirstHotKeysDisplayEntry) {
  EXPECT_EQ(RelatedText(MenuWithRelatedText("WELCOME")), "WELCOME");
  MenuDocument none = MenuWithRelatedText("WELCOME");
  // With both type-40 entries turned into type 5 nothing matches, and the result is an empty
  // string rather than the data of some other entry.
  none.Entry(2).type = 5;
  none.Entry(3).type = 5;
  EXPECT_EQ(RelatedText(none), "");
  none.entryCount = 0;
  EXPECT_EQ(RelatedText(none), "");
}

// Codes 28, 29 and 39: the line offered, and what the editor receives.
TEST(RunEditor, TheConfirmedLineRunsInTheTextDirectory) {
  DemoApp t;
  ArgumentRecorder recorder(t.bbs.root);
  t.bbs.WriteBytes(t.bbs.text / "welcome.asc", "hello");
  // On the host an option's case matters: the lines keep theirs.
  const ProgramSettings settings = Editors("RECORD-ARGS -n", "RECORD-ARGS -A");
  // Resolves symbolic links in the temporary path, so that it compares equal to the working
  // directory the recorder reports.
  const std::string textHost = fs::canonical(t.bbs.text).string();
  // Code 29 adds .ASC and finds the existing welcome.asc; code 28 adds .ANS, finds no such file
  // and keeps the capitals. Code 39 passes no file at all. The quotes seen in the offered line are
  // gone from the received argument, because the shell has removed them.
  struct Case {
    std::string data;  // of the first type-40 entry; "-" for a menu without one
    int code;
    std::string offered;
    std::vector<std::string> received;
  } cases[] = {
      {"WELCOME", 29, "RECORD-ARGS -n welcome.asc", {"[-n]", Bracketed("welcome.asc")}},
      {"WELCOME", 28, "RECORD-ARGS -A WELCOME.ANS", {"[-A]", "[WELCOME.ANS]"}},
      {"-", 28, "RECORD-ARGS -A .ANS", {"[-A]", "[.ANS]"}},
      {"WELCOME", 39, "RECORD-ARGS -n", {"[-n]"}},
      {"-RF", 28, "RECORD-ARGS -A ./-RF.ANS", {"[-A]", "[./-RF.ANS]"}},  // never an option
      // Menu data is outside input: it arrives as one file name, whatever it holds.
      {"X;$(touch HACKED)`id`", 29, "RECORD-ARGS -n 'X;$(touch HACKED)`id`.ASC'",
       {"[-n]", "[X;$(touch HACKED)`id`.ASC]"}},
  };
  for (const Case& c : cases) {
    // The recorder serves all the cases, so what the one before left must go first.
    recorder.Forget();
    MenuDocument menu = MenuWithRelatedText(c.data);
    // Cuts the menu down to entry 1, which is not of type 40. The related text is then empty and
    // the file name is just the extension, ".ANS".
    if (c.data == "-") menu.entryCount = 1;
    std::string shown;
    t.console.Then([&] { shown = Field(t); }).Enter();
    if (c.code == 28) RunRelatedAnsiEditor(t.kit, t.drives, settings, TextDirectory, menu);
    if (c.code == 29) RunRelatedAsciiEditor(t.kit, t.drives, settings, TextDirectory, menu);
    if (c.code == 39) RunAsciiEditor(t.kit, t.drives, settings, TextDirectory);
    // Only the start is compared, because the field is always read as 57 columns, whatever the
    // length of the line.
    EXPECT_EQ(shown.substr(0, c.offered.size()), c.offered) << c.data;
    std::vector<std::string> expected{textHost};
    expected.insert(expected.end(), c.received.begin(), c.received.end());
    EXPECT_EQ(recorder.Lines(), expected) << c.data;
    // The editor runs in the text directory, so a touch carried out by the shell would have left
    // its file here.
    EXPECT_FALSE(fs::exists(t.bbs.text / "HACKED"));
    EXPECT_EQ(t.drives.CurrentDirectory(), "C:\\RA\\TEXT");  // stays current
    EXPECT_EQ(t.kit.screen.GetCursorShape(), kit::CursorShape::Hidden);
    EXPECT_TRUE(t.console.Done());
  }
}

// The editor may create its file: it never runs outside the text directory.
TEST(RunEditor, ATextDirectoryThatCannotBeEnteredRunsNothing) {
  DemoApp t;
  ArgumentRecorder recorder(t.bbs.root);
  // The last key dismisses the message; no command line is offered before it.
  t.console.Then([&] { EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, "C:\\RA\\NO\\SUCH: Error Code : 3 (path not found)")); }).Enter();
  RunRelatedAsciiEditor(t.kit, t.drives, Editors("RECORD-ARGS", "RECORD-ARGS"), "C:\\RA\\NO\\SUCH",
                        MenuWithRelatedText("WELCOME"));
  EXPECT_FALSE(recorder.Ran());
}

TEST(RunEditor, EscRunsNothingAndTheScreenComesBack) {
  DemoApp t;
  ArgumentRecorder recorder(t.bbs.root);
  // Row 12 is where the command line's field appears, so this text is overdrawn and has to be
  // restored.
  t.kit.screen.FastWrite(1, 12, "what was there", 0x1E);
  const kit::Screen before = t.kit.screen;
  t.console.Then([&] { EXPECT_EQ(Field(t).substr(0, 23), "RECORD-ARGS WELCOME.ASC"); }).Esc();
  RunRelatedAsciiEditor(t.kit, t.drives, Editors("RECORD-ARGS", ""), TextDirectory, MenuWithRelatedText("WELCOME"));
  EXPECT_FALSE(recorder.Ran());
  EXPECT_TRUE(t.kit.screen.Cells() == before.Cells());
  // The console is not suspended at all when the line is given up, since no program needs the
  // terminal.
  EXPECT_EQ(t.console.suspends, 0);
}

// The field shows 57 columns and scrolls; the whole line, an editor command
// of 66 characters and the file name, runs.
TEST(RunEditor, ALongLineRunsWhole) {
  DemoApp t;
  ArgumentRecorder recorder(t.bbs.root);
  // 12 characters and 54 make 66; a space and WELCOME.ANS bring the line to 78, which is 21 more
  // than the field shows. At first only 45 of the 54 letters are visible, and the End key scrolls
  // the file name into view.
  const std::string editor = "RECORD-ARGS " + std::string(54, 'O');
  ASSERT_EQ(editor.size(), 66u);
  std::string shownAtEnd;
  t.console.Then([&] { EXPECT_EQ(Field(t), "RECORD-ARGS " + std::string(45, 'O')); })
      .Ext(kit::scan::End)
      .Then([&] { shownAtEnd = Field(t); })
      .Enter();
  RunRelatedAnsiEditor(t.kit, t.drives, Editors("", editor), TextDirectory, MenuWithRelatedText("WELCOME"));
  EXPECT_NE(shownAtEnd.find("WELCOME.ANS"), std::string::npos) << shownAtEnd;
  // The directory, the long argument and the file name: nothing was cut off at the field's width.
  EXPECT_EQ(recorder.Lines().size(), 3u);
  EXPECT_EQ(recorder.Lines().back(), "[WELCOME.ANS]");
}

TEST(RunEditor, WithoutASetupEditorTheSysopsOwnOrAMessage) {
  DemoApp t;
  ArgumentRecorder recorder(t.bbs.root);
  {
    // Without these, an editor set in the environment of whoever runs the tests would be offered
    // and the message would not appear.
    EnvSetting visual("VISUAL", nullptr), editor("EDITOR", nullptr);
    t.console.Then([&] { EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, "No ASCII editor is set up")); }).Enter();
    RunRelatedAsciiEditor(t.kit, t.drives, Editors("", ""), TextDirectory, MenuWithRelatedText("WELCOME"));
    EXPECT_FALSE(recorder.Ran());
    EXPECT_EQ(t.console.suspends, 0);
  }
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    recorder.Forget();
    // The order matters: chosen names one of the two variables already cleared, so it has to be
    // set after them.
    EnvSetting visual("VISUAL", nullptr), editor("EDITOR", nullptr), chosen(variable, "record-args -x");
    std::string shown;
    t.console.Then([&] { shown = Field(t); }).Enter();
    RunRelatedAsciiEditor(t.kit, t.drives, Editors("", ""), TextDirectory, MenuWithRelatedText("WELCOME"));
    const std::string offered = "$" + std::string(variable) + " WELCOME.ASC";  // the shell expands it
    EXPECT_EQ(shown.substr(0, offered.size()), offered);
    // The directory, "[-x]" and the file name. The variable's value was split into a program and
    // its option, which works only because the offered line leaves $VISUAL or $EDITOR unquoted.
    ASSERT_EQ(recorder.Lines().size(), 3u) << variable;
    EXPECT_EQ(recorder.Lines()[1], "[-x]");
  }
}

// The first Enter confirms the line and the second dismisses the message. 127 is the status a
// shell gives for a command it cannot find.
TEST(RunEditor, AProgramThatCannotStartIsReported) {
  DemoApp t;
  t.console.Enter()
      .Then([&] { EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, "no-such-editor could not be started")); })
      .Enter();
  EXPECT_EQ(RunExternalProgram(t.kit, t.drives, "no-such-editor x.asc"), 127);
  EXPECT_TRUE(t.console.Done());
}

// An emptied line is no error: the status is 0 and the console is not suspended.
TEST(RunEditor, AnEmptiedLineRunsNothing) {
  DemoApp t;
  testing_support::ScriptKeys(t.console, "<^Y><CR>");  // the field cleared
  EXPECT_EQ(RunExternalProgram(t.kit, t.drives, "record-args x"), 0);
  EXPECT_EQ(t.console.suspends, 0);
}

// F5 and F6 of the grid: which file, in which directory.
TEST(EditRelatedFile, EachDataKindEditsItsFile) {
  // For types 30 to 33 the data leads to a directory, in which FILES.BBS is edited, and only F5
  // applies. For types 5, 39 and 40 the key sets the extension, replacing one already there:
  // TOP.OLD with F6 gives TOP.ANS. Type 12 runs in the home directory with .Q-A, again for F5
  // only. A name with a path inside reaches the editor as a full host path.
  struct Case {
    uint8_t type;
    std::string data;
    uint8_t key;
    std::string directory;  // below the BBS root; empty: nothing runs
    std::string argument;
  } cases[] = {
      {31, "1", kit::scan::F5, "RA/FILES/UPLOADS", "[FILES.BBS]"},  // an area number: its path from FILES.RA
      {33, "9", kit::scan::F5, "RA/FILES/QWK", "[FILES.BBS]"},
      {32, "C:\\RA\\FILES\\UTILS\\", kit::scan::F5, "RA/FILES/UTILS", "[FILES.BBS]"},
      {30, "OTHER\\DEEP", kit::scan::F5, "RA/OTHER/DEEP", "[FILES.BBS]"},  // from the home directory
      {31, "/F", kit::scan::F5, "", ""},                                   // the caller's choice: no directory
      {31, "77", kit::scan::F5, "", ""},                                   // no such area
      {31, "1", kit::scan::F6, "", ""},
      {5, "TOP", kit::scan::F5, "RA/TEXT", "[TOP.ASC]"},
      {40, "TOP.OLD", kit::scan::F6, "RA/TEXT", "[TOP.ANS]"},
      {39, "A;$(touch HACKED)", kit::scan::F6, "RA/TEXT", "[A;$(touch HACKED).ANS]"},
      {40, "-RF", kit::scan::F6, "RA/TEXT", "[./-RF.ANS]"},
      {5, "OLD\\TOP.X", kit::scan::F5, "RA/TEXT", "[{host}/RA/TEXT/OLD/TOP.ASC]"},  // a path inside is kept
      {12, "TEXT\\SURVEY", kit::scan::F5, "RA", "[{host}/RA/TEXT/SURVEY.Q-A]"},
      {12, "SURVEY", kit::scan::F5, "RA", "[SURVEY.Q-A]"},
      {12, "SURVEY", kit::scan::F6, "", ""},
      {0, "TOP", kit::scan::F5, "", ""},
      {60, "TOP", kit::scan::F5, "", ""},
  };
  // Data is matched against the area number, the second value, and not the position in the list.
  // Data "1" therefore means entries[3], the uploads path; taken as an index it would pick
  // "Other".
  FileAreaList areas;
  areas.entries[1] = {"Other", 253};
  areas.entries[2] = {"/F (variable)", 254};
  areas.entries[3] = {"C:\\RA\\FILES\\UPLOADS", 1};
  areas.entries[4] = {"C:\\RA\\FILES\\QWK", 9};
  areas.count = 4;
  for (const Case& c : cases) {
    // A fresh BBS and console for each case, so that neither the current directory nor leftover
    // keys carry over to the next.
    DemoApp t;
    ArgumentRecorder recorder(t.bbs.root);
    MenuEntry entry;
    entry.type = c.type;
    entry.data = c.data;
    // Confirms the offered command line; where nothing is to run no line is offered, so no key is
    // scripted.
    if (!c.directory.empty()) t.console.Enter();
    t.kit.screen.FastWrite(1, 1, "the grid", 0x1E);
    const kit::Screen before = t.kit.screen;
    EditRelatedFile(t.kit, t.drives, Editors("RECORD-ARGS", "RECORD-ARGS"), areas, "C:\\RA", TextDirectory, entry,
                    c.key);
    const std::string label = std::to_string(c.type) + " " + c.data;
    if (c.directory.empty()) {
      EXPECT_FALSE(recorder.Ran()) << label;
      continue;
    }
    std::string argument = c.argument;
    // The temporary root is known only at run time, so the table holds a six-character mark that
    // is replaced here by the real path.
    if (size_t at = argument.find("{host}"); at != std::string::npos)
      argument.replace(at, 6, fs::canonical(t.bbs.root).string());
    // Comparing the whole list also proves that exactly one argument arrived, even for data
    // holding spaces and shell characters.
    EXPECT_EQ(recorder.Lines(), (std::vector<std::string>{fs::canonical(t.bbs.root / c.directory).string(), argument}))
        << label;
    EXPECT_TRUE(t.kit.screen.Cells() == before.Cells()) << label;
    EXPECT_FALSE(fs::exists(t.bbs.text / "HACKED"));
  }
}

// Menu data that leads out of the text directory (or the home directory,
// for a questionnaire) runs no editor, which could create or change a file
// there; nor does data that names no file. A message says which.
TEST(EditRelatedFile, DataThatLeadsOutOfItsDirectoryIsRefusedByName) {
  // A path may go down and up again as long as it stays inside: SUB\..\..\X enters SUB, returns to
  // the text directory with the first "..", and leaves it with the second. A drive or a leading
  // backslash starts from the root and so lands outside as well. Type 12 is measured from the home
  // directory, where a single ".." is enough to leave. Data ending in a backslash or ".." has no
  // file part, and the message quotes it without an extension.
  struct Case {
    uint8_t type;
    std::string data;
    uint8_t key;
    std::string said;
  } cases[] = {
      {40, "..\\..\\ETC\\X", kit::scan::F6, "..\\..\\ETC\\X.ANS is outside the text directory"},
      {5, "C:\\ETC\\PASSWD", kit::scan::F5, "C:\\ETC\\PASSWD.ASC is outside the text directory"},
      {40, "\\X", kit::scan::F6, "\\X.ANS is outside the text directory"},
      {40, "SUB\\..\\..\\X", kit::scan::F6, "SUB\\..\\..\\X.ANS is outside the text directory"},
      {12, "..\\SURVEY", kit::scan::F5, "..\\SURVEY.Q-A is outside the home directory"},
      {40, "SUB\\", kit::scan::F6, "SUB\\ names no file"},
      {40, "..", kit::scan::F6, ".. names no file"},
  };
  for (const Case& c : cases) {
    DemoApp t;
    ArgumentRecorder recorder(t.bbs.root);
    MenuEntry entry;
    entry.type = c.type;
    entry.data = c.data;
    t.console.Then([&] { EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, c.said)) << c.data; }).Enter();
    // An empty area list will do, because none of these types looks up an area.
    EditRelatedFile(t.kit, t.drives, Editors("RECORD-ARGS", "RECORD-ARGS"), FileAreaList{}, "C:\\RA", TextDirectory,
                    entry, c.key);
    EXPECT_FALSE(recorder.Ran()) << c.data;
    EXPECT_TRUE(t.console.Done()) << c.data;
  }
  // The text editor's related ANSI file, from the same data.
  DemoApp t;
  ArgumentRecorder recorder(t.bbs.root);
  // Only the start of the message is compared here. The name is refused before any command line is
  // offered, so one Enter is enough.
  t.console.Then([&] { EXPECT_TRUE(testing_support::ScreenHas(t.kit.screen, "..\\..\\ETC\\X.ANS is outside")); })
      .Enter();
  RunRelatedAnsiEditor(t.kit, t.drives, Editors("RECORD-ARGS", "RECORD-ARGS"), TextDirectory,
                       MenuWithRelatedText("..\\..\\ETC\\X"));
  EXPECT_FALSE(recorder.Ran());
}

// The data itself is an ordinary name, so the missing directory alone is what keeps the editor
// from running.
TEST(EditRelatedFile, ATextDirectoryThatCannotBeEnteredRunsNothing) {
  DemoApp t;
  ArgumentRecorder recorder(t.bbs.root);
  MenuEntry entry;
  entry.type = 5;
  entry.data = "WELCOME";
  EditRelatedFile(t.kit, t.drives, Editors("RECORD-ARGS", "RECORD-ARGS"), FileAreaList{}, "C:\\RA",
                  "C:\\NO\\SUCH", entry, kit::scan::F5);
  EXPECT_FALSE(recorder.Ran());
}

TEST(EditRelatedFile, MakeDirectoryPathCreatesEveryLevel) {
  DemoApp t;
  // Sets the starting point for the relative path below, which must end up under the home
  // directory.
  ASSERT_EQ(t.drives.ChangeDirectory("C:\\RA"), dos::Ok);
  // None of the three levels exists yet, so each has to be made before the one below it. The
  // trailing backslash must not count as a further, nameless level.
  MakeDirectoryPath(t.drives, "C:\\RA\\NEW\\ONE\\TWO\\");
  EXPECT_TRUE(fs::is_directory(t.bbs.home / "NEW" / "ONE" / "TWO"));
  MakeDirectoryPath(t.drives, "REL\\PATH");
  EXPECT_TRUE(fs::is_directory(t.bbs.home / "REL" / "PATH"));
}
