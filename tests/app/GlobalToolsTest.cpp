// --replace, --add and --delete from the command line, on a menu
// directory made for the test: what --dry-run lists and leaves, what the
// run writes, and that it writes what the Global menu's run writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/CommandLineTools.h"
#include "app/GlobalCommands.h"
#include "app/MenuBar.h"
#include "menu/TypePicker.h"
#include "support/KeyScript.h"
#include "support/MenuBytes.h"
#include "support/ScriptedConsole.h"
#include "support/TempBbs.h"
#include "support/ToolRun.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using testing_support::Command;
using testing_support::TempBbs;

using Files = std::map<std::string, std::vector<uint8_t>>;

// Every file of a directory by name, hidden ones too.
Files FilesIn(const TempBbs& bbs) {
  Files files;
  for (const fs::directory_entry& entry : fs::directory_iterator(bbs.menus))
    files[entry.path().filename().string()] = bbs.ReadBytes(entry.path());
  return files;
}

std::vector<uint8_t> Menu(const std::vector<MenuEntry>& entries) {
  MenuHeader header;
  header.prompt = "Command : ";
  return testing_support::MenuFileBytes(header, entries);
}

// Menus for every case a run meets: one of 50 entries, a hidden one, a
// read-only one, one without a match, one without entries, a backup and a
// text file, the last two only for a wildcard that picks them.
void MakeMenus(const TempBbs& bbs) {
  fs::remove_all(bbs.menus);
  fs::create_directories(bbs.menus);
  bbs.WriteBytes(bbs.menus / "MAIN.MNU",
                 Menu({Command(1, "  ^M^ Messages", "MESSAGES", 'M'), Command(1, "  ^F^ Files", "FILES", 'F', 10),
                       Command(0, "Some text"), Command(2, "  ^G^ Gosub", "MAIN  extra", 'G'),
                       Command(1, "  ^T^ Top", "MAIN", 'T')}));
  std::vector<MenuEntry> fifty;
  for (int k = 1; k <= MaxEntries; ++k)
    fifty.push_back(k == 7 || k == 30 || k == 50 ? Command(1, "Back", "MAIN", 'T', 20)
                                                 : Command(0, "Line " + std::to_string(k), "", ' '));
  bbs.WriteBytes(bbs.menus / "FIFTY.MNU", Menu(fifty));
  bbs.WriteBytes(bbs.menus / ".HIDDEN.MNU", Menu({Command(1, "Hidden", "MAIN", 'T')}));
  bbs.WriteBytes(bbs.menus / "RO.MNU", Menu({Command(1, "Read-only", "MAIN", 'T')}));
  fs::permissions(bbs.menus / "RO.MNU", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  bbs.WriteBytes(bbs.menus / "NOMATCH.MNU", Menu({Command(0, "Nothing here"), Command(7, "Shell", "COMMAND", 'S')}));
  bbs.WriteBytes(bbs.menus / "EMPTY.MNU", Menu({}));
  bbs.WriteBytes(bbs.menus / "OLD.BAK", Menu({Command(1, "A backup", "MAIN", 'T')}));
  bbs.WriteBytes(bbs.menus / "NOTES.TXT", "Menus to do:\r\nthe files menu\r\n");
}

using testing_support::ToolRun;

// A file named PATTERN.TXT is the one in the BBS's home.
ToolRun RunLine(const TempBbs& bbs, std::vector<std::string> args) {
  for (std::string& arg : args)
    if (arg == "PATTERN.TXT") arg = (bbs.home / arg).string();
  return testing_support::RunToolLine(bbs, args);
}

// The Global menu's run of the same operation and patterns, with BackUp on.
void RunFromTheGlobalMenu(const TempBbs& bbs, CommandCode go, const std::function<void(GlobalState&)>& patterns,
                          const std::string& wildcard) {
  testing_support::ScriptedConsole console;
  kit::Kit kit(console);
  dos::Drives drives = bbs.MakeDrives();
  App app(kit, drives);
  app.state.homeDirectory = drives.CurrentDirectory();
  app.bbs.menuPath = "C:\\RA\\MENUS";
  BuildMenuBar(app);
  BuildTypePicker(app.typePicker);
  InitGlobalOperations(app);
  patterns(app.global);
  app.global.replaceWildcard = app.global.addWildcard = app.global.deleteWildcard = wildcard;
  app.settings.backupMode = true;
  testing_support::ScriptKeys(console, " <CHECK> ", [] {});  // start; the summary until a key
  RunGlobalCommand(app, go);
  EXPECT_TRUE(console.Done());
}

struct Case {
  const char* what;
  std::vector<std::string> args;  // after the operation's option
  CommandCode go;
  std::function<void(GlobalState&)> patterns;
  std::vector<std::string> changes;  // what --dry-run lists
  std::vector<std::string> changed;  // the files written
  int status;
};

std::vector<Case> Cases() {
  return {
      {"--replace",
       {"--replace", "--search", "type: 1", "--search", "menu name: MAIN", "--with", "menu name: HUB", "--with",
        "security: 5", "*.*"},
       CommandCode::ReplaceGo,
       [](GlobalState& g) {
         g.replaceSearch.type = 1;
         g.replaceSearch.data = "MAIN";
         g.replaceWith.data = "HUB";
         g.replaceWith.security = 5;
       },
       {"FIFTY.MNU:7: security: 20 -> 5", "FIFTY.MNU:7: menu name: MAIN -> HUB",
        "FIFTY.MNU:30: security: 20 -> 5", "FIFTY.MNU:30: menu name: MAIN -> HUB",
        "FIFTY.MNU:50: security: 20 -> 5", "FIFTY.MNU:50: menu name: MAIN -> HUB",
        "MAIN.MNU:5: security: 0 -> 5", "MAIN.MNU:5: menu name: MAIN -> HUB"},
       {"FIFTY.MNU", "MAIN.MNU"},
       ToolPartly},
      {"--add",
       {"--add", "--search", "menu name: MAIN", "--with", "type: 2", "--with", "key: B", "--with",
        "data: BACK {!}"},
       CommandCode::AddGo,
       [](GlobalState& g) {
         g.addLocate.data = "MAIN";
         g.addNew.type = 2;
         g.addNew.hotKey = 'B';
         g.addNew.data = "BACK {!}";
       },
       {"MAIN.MNU:6: type: (no entry) -> 2 Gosub New Menu", "MAIN.MNU:6: key: (no entry) -> B",
        "MAIN.MNU:6: security: (no entry) -> 0",
        "MAIN.MNU:6: flags: (no entry) -> A:-------- B:-------- C:-------- D:--------",
        "MAIN.MNU:6: menu name: (no entry) -> BACK MAIN  extra", "MAIN.MNU:6: display: (no entry) -> \"\"",
        "MAIN.MNU:6: colours: (no entry) -> black on black"},
       {"MAIN.MNU"},
       ToolPartly},
      {"--delete",
       {"--delete", "--pattern", "PATTERN.TXT"},
       CommandCode::DeleteGo,
       [](GlobalState& g) {
         g.deleteSearch.hotKey = 'T';
         g.deleteSearch.type = 1;
       },
       {"FIFTY.MNU:7: type: 1 Goto New Menu -> (no entry)", "FIFTY.MNU:7: key: T -> (no entry)",
        "FIFTY.MNU:7: security: 20 -> (no entry)",
        "FIFTY.MNU:7: flags: A:-------- B:-------- C:-------- D:-------- -> (no entry)",
        "FIFTY.MNU:7: menu name: MAIN -> (no entry)", "FIFTY.MNU:7: display: Back -> (no entry)",
        "FIFTY.MNU:7: colours: light grey on black -> (no entry)",
        "MAIN.MNU:5: type: 1 Goto New Menu -> (no entry)", "MAIN.MNU:5: key: T -> (no entry)",
        "MAIN.MNU:5: security: 0 -> (no entry)",
        "MAIN.MNU:5: flags: A:-------- B:-------- C:-------- D:-------- -> (no entry)",
        "MAIN.MNU:5: menu name: MAIN -> (no entry)", "MAIN.MNU:5: display: \"  ^T^ Top\" -> (no entry)",
        "MAIN.MNU:5: colours: light grey on black -> (no entry)"},
       {"FIFTY.MNU", "MAIN.MNU"},
       ToolPartly},
  };
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// For each operation: --dry-run lists exactly the changes and leaves every
// byte as it was; the run makes those changes and no others, reports the
// read-only menu, and leaves the same files, byte for byte, as the Global
// menu's run over a copy.
TEST(GlobalTools, DryRunListsWhatTheRunDoesAndTheRunIsTheGlobalMenus) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    TempBbs cli, menu;
    for (const TempBbs* bbs : {&cli, &menu}) {
      MakeMenus(*bbs);
      // A block as --dump writes it, with a comment and the search's
      // "entry" line; only the key and the type test anything.
      bbs->WriteBytes(bbs->home / "PATTERN.TXT", "# the Top entries\nentry 5\ntype: 1 Goto New Menu\nkey: T\n");
    }
    const Files before = FilesIn(cli);

    std::vector<std::string> dry = c.args;
    dry.push_back("--dry-run");
    dry.push_back("--backup");
    ToolRun preview = RunLine(cli, dry);
    EXPECT_EQ(Lines(preview.out), c.changes);
    EXPECT_EQ(preview.status, c.status) << preview.err;
    EXPECT_NE(preview.err.find("A dry run: nothing was written."), std::string::npos) << preview.err;
    EXPECT_NE(preview.err.find("RO.MNU        read-only:\n                Error Code : 5 (access denied)"),
              std::string::npos)
        << preview.err;
    EXPECT_TRUE(FilesIn(cli) == before) << "a dry run wrote";

    std::vector<std::string> real = c.args;
    real.push_back("--backup");
    ToolRun run = RunLine(cli, real);
    EXPECT_EQ(run.out, preview.out);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.err, preview.err.substr(preview.err.find('\n') + 1));  // the same summary
    const Files after = FilesIn(cli);
    for (const auto& [name, bytes] : before) {
      bool changed = std::find(c.changed.begin(), c.changed.end(), name) != c.changed.end();
      EXPECT_EQ(after.at(name) != bytes, changed) << name;
    }
    for (const std::string& name : c.changed) {
      std::string backup = name.substr(0, name.find('.')) + ".BAK";
      EXPECT_EQ(after.at(backup), before.at(name)) << backup;
    }
    EXPECT_EQ(after.size(), before.size() + c.changed.size());  // the backups and nothing else

    RunFromTheGlobalMenu(menu, c.go, c.patterns, c.args.back() == "*.*" ? "*.*" : "*.MNU");
    EXPECT_TRUE(FilesIn(menu) == after) << "the Global menu's run wrote other bytes";
  }
}

}  // namespace
}  // namespace kestrel
