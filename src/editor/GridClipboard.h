// The clipboard in the grid: Alt-C copies and Alt-E cuts the marked
// entries (or the current one), Alt-V pastes before the current row.
// Cut and paste are steps of the menu's history.
#pragma once

#include "editor/GridEditorState.h"

namespace kestrel {

void CopyToClipboard(GridEditor& editor);
void CutToClipboard(GridEditor& editor);
void PasteFromClipboard(GridEditor& editor);

}  // namespace kestrel
