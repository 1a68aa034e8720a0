#include "editor/GridEditor.h"

#include <functional>
#include <optional>

#include "dos/Drives.h"
#include "editor/CellEdit.h"
#include "editor/CommandKinds.h"
#include "editor/DataPaths.h"
#include "text/RelatedFiles.h"
#include "editor/GridClipboard.h"
#include "editor/GridDisplay.h"
#include "editor/GridEditorBindings.h"
#include "editor/GridMark.h"
#include "editor/GridMouse.h"
#include "editor/GridMenuCheck.h"
#include "editor/GridMoves.h"
#include "editor/GridPlace.h"
#include "editor/GridUndo.h"
#include "editor/InsertErase.h"
#include "editor/MenuLinks.h"
#include "help/HelpScreens.h"
#include "kit/CharCase.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr int HoldRepeatMs = 60;  // how fast a held button scrolls
constexpr uint8_t LastHotKey = 253;  // 254 and 255 are no hot keys

// The next key; while none waits, the mouse may give Enter or Esc.
kit::Key NextKey(Grid& grid, GridClicks& clicks) {
  kit::Kit& kit = grid.Kit();
  for (;;) {
    if (kit::KeyPressed(kit)) return kit::ReadKey(kit);
    if (kit.mouse.present) {
      RowRange marked = MarkedRows(grid.View(), grid.Menu().entryCount);
      std::optional<kit::Key> key = PollGridMouse(grid, clicks);
      RedrawMarkChanges(grid, marked);
      if (key) return *key;
      if (kit.mouse.ButtonDown(kit::MouseButton::Left)) {
        kit::WaitForInputFor(kit, HoldRepeatMs);
        continue;
      }
    }
    kit::WaitForInput(kit);
  }
}

// After a key: the marked rows drawn as the highlight moved; entries that
// came or went take the mark away, as it would mark other commands now.
void FollowMark(Grid& grid, RowRange marked, int countBefore) {
  if (grid.Menu().entryCount != countBefore) grid.View().markRow = 0;
  RedrawMarkChanges(grid, marked);
}

void SwitchLayout(Grid& grid) {
  SetGridLayout(grid.View(), !grid.View().flagsEditMode);
  grid.View().forceRedraw = true;
  DrawGridFrame(grid);
  DrawGridStatus(grid);
  RedrawVisibleRows(grid);
}

// A plain key: the first entry with that hot key; a menu link is followed,
// a Return goes back, anything else becomes the current entry.
void JumpToHotKey(GridEditor& editor, uint8_t key) {
  const MenuDocument& menu = editor.menu.Document();
  uint8_t wanted = kit::UpCase437(key);
  for (int index = 1; index <= menu.entryCount; ++index) {
    if (kit::UpCase437(menu.Entry(index).hotKey) != wanted) continue;
    const MenuEntry entry = menu.Entry(index);  // a load replaces the menu
    if (IsMenuLink(entry.type) && editor.stack.CanPush())
      FollowMenuLink(editor, entry);
    else if (entry.type == ReturnFromGosubType && editor.stack.depth > 0)
      GoBackMenu(editor);
    else {
      Grid grid = editor.AsGrid();
      JumpToEntry(grid, index);
    }
    return;
  }
}

// F4: the directories of a file-path command, from the home directory.
void MakeDataDirectory(GridEditor& editor, const MenuEntry& entry) {
  if (DataKindOfType(entry.type) != FilePathKind) return;
  // A home that cannot be entered is shown: the path would be made from
  // wherever the current directory was left.
  if (dos::DosError error = ChangeDirectory(editor.drives, editor.homeDirectory)) {
    ShowFileError(editor.kit, editor.homeDirectory, error);
    return;
  }
  std::string path = DataPathOf(entry.data, editor.fileAreas);
  if (!path.empty()) MakeDirectoryPath(editor.drives, path);
}

void ShowHelp(GridEditor& editor) {
  kit::Kit& kit = editor.kit;
  {
    kit::ModalScope screen(kit, kit::PlainWindow(kit::WholeScreen, 0x07), {.hidePointer = false});
    ShowHelpScreen(kit, editor.help, GridHelpScreen);
  }
  // The help screen hid the pointer.
  kit.mouse.Show();
}

void LoadChosenMenu(GridEditor& editor) {
  if (editor.calls.loadMenu && editor.calls.loadMenu("") == LoadOutcome::Loaded)
    editor.stack.Clear();
}

// Alt and a column's letter: that column's editor at once, where the
// layout has the column.
void EditColumn(GridEditor& editor, uint8_t column) {
  if (column > LastColumn(editor.view)) return;
  Grid grid = editor.AsGrid();
  DrawGridCell(grid, editor.view.currentRow, false);
  editor.view.currentColumn = column;
  EditCurrentCell(editor);
}

void InsertCommand(GridEditor& editor) {
  Grid grid = editor.AsGrid();
  // The blank entry and its first edit are one step.
  editor.menu.Change([&](MenuDocument&, TextScreen&) {
    if (InsertEntry(grid)) EditCurrentCell(editor);
    return false;
  });
}

void EditFileOfEntry(GridEditor& editor, const MenuEntry& entry, uint8_t functionKey) {
  if (editor.calls.editRelatedFile) editor.calls.editRelatedFile(entry, functionKey);
}

void RunShell(GridEditor& editor) {
  // A home that is gone leaves the shell where we are, in sight.
  dos::IgnoreError(ChangeDirectory(editor.drives, editor.homeDirectory));
  if (editor.calls.runShell) editor.calls.runShell();
}

// Alt-X: true when Kestrel is to end, its save question answered.
bool AskToQuit(GridEditor& editor) { return !editor.calls.askSaveMenu || editor.calls.askSaveMenu(29, 12); }

enum class GridStep { Stay, Leave, Quit };

// Runs a command of the key table.
GridStep RunCommand(GridEditor& editor, GridCommand command) {
  Grid grid = editor.AsGrid();
  const MenuEntry current = EntryOrBlank(editor.menu.Document(), editor.view.currentRow);
  switch (command) {
    case GridCommand::LineUp:
    case GridCommand::LineDown:
    case GridCommand::ColumnLeft:
    case GridCommand::ColumnRight:
    case GridCommand::FirstLine:
    case GridCommand::EmptyLine:
    case GridCommand::PageUp:
    case GridCommand::PageDown: MoveInGrid(grid, command); break;
    case GridCommand::EditCell: EditCurrentCell(editor); break;
    case GridCommand::EditType: EditColumn(editor, TypeColumn); break;
    case GridCommand::EditData: EditColumn(editor, DataColumn); break;
    case GridCommand::EditKey: EditColumn(editor, KeyColumn); break;
    case GridCommand::EditSecurity: EditColumn(editor, SecColumn); break;
    case GridCommand::EditFlags: EditColumn(editor, FlagsColumn); break;
    case GridCommand::InsertCommand: InsertCommand(editor); break;
    case GridCommand::EraseCommand: EraseEntry(grid); break;
    case GridCommand::SwitchLayout: SwitchLayout(grid); break;
    case GridCommand::Undo: UndoInGrid(editor); break;
    case GridCommand::Redo: RedoInGrid(editor); break;
    case GridCommand::Mark: ToggleMark(grid); break;
    case GridCommand::Copy: CopyToClipboard(editor); break;
    case GridCommand::Cut: CutToClipboard(editor); break;
    case GridCommand::Paste: PasteFromClipboard(editor); break;
    case GridCommand::FollowLink: FollowMenuLink(editor, current); break;
    case GridCommand::GoBack: GoBackMenu(editor); break;
    case GridCommand::GoThere: GoToMenu(editor, current); break;
    case GridCommand::LoadMenu: LoadChosenMenu(editor); break;
    case GridCommand::CheckMenus: CheckMenusFromGrid(editor); break;
    case GridCommand::MakeDataPath: MakeDataDirectory(editor, current); break;
    case GridCommand::EditAsciiFile: EditFileOfEntry(editor, current, kit::scan::F5); break;
    case GridCommand::EditAnsiFile: EditFileOfEntry(editor, current, kit::scan::F6); break;
    case GridCommand::MenuBar: return GridStep::Leave;
    case GridCommand::Shell: RunShell(editor); break;
    case GridCommand::Quit: return AskToQuit(editor) ? GridStep::Quit : GridStep::Stay;
    case GridCommand::Help: ShowHelp(editor); break;
  }
  return GridStep::Stay;
}

// A key: its command in the table; a character no row binds is a hot key.
GridStep RunKey(GridEditor& editor, kit::Key key) {
  if (const kit::KeyBinding<GridCommand>* bound = kit::FindBinding(GridEditorBindings, key))
    return RunCommand(editor, bound->command);
  if (!key.Extended() && key.ch <= LastHotKey) JumpToHotKey(editor, key.ch);
  return GridStep::Stay;
}

}  // namespace

GridEditorEnd RunGridEditor(GridEditor& editor) {
  Grid grid = editor.AsGrid();
  kit::Kit& kit = editor.kit;
  kit.screen.SetCursorShape(kit::CursorShape::Hidden);
  kit.screen.SetWindow(kit::WholeScreen);
  DrawGridStatus(grid);
  GridClicks clicks;
  kit::WaitForButtonsUp(kit);  // what was clicked to come here is done with

  GridEditorEnd end = GridEditorEnd::Left;
  for (;;) {
    const kit::Key key = NextKey(grid, clicks);
    const RowRange marked = MarkedRows(editor.view, editor.menu.Document().entryCount);
    const int count = editor.menu.Document().entryCount;
    const GridStep step = RunKey(editor, key);
    if (step == GridStep::Quit) end = GridEditorEnd::Quit;
    if (step != GridStep::Stay) break;
    FollowMark(grid, marked, count);
  }
  DropMark(grid);
  ClearGridHint(grid);
  return end;
}

}  // namespace kestrel
