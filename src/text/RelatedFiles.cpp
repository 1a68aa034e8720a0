/*
 * Opens the file that belongs to a grid entry in an external editor. The entry's type and the
 * function key decide the sort of file, and that decides the directory, the file name and the
 * editor kind. The directory is entered before the name is checked, because OutsideRefusal and
 * EditorLine work from the current directory. A bad name is told in a message, while an entry
 * without a file or a directory that cannot be entered ends quietly.
 */
#include "text/RelatedFiles.h"

#include <algorithm>

#include "dos/AsciiCase.h"
#include "dos/Drives.h"
#include "dos/PathText.h"
#include "kit/Keys.h"
#include "menu/CommandTypes.h"
#include "text/ExternalEditors.h"
#include "text/ExternalProgram.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr int FirstListedArea = 3;  // after "Other" and "/F (variable)"

enum class RelatedFile { None, FilesList, AsciiDisplay, AnsiDisplay, Questionnaire };

RelatedFile RelatedFileOf(const MenuEntry& entry, uint8_t functionKey) {
  // Tested first, so that DataKindOf is asked only about types up to the last known one.
  if (entry.type > LastKnownType) return RelatedFile::None;
  const int kind = DataKindOf(entry.type);
  if (functionKey == kit::scan::F5) {
    if (kind == FilePathKind) return RelatedFile::FilesList;
    if (kind == DisplayFileKind) return RelatedFile::AsciiDisplay;
    if (kind == QuestionnaireKind) return RelatedFile::Questionnaire;
  } else if (functionKey == kit::scan::F6 && kind == DisplayFileKind) {
    return RelatedFile::AnsiDisplay;
  }
  return RelatedFile::None;
}

// Digits alone count: an empty text, a sign or a blank makes it no number, and FileAreaDirectory
// then takes the data as a path.
bool IsWholeNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Into the file area's directory from the home directory, creating it when
// it is missing.
bool EnterAreaDirectory(dos::Drives& drives, std::string_view homeDirectory, const std::string& directory) {
  // An empty directory stops here, before the current directory changes or anything is created.
  // The home directory is entered first because a relative area path starts from there.
  if (directory.empty() || ChangeDirectory(drives, homeDirectory) != 0) return false;
  if (ChangeDirectory(drives, directory) == 0) return true;
  // MakeDirectoryPath reports nothing, so the second attempt to enter decides whether it worked.
  MakeDirectoryPath(drives, directory);
  return ChangeDirectory(drives, directory) == 0;
}

// The extension goes on the name after the data's last backslash, so that
// a path keeps its directories ("SUB\\WELCOME" gives "SUB\\WELCOME.ANS").
// A name that would be the extension alone ("SUB\\", "..") is refused.
std::string WithExtension(std::string_view data, std::string_view extension, std::string& refusal) {
  // A colon cuts as well, so "C:WELCOME" keeps "C:" in front and only "WELCOME" gets the
  // extension.
  const size_t cut = data.find_last_of("\\:");
  const size_t start = cut == std::string_view::npos ? 0 : cut + 1;
  const std::string_view name = data.substr(start);
  // What stands before the first dot must not be empty: "SUB\\" leaves no name at all, and ".."
  // has nothing before its dot.
  if (!data.empty() && name.substr(0, name.find('.')).empty()) refusal = std::string(data) + " names no file";
  return std::string(data.substr(0, start)) + dos::ForceExtension(name, extension);
}

}  // namespace

std::string FileAreaDirectory(std::string_view data, const FileAreaList& fileAreas) {
  // Only the first two characters count, in either case, so "/f" with more text after it is also
  // the caller's choice.
  if (dos::AsciiUpper(std::string(data.substr(0, 2))) == "/F") return {};
  if (IsWholeNumber(data)) {
    int number = 0;
    // The cap at each digit keeps a long row of digits from overflowing the int: "99999" goes 9,
    // 99, 999, 1000, 1000. Leading zeros do not matter, so "007" is area 7.
    for (char digit : data) number = std::min(number * 10 + (digit - '0'), 1000);
    // When two areas have the same number, the first one listed wins.
    for (int k = FirstListedArea; k <= fileAreas.count; ++k)
      if (fileAreas.entries[k].number == number) return fileAreas.entries[k].path;
    return {};
  }
  std::string directory(data);
  if (!directory.empty() && directory.back() == '\\') directory.pop_back();
  return directory;
}

// Parents are made before their children: "C:\\BBS\\FILES" tries "C:", "C:\\BBS" and then the
// whole path. The walk starts at the second character, so a leading backslash does not ask for a
// directory with an empty name.
void MakeDirectoryPath(dos::Drives& drives, std::string_view path) {
  std::string whole(path);
  if (!whole.empty() && whole.back() == '\\') whole.pop_back();
  // A part that exists already refuses with 5 and the walk goes on; the
  // caller learns what came of it by entering the directory.
  for (size_t i = 1; i < whole.size(); ++i)
    if (whole[i] == '\\') dos::IgnoreError(drives.MakeDirectory(whole.substr(0, i)));
  if (!whole.empty()) dos::IgnoreError(drives.MakeDirectory(whole));
}

void EditRelatedFile(kit::Kit& kit, dos::Drives& drives, const ProgramSettings& settings,
                     const FileAreaList& fileAreas, std::string_view homeDirectory, std::string_view textPath,
                     const MenuEntry& entry, uint8_t functionKey) {
  const RelatedFile related = RelatedFileOf(entry, functionKey);
  if (related == RelatedFile::None) return;
  const EditorKind kind = related == RelatedFile::AnsiDisplay ? EditorKind::Ansi : EditorKind::Ascii;
  std::string fileName, refusal;
  switch (related) {
    case RelatedFile::FilesList:
      if (!EnterAreaDirectory(drives, homeDirectory, FileAreaDirectory(entry.data, fileAreas))) return;
      // The name is fixed and not taken from the data, so this case needs no outside check.
      fileName = "FILES.BBS";
      break;
    case RelatedFile::AsciiDisplay:
    case RelatedFile::AnsiDisplay:
      if (ChangeDirectory(drives, textPath) != 0) return;
      fileName = WithExtension(entry.data, related == RelatedFile::AnsiDisplay ? "ANS" : "ASC", refusal);
      // Asked only when WithExtension had no objection, so that its message is not overwritten.
      if (refusal.empty()) refusal = OutsideRefusal(drives, fileName, "the text directory");
      break;
    case RelatedFile::Questionnaire:
      if (ChangeDirectory(drives, homeDirectory) != 0) return;
      fileName = WithExtension(entry.data, "Q-A", refusal);
      if (refusal.empty()) refusal = OutsideRefusal(drives, fileName, "the home directory");
      break;
    case RelatedFile::None:
      return;
  }
  if (!refusal.empty()) {
    ShowMessage(kit, refusal);
    return;
  }
  // Looked up only once the name has passed, so a bad name is reported before a missing editor.
  const std::string editor = EditorOrReport(kit, settings, kind);
  if (editor.empty()) return;
  RunEditorCommandLine(kit, drives, EditorLine(drives, editor, fileName));
}

}  // namespace kestrel
