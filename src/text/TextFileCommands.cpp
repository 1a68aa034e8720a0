#include "text/TextFileCommands.h"

#include <optional>
#include <string>

#include "dos/Drives.h"
#include "dos/File.h"
#include "dos/PathText.h"
#include "kit/Kit.h"
#include "menu/MenuRecord.h"
#include "text/ColourFile.h"
#include "text/PlainTextFile.h"
#include "menu/TextScreen.h"
#include "ui/Dialogs.h"
#include "ui/FileSelector.h"

namespace kestrel {

namespace {

// What differs between the two kinds of file.
struct TextFileKind {
  std::string TextScreen::*rememberedName;
  std::string_view mask;
  std::string_view extension;  // forced on export; empty: the name as typed
  int nameRow;                 // of the name window
  int questionRow;             // of the overwrite question
  dos::DosError (*read)(const dos::Drives&, std::string_view, TextScreen&);
  std::vector<uint8_t> (*encode)(const TextScreen&);
};

constexpr TextFileKind PlainText{&TextScreen::textFileName, "*.*", "", 11, 13, ReadPlainText, EncodePlainText};
constexpr TextFileKind ColourText{&TextScreen::colourFileName, "*.CBT", "CBT", 12, 14, ReadColourFile,
                                  EncodeColourFile};

dos::DosError Take(const dos::Drives& drives, const FileSelection& file, TextScreen& screen,
                   const TextFileKind& kind) {
  if (int error = kind.read(drives, file.path, screen)) return error;
  screen.*kind.rememberedName = file.name;
  return dos::Ok;
}

ImportOutcome Import(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, TextScreen& screen,
                     const TextFileKind& kind) {
  // A text directory that is not there leaves the listing where we are, in
  // sight; only a file chosen there is read.
  dos::IgnoreError(ChangeDirectory(drives, textPath));
  std::optional<FileSelection> chosen = FileSelector(kit, drives, kind.mask, false);
  if (!chosen) return ImportOutcome{};
  dos::DosError error = Take(drives, *chosen, screen, kind);
  return ImportOutcome{error == 0, error, chosen->name};
}

// True once the file is written; false when the sysop would not replace
// it or the system refused the name, whose error number is then shown.
bool WriteUnder(kit::Kit& kit, const dos::Drives& drives, const std::string& path, const TextScreen& screen,
                const TextFileKind& kind) {
  if (dos::FileExists(drives, path) &&
      !IsYes(AskChoice(kit, 46, kind.questionRow, "File Exist.Overwrite ? (Y/N)", YesNoEsc)))
    return false;
  // A refused name must not end Kestrel with the menu unsaved.
  int error = dos::SaveFileSafely(drives, path, kind.encode(screen));
  if (error) ShowFileError(kit, path, error);
  return error == 0;
}

void Export(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, TextScreen& screen,
            const TextFileKind& kind) {
  // The file is written by its path in the text directory, whatever the
  // current one; a directory that is not there fails the save, shown there.
  dos::IgnoreError(ChangeDirectory(drives, textPath));
  std::string offered = screen.*kind.rememberedName;
  for (;;) {
    KeptInputLine name = InputLineKeptOpen(kit, 39, kind.nameRow, 25, "Text Save Name", offered, FileNameInput);
    const std::string& answer = name.text;
    bool cancelled = IsCancelled(answer) || answer.empty();
    if (!cancelled) offered = kind.extension.empty() ? answer : dos::ForceExtension(answer, kind.extension);
    bool done = cancelled || WriteUnder(kit, drives, dos::PathIn(textPath, offered), screen, kind);
    if (done && !cancelled) screen.*kind.rememberedName = offered;
    name.window.Close();
    if (done) return;
  }
}

}  // namespace

ImportOutcome ImportTextFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, TextScreen& screen) {
  return Import(kit, drives, textPath, screen, PlainText);
}

ImportOutcome ImportColourFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, TextScreen& screen) {
  return Import(kit, drives, textPath, screen, ColourText);
}

dos::DosError TakeTextFile(const dos::Drives& drives, const FileSelection& file, TextScreen& screen) {
  return Take(drives, file, screen, PlainText);
}

dos::DosError TakeColourFile(const dos::Drives& drives, const FileSelection& file, TextScreen& screen) {
  return Take(drives, file, screen, ColourText);
}

void ExportTextFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, TextScreen& screen) {
  Export(kit, drives, textPath, screen, PlainText);
}

void ExportColourFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, TextScreen& screen) {
  Export(kit, drives, textPath, screen, ColourText);
}

bool ClearText(kit::Kit& kit, TextScreen& screen) {
  if (!IsYes(AskChoice(kit, 34, 10, "Are you sure ? (Y/N)", YesNoEsc))) return false;
  ClearTextScreen(screen);
  return true;
}

}  // namespace kestrel
