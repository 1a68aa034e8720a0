// Enter on a cell: its field editor on a working copy of the entry. On the
// Type column a new type brings the data, key, security and flags editors
// after it; on the empty row the picker appends the entry. Esc anywhere in
// the chain puts the entry back as it was and takes an appended one away.
#pragma once

#include "editor/GridEditorState.h"

namespace kestrel {

void EditCurrentCell(GridEditor& editor);

// What an appended entry starts from before its field's editor opens: the
// data of the nearest entry above with the same data kind, the security of
// the entry above, the flags of the record before it (the header for the
// first entry).
void StartAppendedField(const MenuDocument& menu, int index, int column, MenuEntry& entry);

}  // namespace kestrel
