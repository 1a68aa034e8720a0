#include "app/FileCommands.h"

#include <optional>

#include "app/App.h"
#include "app/CurrentMenu.h"
#include "app/MenuName.h"
#include "dos/AsciiCase.h"
#include "dos/Drives.h"
#include "dos/Errors.h"
#include "dos/File.h"
#include "menu/MenuText.h"
#include "dos/PathText.h"
#include "kit/FindText.h"
#include "editor/GridDisplay.h"
#include "ui/Dialogs.h"
#include "ui/FileSelector.h"

namespace kestrel {

namespace {

// The directory a command lists and works in. A failure is shown and ends
// the command: a listing of wherever the current directory was left would
// create, copy and rename files there.
bool EnterDirectory(App& app, const std::string& directory) {
  int error = ChangeDirectory(app.drives, directory);
  if (error) ShowFileError(app.kit, directory, error);
  return error == 0;
}

}  // namespace

bool LoadMenu(App& app, bool fromBar, const std::string& name) {
  OpenMenu& open = app.openMenu;
  open.SetPreviousFileName(open.Document().fileName);

  std::string target;  // the name the menu will have
  std::string path;    // the file to read
  if (name.empty()) {
    if (!EnterDirectory(app, app.bbs.menuPath)) return false;
    std::optional<FileSelection> chosen =
        FileSelector(app.kit, app.drives, "*.MNU", true, EncodeHeader(open.Document().header));
    if (!chosen) return false;
    path = chosen->path;
    // The name is held in capitals, unless those would lead to another
    // file (two host names that differ only in case): then as it is.
    target = chosen->name + ".MNU";
    if (!dos::SameFile(app.drives, MenuFilePath(app, target), MenuFilePath(app, path))) target = path;
  } else {
    // The menu directory is made current as before; the named menu's path
    // does not depend on it, so a failure needs no word here.
    dos::IgnoreError(ChangeDirectory(app.drives, app.bbs.menuPath));
    target = dos::AsciiUpper(dos::ForceExtension(name, "MNU"));
    path = target;
  }

  // The new menu is read before anything is asked, so that a menu that is
  // not there asks nothing and one that cannot be read replaces nothing.
  IncomingMenu incoming;
  auto readNew = [&] {
    dos::DosError error = ReadIncomingMenu(app.drives, MenuFilePath(app, path), open, incoming);
    if (error == 0) return true;
    // A named menu that is not there loads nothing, silently; anything
    // else the sysop should hear about.
    bool missing = error == dos::FileNotFound || error == dos::PathNotFound;
    if (!missing || name.empty())
      ShowFileError(app.kit, target, error);
    return false;
  };
  if (!readNew()) return false;
  SaveAnswer answer = AskToSaveMenu(app, open.Document().previousFileName, 15, 6);
  if (answer == SaveAnswer::Cancelled) return false;
  // The save may have written the very file being loaded: what comes in is
  // what is on disk now, not what was read before the question.
  if (answer == SaveAnswer::Saved && !readNew()) return false;

  incoming.document.fileName = target;
  incoming.document.previousFileName = open.Document().previousFileName;
  const bool openElsewhere = incoming.openElsewhere;
  open.Open(std::move(incoming));
  if (fromBar) app.menuBar.Erase(app.kit);
  Grid grid = GridOf(app);
  ShowGridFromTop(grid, !fromBar);
  if (fromBar) {
    // The bar comes back for the next command; the new name shows meanwhile.
    DrawGridStatus(grid);
    ClearGridHint(grid);
  }
  TellIfOpenElsewhere(app, openElsewhere);
  return true;
}

void LoadCommand(App& app) {
  if (LoadMenu(app, true, "")) app.menuStack.depth = 0;
}

namespace {

// The file name on the bottom border after a save; the bar keeps the
// keyboard, so the help hint stays off.
void ShowNewName(App& app) {
  Grid grid = GridOf(app);
  DrawGridStatus(grid);
  ClearGridHint(grid);
}

// True once written.
bool SaveUnderCurrentName(App& app) {
  OpenMenu& open = app.openMenu;
  open.SetPreviousFileName(open.Document().fileName);
  // A failure is shown there; the menu stays unsaved.
  bool saved = SaveMenuUnder(app, open.Document().fileName);
  ShowNewName(app);
  return saved;
}

}  // namespace

void NewCommand(App& app) {
  if (AskToSaveMenu(app, app.openMenu.Document().previousFileName, 10, 8) == SaveAnswer::Cancelled) return;
  ClearCurrentMenu(app);
  app.menuBar.Erase(app.kit);
  Grid grid = GridOf(app);
  ShowGridFromTop(grid, false);
}

void SaveCommand(App& app) {
  OpenMenu& open = app.openMenu;
  if (kit::Contains(open.Document().fileName, "NONAME")) {
    open.SetFileName("NONAME.MNU");
    std::optional<std::string> name = AskMenuName(app, 10, 9, "Save Name", open.Document().fileName);
    if (!name) return;
    open.SetFileName(*name);
  } else if (open.Saved()) {
    return;
  }
  SaveUnderCurrentName(app);
}

void WriteToCommand(App& app) {
  std::optional<std::string> name = AskMenuName(app, 10, 10, "New Name", app.openMenu.Document().fileName);
  if (!name) return;
  // A write that failed or was refused leaves the menu under the name it
  // had: the new one names no file of it.
  const std::string before = app.openMenu.Document().fileName;
  app.openMenu.SetFileName(*name);
  if (SaveUnderCurrentName(app)) return;
  app.openMenu.SetFileName(before);
  app.openMenu.SetPreviousFileName(before);
  ShowNewName(app);
}

void DirectoryCommand(App& app) {
  // Only the offered path depends on it, and the sysop sees and edits it.
  dos::IgnoreError(ChangeDirectory(app.drives, app.state.homeDirectory));
  std::string start = dos::JoinPath(app.drives.CurrentDirectory(), "\\*.*");
  std::string path = InputLine(app.kit, 10, 11, 25, "Path", start, FileNameInput);
  if (IsCancelled(path)) return;
  FileSelector(app.kit, app.drives, path, false);
}

namespace {

enum class FileKind { Menu, Text };

struct FilePlaces {
  const char* wildcard;
  int nameRow;  // of the name window; the question stands two rows below
};
constexpr FilePlaces CopyPlaces[] = {{"*.MNU", 15}, {"*.A??", 16}};
constexpr FilePlaces RenamePlaces[] = {{"*.MNU", 16}, {"*.A??", 17}};

const std::string& DirectoryOf(const App& app, FileKind kind) {
  return kind == FileKind::Menu ? app.bbs.menuPath : app.bbs.textPath;
}

std::optional<FileSelection> ChooseSource(App& app, FileKind kind, const char* wildcard) {
  if (!EnterDirectory(app, DirectoryOf(app, kind))) return std::nullopt;
  return FileSelector(app.kit, app.drives, wildcard, kind == FileKind::Menu, EncodeHeader(app.openMenu.Document().header));
}

// The name typed for the new file, nothing after Esc; its window stays
// open under the questions that follow it, until `window` closes.
struct TargetName {
  kit::ModalScope window;
  std::optional<std::string> name;
};

// A wildcard in the name is refused and the name asked again.
TargetName AskTargetName(App& app, FileKind kind, int row, std::string_view title, std::string_view initial) {
  std::string text(initial);
  for (;;) {
    KeptInputLine typed = InputLineKeptOpen(app.kit, 15, row, 25, title, text, FileNameInput);
    if (IsCancelled(typed.text)) return TargetName{std::move(typed.window), std::nullopt};
    if (IsPlainName(typed.text))
      return TargetName{std::move(typed.window),
                        kind == FileKind::Menu ? dos::ForceExtension(typed.text, "MNU") : typed.text};
    typed.window.Close();
    ShowMessage(app.kit, "A file name cannot hold * or ?");
    text = typed.text;
  }
}

// Copies a file byte for byte into a new one written through a temporary
// file, so that a failed copy leaves an old target as it was. A failure is
// shown with the file it concerns.
void CopyBytes(App& app, const FileSelection& from, const std::string& to) {
  std::vector<uint8_t> bytes;
  if (int error = dos::ReadWholeFile(app.drives, from.path, bytes)) return ShowFileError(app.kit, from.name, error);
  if (int error = dos::SaveFileSafely(app.drives, to, bytes)) ShowFileError(app.kit, to, error);
}

void CopyFileCommand(App& app, FileKind kind) {
  const FilePlaces& place = CopyPlaces[static_cast<int>(kind)];
  std::optional<FileSelection> source = ChooseSource(app, kind, place.wildcard);
  if (!source) return;
  for (;;) {
    TargetName target = AskTargetName(app, kind, place.nameRow, " Copy File Name ", "");
    if (!target.name) return;
    if (dos::SameFile(app.drives, source->path, *target.name)) {
      target.window.Close();
      ShowMessage(app.kit, "A file cannot be copied onto itself");
      continue;
    }
    if (dos::FileExists(app.drives, *target.name) &&
        !IsYes(AskChoice(app.kit, 20, place.nameRow + 2, "File Exist.Overwrite ? (Y/N)", YesNoEsc)))
      continue;
    target.window.Close();
    CopyBytes(app, *source, *target.name);
    return;
  }
}

void RenameFileCommand(App& app, FileKind kind) {
  const FilePlaces& place = RenamePlaces[static_cast<int>(kind)];
  std::optional<FileSelection> source = ChooseSource(app, kind, place.wildcard);
  if (!source) return;
  std::string shown = kind == FileKind::Menu ? source->name + ".MNU" : source->name;
  TargetName target = AskTargetName(app, kind, place.nameRow, " New File Name ", shown);
  int error = target.name ? dos::RenameFile(app.drives, source->path, *target.name) : dos::DosError(dos::Ok);
  target.window.Close();
  if (error == dos::AccessDenied && dos::FileExists(app.drives, *target.name))
    ShowMessage(app.kit, "A file of that name exists already");
  else if (error)
    ShowFileError(app.kit, shown + " to " + *target.name, error);
}

}  // namespace

void CopyMenuFileCommand(App& app) { CopyFileCommand(app, FileKind::Menu); }
void CopyTextFileCommand(App& app) { CopyFileCommand(app, FileKind::Text); }
void RenameMenuFileCommand(App& app) { RenameFileCommand(app, FileKind::Menu); }
void RenameTextFileCommand(App& app) { RenameFileCommand(app, FileKind::Text); }

}  // namespace kestrel
