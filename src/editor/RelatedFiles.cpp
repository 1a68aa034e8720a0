/*
 * Works out which file an entry names and opens it in an outside editor. RelatedFileOf turns the
 * entry's kind and the chosen editor into a directory and a command line, touching nothing on
 * disk. EditRelatedFile then enters that directory, which must come first because the command line
 * names the file without it, and runs the command.
 */
#include "editor/RelatedFiles.h"

#include "editor/CommandKinds.h"
#include "editor/DataPaths.h"
#include "kit/Kit.h"
#include "ui/Utilities.h"

namespace kestrel {

namespace {

std::string WithFile(const std::string& editor, std::string_view file) { return editor + " " + ShellWord(file); }

}  // namespace

std::string ShellWord(std::string_view name) {
  static constexpr std::string_view Safe =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_@%+=:,./-";
  // An empty name goes on to the quotes, or the word would vanish from the command line.
  if (!name.empty() && name.find_first_not_of(Safe) == std::string_view::npos) return std::string(name);
  std::string word = "'";
  // A single quote cannot stand inside single quotes, so the quoting is closed, an escaped quote
  // added and the quoting opened again: it's becomes 'it'\''s'.
  for (char c : name) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

std::optional<RelatedFile> RelatedFileOf(const MenuEntry& entry, RelatedEditor editor, const RelatedSetup& setup) {
  int kind = DataKindOfType(entry.type);
  bool ascii = editor == RelatedEditor::Ascii;
  // File paths and questionnaires answer to the ASCII editor only; display files have a form for
  // each editor.
  if (ascii && kind == FilePathKind) {
    std::string path = WithoutTrailingBackslash(DataPathOf(entry.data, setup.fileAreas));
    if (path.empty()) return std::nullopt;
    return RelatedFile{path, true, setup.editors.ascii + " FILES.BBS"};
  }
  if (kind == DisplayFileKind) {
    if (ascii) return RelatedFile{setup.textPath, false, WithFile(setup.editors.ascii, ForceExtension(entry.data, "ASC"))};
    return RelatedFile{setup.textPath, false, WithFile(setup.editors.ansi, ForceExtension(entry.data, "ANS"))};
  }
  if (ascii && kind == QuestionnaireKind)
    return RelatedFile{setup.homeDirectory, false, WithFile(setup.editors.ascii, ForceExtension(entry.data, "Q-A"))};
  return std::nullopt;
}

void EditRelatedFile(GridEditor& editor, const MenuEntry& entry, RelatedEditor which) {
  std::optional<RelatedFile> file =
      RelatedFileOf(entry, which, RelatedSetup{editor.editors, editor.homeDirectory, editor.textPath, editor.fileAreas});
  // Checked before any directory is entered or made.
  if (!file || !editor.calls.runEditor) return;
  dos::Drives& drives = editor.drives;
  if (file->createDirectory) {
    // A file area's directory counts from the home directory.
    ChangeDirectory(drives, editor.homeDirectory);
    if (ChangeDirectory(drives, file->directory) != 0) {
      CreateDirectoryPath(drives, file->directory);
      // Tried again after making it; if that fails too, the editor is not run.
      if (ChangeDirectory(drives, file->directory) != 0) return;
    }
  } else if (ChangeDirectory(drives, file->directory) != 0) {
    return;
  }
  kit::Kit& kit = editor.kit;
  kit::WindowSpec whole = kit::PlainWindow(kit::WholeScreen, 0x0F);
  // The picture stays as it is until the editor draws; erasing this window afterwards brings it
  // back.
  whole.clear = false;
  kit.OpenWindow(whole);
  editor.calls.runEditor(file->commandLine);
  kit.EraseTopWindow();
  kit.screen.SetCursorShape(kit::CursorShape::Hidden);
}

}  // namespace kestrel
