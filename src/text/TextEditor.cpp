#include "text/TextEditor.h"

#include <algorithm>

#include "config/BbsConfig.h"
#include "kit/FieldEditor.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"
#include "menu/MenuRecord.h"
#include "text/ColourChooser.h"
#include "menu/OpenMenu.h"
#include "text/TextEditorKeys.h"
#include "text/TextEditorView.h"
#include "menu/TextScreen.h"

namespace kestrel {

namespace {

constexpr uint8_t EditorAttr = 0x0F;
constexpr uint8_t LevelAttr = 0x70;  // black on light grey
// The cells of columns 1 to 75 of the lines shown.
constexpr kit::Rect PointerArea{EditorTextColumn, EditorFirstRow, EditorTextColumn + TextLineLength - 1,
                                kit::ScreenRows};

// The pointer where the editor saw it last: only a move from there moves
// the cursor.
struct PointerWatch {
  int col = 0, row = 0;
  void Seen(const kit::Mouse& mouse) {
    col = mouse.Column();
    row = mouse.Row();
  }
  bool Moved(const kit::Mouse& mouse) const { return mouse.Column() != col || mouse.Row() != row; }
};

struct EditorInput {
  bool pointerMoved = false;
  kit::Key key;
};

// The next key; the left button gives Enter, the right one Esc.
EditorInput NextInput(kit::Kit& kit, PointerWatch& pointer) {
  kit::Mouse& mouse = kit.mouse;
  for (;;) {
    bool keyWaiting = kit::KeyPressed(kit);
    // A move that came with a key or a click comes first, so that the
    // click acts where it was made.
    if (mouse.present && pointer.Moved(mouse)) {
      pointer.Seen(mouse);
      if (PointerArea.Contains(pointer.col, pointer.row)) return EditorInput{true, {}};
    }
    if (keyWaiting) return EditorInput{false, kit::ReadKey(kit)};
    if (mouse.present) {
      if (mouse.TakePresses(kit::MouseButton::Right) > 0) return EditorInput{false, kit::Char(kit::ch::Esc)};
      if (mouse.TakePresses(kit::MouseButton::Left) > 0) return EditorInput{false, kit::Char(kit::ch::Enter)};
    }
    kit::WaitForInput(kit);
  }
}

void Preview(kit::Kit& kit, uint16_t& simulationLevel, const TextEditorServices& services) {
  long level = simulationLevel;
  bool accepted = false;
  {
    kit::ModalScope question(kit,
                             kit::FramedWindow(kit::Rect{33, 11, 48, 13}, LevelAttr, LevelAttr, LevelAttr, " Sec. Level "),
                             {.hidePointer = false});
    accepted = kit::EditNumber(kit, 12, 35, "", 5, 0, 64000, level, kit::FieldColours{LevelAttr, LevelAttr, LevelAttr},
                               kit::FieldOptions{.firstKeyReplaces = true, .cursorAtStart = true});
  }
  if (!accepted) return;
  simulationLevel = static_cast<uint16_t>(level);
  kit::ModalScope screen(kit, kit::PlainWindow(kit::WholeScreen, EditorAttr), {.hidePointer = false});
  kit.screen.SetCursorShape(kit::CursorShape::Normal);
  if (services.preview) services.preview(simulationLevel);
}

void Help(kit::Kit& kit, const TextEditorServices& services) {
  kit::ModalScope screen(kit, kit::PlainWindow(kit::WholeScreen, 0x07), {.hidePointer = false});
  if (services.showHelp) services.showHelp();
}

void ChooseLineColour(kit::Kit& kit, TextLine& line) {
  ColourPair pair{line.foreground, line.background};
  if (!ChooseColour(kit, ColourMode::Line, pair)) return;
  line.foreground = pair.foreground;
  line.background = pair.background;
}

// The header takes the highlight colours at once, so that they are part of
// the history and the preview shows them.
void ChooseHighlight(kit::Kit& kit, TextEditor& editor, MenuHeader& header) {
  if (!ChooseColour(kit, ColourMode::Highlight, editor.highlight)) return;
  header.highlightForeground = editor.highlight.foreground;
  header.highlightBackground = editor.highlight.background;  // a 16-bit value, high byte 0
}

int FirstDifferentColumn(const std::string& a, const std::string& b) {
  size_t k = 0;
  while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
  return static_cast<int>(k) + 1;
}

// Alt+U and Alt+R: the step put back, the cursor where the text changed.
void ShowStep(TextEditor& editor, OpenMenu& menu, bool (OpenMenu::*step)()) {
  const MenuState before = menu.State();
  if (!(menu.*step)()) return;
  const MenuHeader& header = menu.Document().header;
  const TextScreen& screen = menu.Text();
  editor.highlight = ColourPair{header.highlightForeground, static_cast<uint8_t>(header.highlightBackground)};
  if (int line = FirstChangedLine(before, menu.State())) {
    editor.cursorLine = line;
    int column = FirstDifferentColumn(before.lines[line].text, screen.Line(line).text);
    if (before.lines[line].text != screen.Line(line).text) editor.cursorColumn = std::min(column, TextLineLength);
  }
  // Lines inserting and deleting move must reach the last text there is.
  editor.lastLine = std::max(editor.lastLine, std::min(LastUsedLine(screen), LastLineLimit));
  KeepCursorInView(editor);
}

}  // namespace

void EditTextScreen(kit::Kit& kit, OpenMenu& menu, const SecurityLevelTable& levels, uint16_t& simulationLevel,
                    const TextEditorServices& services) {
  TextEditor editor;
  editor.lastLine = std::min(LastUsedLine(menu.Text()), LastLineLimit);
  const MenuHeader& header = menu.Document().header;
  editor.highlight = ColourPair{header.highlightForeground, static_cast<uint8_t>(header.highlightBackground)};
  // Opening the editor counts as a change, whatever is typed.
  menu.Change([](MenuDocument&, TextScreen&) { return true; });

  // The click that chose the command is not Enter.
  kit::ModalScope screen(kit, kit::PlainWindow(kit::WholeScreen, EditorAttr),
                         {.dropEarlierClicks = true, .dropLastClick = true});
  PointerWatch pointer;
  pointer.Seen(kit.mouse);
  menu.EndTypedRun();

  for (;;) {
    DrawTextEditor(kit.screen, editor, menu.Text(), menu.Document(), levels);
    EditorInput input = NextInput(kit, pointer);
    if (input.pointerMoved) {
      editor.cursorColumn = pointer.col - EditorTextColumn + 1;
      editor.cursorLine = editor.topLine + pointer.row - EditorFirstRow;
      menu.EndTypedRun();
      continue;
    }
    const int run = TypesText(input.key) ? editor.cursorLine : 0;
    EditorRequest request = EditorRequest::None;
    bool windowShown = false;
    menu.Change(
        [&](MenuDocument& document, TextScreen& screen) {
          request = ApplyEditorKey(editor, screen, input.key);
          windowShown = true;
          switch (request) {
            case EditorRequest::ChooseLineColour: ChooseLineColour(kit, screen.Line(editor.cursorLine)); break;
            case EditorRequest::ChooseHighlight: ChooseHighlight(kit, editor, document.header); break;
            case EditorRequest::Preview: Preview(kit, simulationLevel, services); break;
            case EditorRequest::Help: Help(kit, services); break;
            default: windowShown = false; break;
          }
          return false;
        },
        run);
    if (request == EditorRequest::Leave) break;
    if (request == EditorRequest::Undo) ShowStep(editor, menu, &OpenMenu::Undo);
    if (request == EditorRequest::Redo) ShowStep(editor, menu, &OpenMenu::Redo);
    // Where a window left the pointer (the chooser puts it on its sample)
    // is not a move of the editor's cursor.
    if (windowShown) pointer.Seen(kit.mouse);
  }

  screen.Close();
  menu.Change([&](MenuDocument& document, TextScreen&) {
    document.header.highlightForeground = editor.highlight.foreground;
    document.header.highlightBackground = editor.highlight.background;  // a 16-bit value, high byte 0
    return false;
  });
  // The texts into the entries, as a save does; what the menu would write
  // stays the same.
  menu.FoldText();
}

}  // namespace kestrel
