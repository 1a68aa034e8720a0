/*
 * Paints the editor's whole screen from its state, the lines and the menu's entries, and changes
 * none of them. EditTextScreen calls DrawTextEditor before it waits for each input, so a key's
 * effect shows without any drawing of its own. The rows count on topLine being at most 27, and the
 * cursor on its line being within the page, as KeepCursorInView leaves them.
 */
#include "text/TextEditorView.h"

#include <string>

#include "config/BbsConfig.h"
#include "kit/NumberText.h"
#include "kit/Screen.h"
#include "menu/MenuRecord.h"
#include "text/CharacterSets.h"

namespace kestrel {

namespace {

constexpr uint8_t EditorAttr = 0x0F;  // white on black
constexpr uint8_t Bar = 0xB3;         // │

// Only the low three bits of the background count, so 9 is drawn as 1.
uint8_t ColourAttr(uint8_t foreground, uint8_t background) { return kit::MakeAttr(foreground, background & 0x07); }

void DrawStatus(kit::Screen& out, const TextEditor& editor) {
  out.Fill(1, 1, kit::ScreenColumns, ' ', EditorAttr);
  out.FastWrite(5, 1, "F KEYS : ", EditorAttr);
  const CharacterSet& set = CharacterSets[editor.charSet];
  out.FastWrite(14, 1, std::string(set.begin(), set.end()), EditorAttr);
  out.FastWrite(31, 1, "Alt-F10 Help", EditorAttr);
  out.FastWrite(45, 1, editor.insertMode ? "INS" : "   ", EditorAttr);
  out.FastWrite(53, 1, "X ", EditorAttr);
  out.FastWrite(55, 1, kit::NumberText(editor.cursorColumn, 0) + "  ", EditorAttr);
  // The blanks after a two-digit column reach the "Y".
  out.FastWrite(58, 1, "Y ", EditorAttr);
  out.FastWrite(60, 1, kit::NumberText(editor.cursorLine, 0) + "  ", EditorAttr);
  // The word is its own sample, drawn in the colours now chosen.
  out.FastWrite(70, 1, "HighLight", ColourAttr(editor.highlight.foreground, editor.highlight.background));
}

void DrawLine(kit::Screen& out, int row, int k, const TextScreen& screen, const MenuDocument& document,
              const SecurityLevelTable& levels) {
  // Lines past the entries belong to free slots, open to every caller.
  uint16_t security = k <= document.entryCount ? document.Entry(k).security : 0;
  out.FastWrite(1, row, kit::NumberText(k, 2), EditorAttr);
  // Line k takes its letter from entry k, the same number.
  out.Fill(3, row, 1, static_cast<uint8_t>(SecurityClassLetter(levels, security)), EditorAttr);
  out.Fill(4, row, 1, Bar, EditorAttr);
  const TextLine& line = screen.Line(k);
  // Blanked in the editor's colours first, so that a line's background lies only under its text
  // and no rest of a longer line remains.
  out.Fill(EditorTextColumn, row, kit::ScreenColumns - EditorTextColumn + 1, ' ', EditorAttr);
  out.FastWrite(EditorTextColumn, row, line.text, ColourAttr(line.foreground, line.background));
}

}  // namespace

void DrawTextEditor(kit::Screen& out, const TextEditor& editor, const TextScreen& screen,
                    const MenuDocument& document, const SecurityLevelTable& levels) {
  DrawStatus(out, editor);
  for (int i = 0; i < VisibleTextLines; ++i)
    DrawLine(out, EditorFirstRow + i, editor.topLine + i, screen, document, levels);
  out.SetCursorPosition(editor.cursorColumn + EditorTextColumn - 1,
                        editor.cursorLine - editor.topLine + EditorFirstRow);
  out.SetCursorShape(kit::CursorShape::Normal);
}

}  // namespace kestrel
