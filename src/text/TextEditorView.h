// What the text screen editor shows: the status line on row 1 and lines
// topLine to topLine + 23 on rows 2 to 25, each with its number and the
// class letter of the entry it belongs to.
#pragma once

#include "text/TextEditorKeys.h"

namespace kit {
class Screen;
}

namespace kestrel {

struct MenuDocument;
struct SecurityLevelTable;

constexpr int EditorTextColumn = 5;  // of a line's first character
constexpr int EditorFirstRow = 2;    // of line topLine

// The whole editor screen, and the cursor on the cursor's cell.
void DrawTextEditor(kit::Screen& out, const TextEditor& editor, const TextScreen& screen,
                    const MenuDocument& document, const SecurityLevelTable& levels);

}  // namespace kestrel
