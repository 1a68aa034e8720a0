// The data editor of the Data column: a board or path picker first where
// the type asks for one, then the text itself on the grid line.
#include "dos/AsciiCase.h"
#include "editor/FieldEditors.h"

#include "dos/Drives.h"
#include "editor/BoardPathPickers.h"
#include "editor/CommandKinds.h"
#include "editor/DataPaths.h"
#include "text/RelatedFiles.h"
#include "kit/FieldEditor.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr uint8_t PromptAttr = 0x1E;  // yellow on blue
constexpr uint8_t FieldAttr = 0x16;   // as the highlighted cell

// The prompt window's top row: on the current line in the flags layout,
// above it (or below it near the top) in the names layout.
int PromptTop(FieldLine line) {
  if (line.flagsLayout) {
    int r = line.row - 1;
    if (r == 1) return 2;
    if (r == 23) return 22;
    return r;
  }
  int r = line.row - 3;
  return r < 2 ? line.row + 2 : r;
}

// Paths are taken from home: a home that cannot be entered is shown, for a
// path made from wherever the current directory was left is a path lost.
bool EnterHome(kit::Kit& kit, const DataSources& sources) {
  dos::DosError error = ChangeDirectory(sources.drives, sources.homeDirectory);
  if (error) ShowFileError(kit, sources.homeDirectory, error);
  return error == dos::Ok;
}

// A file path that cannot be entered from the home directory may be made.
void OfferToCreate(kit::Kit& kit, const std::string& data, const DataSources& sources) {
  std::string path = DataPathOf(data, sources.fileAreas);
  if (path.size() <= 3) return;  // nothing, or a drive's root
  path = WithoutTrailingBackslash(path);
  if (!EnterHome(kit, sources)) return;
  if (ChangeDirectory(sources.drives, path) == 0) return;
  char answer = AskChoice(kit, 12, 14, "Create Sub directory " + dos::AsciiUpper(path) + " (Y/N) ?", YesNo);
  if (!IsYes(answer)) return;
  if (!EnterHome(kit, sources)) return;  // it may have gone while the question waited
  MakeDirectoryPath(sources.drives, path);
}

}  // namespace

bool EditData(kit::Kit& kit, FieldLine line, MenuEntry& entry, const DataSources& sources) {
  bool known = IsKnownType(entry.type);
  int kind = DataKindOfType(entry.type);
  if (known && kind == 0) {
    entry.data.clear();
    return true;
  }
  // Esc in a picker keeps the data; the text that follows decides.
  if (known && kind == MessageBoardKind) ChooseBoard(kit, sources.boards, entry.data);
  if (known && kind == FilePathKind) ChoosePath(kit, sources.fileAreas, entry.data);

  int top = PromptTop(line);
  kit::ModalScope prompt(kit, kit::FramedWindow(kit::Rect{38, top, 77, top + 2}, PromptAttr, PromptAttr, PromptAttr),
                         {.hidePointer = false, .text = kit::TextArea::WholeScreen});
  if (known) kit.screen.FastWrite(40, top + 1, DataPromptOf(kind), PromptAttr);
  kit::FieldOptions options;
  options.firstKeyReplaces = true;
  options.visibleWidth = line.flagsLayout ? 16 : 35;
  // The data goes to the BBS as it stands: a prompt or a log text may end
  // in a blank, and Enter on an unchanged field must leave it unchanged.
  options.trim = false;
  bool accepted = kit::EditString(kit, line.row, line.flagsLayout ? 10 : 29, "", MaxDataLength, entry.data,
                                  kit::FieldColours{FieldAttr, FieldAttr, FieldAttr}, options);
  if (accepted && known && kind == FilePathKind && !entry.data.empty()) OfferToCreate(kit, entry.data, sources);
  return accepted;
}

}  // namespace kestrel
