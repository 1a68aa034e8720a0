// The editors of the five fields of an entry, opened on its grid line.
// Each changes the entry it is given (the grid editor's working copy,
// never the menu itself) and tells whether it was accepted; Esc, or a right
// click where the editor takes the mouse, cancels.
#pragma once

#include <optional>
#include <string>

#include "config/BbsConfig.h"
#include "menu/MenuRecord.h"

namespace dos {
class Drives;
}
namespace kit {
class Kit;
class PullDownMenu;
}

namespace kestrel {

// The grid line an editor works on: its screen row and the layout.
struct FieldLine {
  int row;
  bool flagsLayout;
};

// What the data editor offers and where it creates directories.
struct DataSources {
  const BoardList& boards;
  const FileAreaList& fileAreas;
  dos::Drives& drives;
  const std::string& homeDirectory;
};

// The type picker; a digit typed in it, or "Other", opens the number window.
bool PickType(kit::Kit& kit, kit::PullDownMenu& picker, MenuEntry& entry);
// The same choice, also made in the pattern form: the type chosen or typed
// in, "Text line" giving textLineType (0 here, "any" in a pattern); nothing
// on Esc or a typed 0.
std::optional<uint8_t> ChooseType(kit::Kit& kit, kit::PullDownMenu& picker, uint8_t current,
                                  uint8_t textLineType);
// The data: cleared for a type that takes none, the board or path picker
// first where the type asks for one, then the text on the grid line; a
// file path that cannot be entered may be created.
bool EditData(kit::Kit& kit, FieldLine line, MenuEntry& entry, const DataSources& sources);
// One key, shown in its three-character form; a blank is never accepted.
bool EditHotKey(kit::Kit& kit, FieldLine line, MenuEntry& entry);
// Empty is 0; decimal, or hexadecimal after "$", up to 64000.
bool EditSecurity(kit::Kit& kit, FieldLine line, MenuEntry& entry);
// The 35 flag positions (flags layout only).
bool EditFlags(kit::Kit& kit, FieldLine line, MenuEntry& entry);

// What a left click on a flag does: toggle it (the grid, the flags
// replace window) or only put the cursor on it (the pattern form).
enum class FlagClick { Toggles, MovesCursor };

// The flag grid itself, also used in the flags replace window and the
// pattern form: the text at (column, row) in attr, position p at
// column + p - 1. A left click on a flag of that row acts as click says,
// one on another row accepts; flags changes only on acceptance.
bool EditFlagText(kit::Kit& kit, int column, int row, uint8_t attr, FlagSet& flags, FlagClick click);

}  // namespace kestrel
