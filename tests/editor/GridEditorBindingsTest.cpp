// The grid editor's key table: each row's key reaches its command in the
// running editor and does something there, and the help page lists
// exactly the keys the table binds.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/FileCommands.h"
#include "app/Lifecycle.h"
#include "editor/GridEditor.h"
#include "editor/GridEditorBindings.h"
#include "help/HelpScreens.h"
#include "kit/Cp437.h"
#include "kit/KeyNames.h"
#include "support/BbsApp.h"
#include "support/HelpPageChecks.h"
#include "support/KeyScript.h"
#include "support/MenuBytes.h"

using namespace kestrel;
using testing_support::Command;
namespace fs = std::filesystem;

namespace {

// What a key can change: the screen, the menu, the view, the menu stack,
// the clipboard, the calls made to the program and the files on disk.
struct Snapshot {
  kit::Screen::CellArray cells;
  MenuDocument document;
  std::vector<int> view;
  int stackDepth = 0;
  size_t clipped = 0;
  std::vector<std::string> calls;
  std::set<fs::path> files;
  bool operator==(const Snapshot& other) const {
    return cells == other.cells && document.slots == other.document.slots &&
           document.entryCount == other.document.entryCount && document.fileName == other.document.fileName &&
           view == other.view && stackDepth == other.stackDepth && clipped == other.clipped &&
           calls == other.calls && files == other.files;
  }
};

// The grid editor started over a temporary demo BBS on a menu of a Goto,
// a file path that is not there yet and a Gosub; the program's calls are
// recorded (a menu is really loaded, nothing else runs).
struct GridWalk : testing_support::BbsApp {
  std::vector<std::string> calls;

  GridWalk() {
    WriteBytes(menus / "WALK.MNU", testing_support::MenuFileBytes({}, {Command(1, "", "MESSAGES", 'G'),
                                                                       Command(31, "", "NEW\\SUB\\", 'N'),
                                                                       Command(2, "", "INFO", 'I')}));
    Create().parameters = {"WALK"};
    StartUp(*app);
  }

  GridEditorEnd RunEditor() {
    GridEditorCalls recorded;
    recorded.loadMenu = [this](const std::string& name) {
      calls.push_back("load " + name);
      return LoadMenu(*app, false, name) ? LoadOutcome::Loaded : LoadOutcome::NotLoaded;
    };
    recorded.askSaveMenu = [this](int, int) {
      calls.push_back("save question");
      return true;
    };
    recorded.runShell = [this] { calls.push_back("shell"); };
    recorded.editRelatedFile = [this](const MenuEntry& entry, uint8_t key) {
      calls.push_back("edit " + entry.data + " " + std::to_string(key));
    };
    recorded.checkMenus = [this](std::vector<Finding>&) {
      calls.push_back("check");
      return 0;
    };
    GridEditor editor{*kit,          app->openMenu,     app->grid, app->menuStack,          app->clipboard,
                      app->typePicker, app->boards,     app->fileAreas, drives, app->state.homeDirectory,
                      app->helpImages, recorded};
    return RunGridEditor(editor);
  }

  Snapshot Take() const {
    Snapshot s{kit->screen.Cells(), app->openMenu.Document(), {}, app->menuStack.depth, app->clipboard.entries.size(),
               calls, {}};
    const GridView& v = app->grid;
    s.view = {v.topRow, v.currentRow, v.currentColumn, v.flagsEditMode, v.markRow};
    for (const auto& item : fs::recursive_directory_iterator(root)) s.files.insert(item.path());
    return s;
  }
};

// What a row needs before its key can act, and the keys that close what
// it opens (the type picker is a list and its group: two Escs).
struct RowScript {
  GridCommand command;
  const char* before;
  const char* after;
};
const RowScript Scripts[] = {
    {GridCommand::LineUp, "<D>", ""},       {GridCommand::FirstLine, "<D>", ""},
    {GridCommand::PageUp, "<D>", ""},       {GridCommand::EditCell, "", "<ESC><ESC>"},
    {GridCommand::EditType, "", "<ESC><ESC>"},   {GridCommand::EditData, "", "<ESC>"},
    {GridCommand::EditKey, "", "<ESC>"},    {GridCommand::EditSecurity, "", "<ESC>"},
    {GridCommand::EditFlags, "", "<ESC>"},  {GridCommand::InsertCommand, "", "<ESC>"}, {GridCommand::EraseCommand, "", "y"},
    {GridCommand::Undo, "<DEL>y", ""},       {GridCommand::Redo, "<DEL>y<ALT-U>", ""},
    {GridCommand::Paste, "<ALT-C>", ""},    {GridCommand::GoBack, "<F1>", ""},
    {GridCommand::LoadMenu, "", "<ESC>"},   {GridCommand::CheckMenus, "", " "},
    {GridCommand::MakeDataPath, "<D>", ""}, {GridCommand::Help, "", " "},
};

TEST(GridEditorKeys, EveryRowOfTheKeyTableDispatchesInTheRunningEditor) {
  for (const kit::KeyBinding<GridCommand>& row : GridEditorBindings) {
    const std::string label = kit::Cp437ToUtf8(kit::KeyLabel(row.key));
    SCOPED_TRACE(label);
    EXPECT_EQ(kit::FindBinding(GridEditorBindings, row.key), &row);
    RowScript script{row.command, "", ""};
    for (const RowScript& s : Scripts)
      if (s.command == row.command) script = s;

    GridWalk t;
    t.Keys(script.before);
    Snapshot before;
    t.Check([&] { before = t.Take(); });
    t.console.Key(row.key);
    const bool ends = row.command == GridCommand::MenuBar || row.command == GridCommand::Quit;
    if (!ends) {
      t.Check([&] { EXPECT_FALSE(t.Take() == before) << label << " changed nothing"; });
      t.Keys(script.after);
      t.Check([] {});  // a message or the help page drops the keys typed ahead
      t.Keys("<ESC>");
    }
    GridEditorEnd end{};
    try {
      end = t.RunEditor();
    } catch (const testing_support::ScriptRanDry&) {
      ADD_FAILURE() << label << " left the editor waiting for more keys";
      continue;
    }
    // Esc leaves at once; Alt-X asks the save question first.
    EXPECT_EQ(end, row.command == GridCommand::Quit ? GridEditorEnd::Quit : GridEditorEnd::Left);
    if (ends) {
      EXPECT_EQ(t.calls, row.command == GridCommand::Quit ? std::vector<std::string>{"save question"}
                                                           : std::vector<std::string>{});
    }
  }
}

TEST(GridEditorKeys, TheHelpPageListsExactlyTheBoundKeys) {
  testing_support::ExpectHelpPageListsExactly(GridHelpScreen, GridEditorBindings);
}

}  // namespace
