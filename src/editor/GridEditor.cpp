#include "editor/GridEditor.h"

#include <functional>
#include <optional>

#include "dos/Drives.h"
#include "editor/CellEdit.h"
#include "editor/CommandKinds.h"
#include "editor/DataPaths.h"
#include "kit/MousePointer.h"
#include "text/RelatedFiles.h"
#include "editor/GridClipboard.h"
#include "editor/GridDisplay.h"
#include "editor/GridMark.h"
#include "editor/GridMouse.h"
#include "editor/GridMenuCheck.h"
#include "editor/GridMoves.h"
#include "editor/GridPlace.h"
#include "editor/GridUndo.h"
#include "editor/InsertErase.h"
#include "editor/MenuLinks.h"
#include "editor/MouseWait.h"
#include "help/HelpScreens.h"
#include "kit/CharCase.h"
#include "kit/Kit.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr int HoldRepeatMs = 60;  // how fast a held button scrolls
constexpr uint8_t LastHotKey = 253;  // 254 and 255 are no hot keys

// Alt and a column's letter opens that column's editor at once.
struct ColumnKey {
  uint8_t scan;
  uint8_t column;
};
constexpr ColumnKey ColumnKeys[] = {
    {kit::scan::AltT, TypeColumn}, {kit::scan::AltD, DataColumn}, {kit::scan::AltK, KeyColumn},
    {kit::scan::AltS, SecColumn},  {kit::scan::AltF, FlagsColumn},
};

std::optional<uint8_t> ColumnOfKey(uint8_t scan, const GridView& view) {
  for (const ColumnKey& key : ColumnKeys)
    if (key.scan == scan && key.column <= LastColumn(view)) return key.column;
  return std::nullopt;
}

// The next key; while none waits, the mouse may give Enter or Esc.
kit::Key NextKey(Grid& grid, GridClicks& clicks) {
  kit::Kit& kit = grid.Kit();
  for (;;) {
    if (kit.KeyPressed()) return kit.ReadKeyEvent();
    if (kit.mouse.present) {
      RowRange marked = MarkedRows(grid.View(), grid.Menu().entryCount);
      std::optional<kit::Key> key = PollGridMouse(grid, clicks);
      RedrawMarkChanges(grid, marked);
      if (key) return *key;
      if (kit.mouse.ButtonDown(kit::MouseButton::Left)) {
        kit.WaitForInputFor(HoldRepeatMs);
        continue;
      }
    }
    kit.WaitForInput();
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
    ShowErrorCode(editor.kit, error);
    return;
  }
  std::string path = DataPathOf(entry.data, editor.fileAreas);
  if (!path.empty()) MakeDirectoryPath(editor.drives, path);
}

void ShowHelp(GridEditor& editor) {
  kit::Kit& kit = editor.kit;
  kit.OpenWindow(kit::PlainWindow(kit::WholeScreen, 0x07));
  ShowHelpScreen(kit, editor.help, GridHelpScreen);
  kit.EraseTopWindow();
  ShowMouse(kit);
}

void LoadChosenMenu(GridEditor& editor) {
  if (editor.calls.loadMenu && editor.calls.loadMenu("") == LoadOutcome::Loaded)
    editor.stack.Clear();
}

// The keys of the extended table; true when Kestrel is to end.
bool RunExtendedKey(GridEditor& editor, uint8_t scan) {
  Grid grid = editor.AsGrid();
  if (MoveInGrid(grid, scan)) return false;
  const MenuEntry current = EntryOrBlank(editor.menu.Document(), editor.view.currentRow);
  switch (scan) {
    case kit::scan::Ins:
      // The blank entry and its first edit are one step.
      editor.menu.Change([&](MenuDocument&, TextScreen&) {
        if (InsertEntry(grid)) EditCurrentCell(editor);
        return false;
      });
      break;
    case kit::scan::Del: EraseEntry(grid); break;
    case kit::scan::F1: FollowMenuLink(editor, current); break;
    case kit::scan::F2: GoBackMenu(editor); break;
    case kit::scan::F3: GoToMenu(editor, current); break;
    case kit::scan::F4: MakeDataDirectory(editor, current); break;
    case kit::scan::F5:
    case kit::scan::F6:
      if (editor.calls.editRelatedFile) editor.calls.editRelatedFile(current, scan);
      break;
    case kit::scan::AltF10: ShowHelp(editor); break;
    case kit::scan::AltJ:
      // A home that is gone leaves the shell where we are, in sight.
      dos::IgnoreError(ChangeDirectory(editor.drives, editor.homeDirectory));
      if (editor.calls.runShell) editor.calls.runShell();
      break;
    case kit::scan::AltL: LoadChosenMenu(editor); break;
    case kit::scan::AltU: UndoInGrid(editor); break;
    case kit::scan::AltR: RedoInGrid(editor); break;
    case kit::scan::AltM: ToggleMark(grid); break;
    case kit::scan::AltC: CopyToClipboard(editor); break;
    case kit::scan::AltE: CutToClipboard(editor); break;
    case kit::scan::AltV: PasteFromClipboard(editor); break;
    case kit::scan::F7: CheckMenusFromGrid(editor); break;
    case kit::scan::AltX:
      return !editor.calls.askSaveMenu || editor.calls.askSaveMenu(29, 12);
    default: break;
  }
  return false;
}

}  // namespace

GridEditorEnd RunGridEditor(GridEditor& editor) {
  Grid grid = editor.AsGrid();
  kit::Kit& kit = editor.kit;
  kit.screen.SetCursorShape(kit::CursorShape::Hidden);
  kit.screen.SetWindow(kit::WholeScreen);
  DrawGridStatus(grid);
  GridClicks clicks;
  WaitForButtonsUp(kit);  // what was clicked to come here is done with

  GridEditorEnd end = GridEditorEnd::Left;
  for (;;) {
    kit::Key key = NextKey(grid, clicks);
    const RowRange marked = MarkedRows(editor.view, editor.menu.Document().entryCount);
    const int count = editor.menu.Document().entryCount;
    if (key.Extended()) {
      std::optional<uint8_t> column = ColumnOfKey(key.scan, editor.view);
      if (!column) {
        if (RunExtendedKey(editor, key.scan)) {
          end = GridEditorEnd::Quit;
          break;
        }
        FollowMark(grid, marked, count);
        continue;
      }
      DrawGridCell(grid, editor.view.currentRow, false);
      editor.view.currentColumn = *column;
      key = kit::Char(kit::ch::Enter);
    }
    if (key.ch == kit::ch::Esc) break;
    if (key.ch == kit::ch::Tab)
      SwitchLayout(grid);
    else if (key.ch == kit::ch::Enter)
      EditCurrentCell(editor);
    else if (key.ch <= LastHotKey)
      JumpToHotKey(editor, key.ch);
    FollowMark(grid, marked, count);
  }
  DropMark(grid);
  ClearGridHint(grid);
  return end;
}

}  // namespace kestrel
