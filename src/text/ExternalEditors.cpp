/*
 * Picks the sysop's editor, builds its command line and hands that to RunEditorCommandLine. The
 * three menu commands all go through RunRelatedEditor and differ only in the editor kind and the
 * file name. The text directory has to be current before anything else, because both
 * OutsideRefusal and FileNameWord resolve a name against the current directory of the drives. A
 * refused name or a missing editor ends in a message, and nothing runs.
 */
#include "text/ExternalEditors.h"

#include "dos/AsciiCase.h"
#include "dos/Drives.h"
#include "dos/Environment.h"
#include "menu/CommandTypes.h"
#include "text/ExternalProgram.h"
#include "text/ShellWords.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {


std::string NoEditorText(EditorKind kind) {
  return std::string("No ") + (kind == EditorKind::Ansi ? "ANSI" : "ASCII") +
         " editor is set up in Setup, nor $VISUAL or $EDITOR";
}

void RunRelatedEditor(kit::Kit& kit, dos::Drives& drives, const ProgramSettings& settings, std::string_view textPath,
                      EditorKind kind, std::string_view fileName) {
  // The editor may create the file: never anywhere but in the text directory.
  if (int error = ChangeDirectory(drives, textPath)) {
    ShowFileError(kit, textPath, error);
    return;
  }
  // An empty name, as RunAsciiEditor gives, is not refused here, and EditorLine then returns the
  // editor alone.
  if (std::string refusal = OutsideRefusal(drives, fileName, "the text directory"); !refusal.empty()) {
    ShowMessage(kit, refusal);
    return;
  }
  std::string editor = EditorOrReport(kit, settings, kind);
  // When the editor is empty, EditorOrReport has already told the sysop.
  if (!editor.empty()) RunEditorCommandLine(kit, drives, EditorLine(drives, editor, fileName));
}

}  // namespace

std::string RelatedText(const MenuDocument& menu) {
  for (int k = 1; k <= menu.entryCount; ++k)
    if (menu.Entry(k).type == HotKeysDisplayType) return menu.Entry(k).data;
  return {};
}

std::string EditorCommand(const ProgramSettings& settings, EditorKind kind) {
  const std::string& configured = kind == EditorKind::Ansi ? settings.ansiEditor : settings.asciiEditor;
  // A setting of blanks alone counts as not set up.
  if (configured.find_first_not_of(' ') != std::string::npos) return configured;
  // VISUAL goes before EDITOR, and a variable set to an empty text is passed over like one that is
  // not set.
  for (const char* variable : {"VISUAL", "EDITOR"})
    if (!dos::EnvironmentVariable(variable).value_or("").empty()) return std::string("$") + variable;
  return {};
}

std::string EditorOrReport(kit::Kit& kit, const ProgramSettings& settings, EditorKind kind) {
  std::string editor = EditorCommand(settings, kind);
  if (editor.empty()) ShowMessage(kit, NoEditorText(kind));
  return editor;
}

std::string OutsideRefusal(const dos::Drives& drives, std::string_view fileName, std::string_view directoryName) {
  if (fileName.empty()) return {};
  // Both paths are compared in capitals, since DOS names ignore case.
  std::string directory = dos::AsciiUpper(drives.CurrentDirectory());
  if (directory.back() != '\\') directory += '\\';
  std::string file = dos::AsciiUpper(drives.Absolute(fileName));
  // The file must be strictly longer than the directory, so the directory itself does not count as
  // a file in it.
  if (file.size() > directory.size() && file.compare(0, directory.size(), directory) == 0) return {};
  return std::string(fileName) + " is outside " + std::string(directoryName);
}

std::string EditorLine(const dos::Drives& drives, std::string_view editor, std::string_view fileName) {
  if (fileName.empty()) return std::string(editor);
  return std::string(editor) + " " + FileNameWord(drives, fileName);
}

void RunRelatedAnsiEditor(kit::Kit& kit, dos::Drives& drives, const ProgramSettings& settings,
                          std::string_view textPath, const MenuDocument& menu) {
  RunRelatedEditor(kit, drives, settings, textPath, EditorKind::Ansi, RelatedText(menu) + ".ANS");
}

void RunRelatedAsciiEditor(kit::Kit& kit, dos::Drives& drives, const ProgramSettings& settings,
                           std::string_view textPath, const MenuDocument& menu) {
  RunRelatedEditor(kit, drives, settings, textPath, EditorKind::Ascii, RelatedText(menu) + ".ASC");
}

void RunAsciiEditor(kit::Kit& kit, dos::Drives& drives, const ProgramSettings& settings, std::string_view textPath) {
  RunRelatedEditor(kit, drives, settings, textPath, EditorKind::Ascii, "");
}

}  // namespace kestrel
