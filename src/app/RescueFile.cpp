#include "app/RescueFile.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "app/App.h"
#include "app/CurrentMenu.h"
#include "dos/AsciiCase.h"
#include "dos/DirSearch.h"
#include "dos/Errors.h"
#include "dos/File.h"
#include "dos/PathText.h"
#include "editor/GridDisplay.h"
#include "kit/FindText.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr std::string_view RescueSuffix = ".rescue";
constexpr std::string_view RescueWildcard = "*.RESCUE*";
constexpr int MostRescueFiles = 99;  // of one menu in one directory
constexpr size_t LongestName = 255;  // in bytes, on the hosts Kestrel runs on
// Room for the menu's name in front of ".rescue99"; a longer one is cut
// and marked, and the start finds its menu by what is left.
constexpr size_t RescueNameRoom = LongestName - RescueSuffix.size() - 2;
constexpr char CutMark = '~';

// The directory part of an absolute DOS path, its backslash kept, and the
// name after it.
std::string DirectoryOf(const std::string& path) { return path.substr(0, path.find_last_of('\\') + 1); }
std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }

// Where the rescue of the menu named fileName goes in directory: the file
// this menu was rescued from before, or the first free name. Empty when
// every name is taken.
std::string RescuePathIn(const App& app, const std::string& directory, const std::string& fileName) {
  const std::string kept =
      fileName.size() <= RescueNameRoom ? fileName : fileName.substr(0, RescueNameRoom - 1) + CutMark;
  for (int n = 1; n <= MostRescueFiles; ++n) {
    std::string path = directory + kept + std::string(RescueSuffix) + (n > 1 ? std::to_string(n) : "");
    const std::string& rescued = app.openMenu.RescueFile();
    bool ours = !rescued.empty() && dos::SameFile(app.drives, path, rescued);
    if (ours || !dos::FileExists(app.drives, path)) return path;
  }
  return {};
}

std::string HostName(const dos::Drives& drives, const std::string& path) {
  std::filesystem::path host;
  return drives.ToHost(path, host) == 0 ? host.string() : path;
}

// The menu a rescue file holds is the name in front of its last dot. A
// name that was cut (it ends in the mark, not in ".MNU") is the one menu
// of the menu directory whose name begins with what is left, if there is
// just one.
std::string MenuNameOf(const App& app, const std::string& rescueName) {
  const std::string before = rescueName.substr(0, rescueName.find_last_of('.'));
  const std::string upper = dos::AsciiUpper(before);
  const bool cut = !upper.ends_with(".MNU") && !before.empty() && before.back() == CutMark;
  if (cut) {
    std::vector<dos::DirEntry> found;
    const std::string pattern = MenuFilePath(app, before.substr(0, before.size() - 1) + "*.MNU");
    if (dos::FindFiles(app.drives, pattern, 0, found) == dos::Ok && found.size() == 1)
      return dos::AsciiUpper(found.front().name);
  }
  return dos::AsciiUpper(dos::ForceExtension(before, "MNU"));
}

// A name in a question that must fit on the screen: a long one loses its
// middle.
std::string ShownName(const std::string& name, size_t most) {
  if (name.size() <= most) return name;
  const size_t keep = most - 3;
  return name.substr(0, keep - keep / 2) + "..." + name.substr(name.size() - keep / 2);
}

// A rescue file holds a menu's header at least; one that is empty or
// cannot be read is no unsaved menu to offer. It is said so and left as it
// is. True when it can be offered.
bool Offerable(App& app, const std::string& path) {
  std::vector<uint8_t> start;
  dos::DosError error = dos::ReadWholeFile(app.drives, path, start, RecordSize);
  if (error == dos::Ok && start.size() == RecordSize) return true;
  const std::string said = error != dos::Ok ? dos::FileErrorText(NameOf(path), error)
                                            : NameOf(path) + " holds no menu";
  ShowMessage(app.kit, said + "; it is left as it is");
  return false;
}

// The rescue files of the menu directory and then of the home directory.
std::vector<std::string> RescueFilesAtStart(App& app) {
  std::vector<std::string> directories{app.drives.Absolute(app.bbs.menuPath.empty() ? "." : app.bbs.menuPath)};
  if (!dos::SameFile(app.drives, directories.front(), app.state.homeDirectory))
    directories.push_back(app.state.homeDirectory);
  std::vector<std::string> paths;
  for (const std::string& directory : directories) {
    std::vector<dos::DirEntry> found;
    // Hidden temporaries are not listed; no match or no directory leaves
    // found empty, and there is nothing to rescue there.
    dos::IgnoreError(dos::FindFiles(app.drives, dos::PathIn(directory, RescueWildcard), 0, found));
    for (const dos::DirEntry& entry : found) paths.push_back(dos::PathIn(directory, entry.name));  }
  return paths;
}

bool LoadRescueFile(App& app, const std::string& path, const std::string& menuName) {
  IncomingMenu incoming;
  if (dos::DosError error = ReadIncomingMenu(app.drives, path, app.openMenu, incoming)) {
    ShowFileError(app.kit, NameOf(path), error);
    return false;
  }
  // The menu belongs to its own file, which has nothing of it yet: it comes
  // in unsaved, and its file is what a save will be held against.
  incoming.document.fileName = menuName;
  incoming.path = MenuFilePath(app, menuName);
  TakeIncomingFile(app.drives, app.openMenu, incoming);
  incoming.rescueFile = path;
  const bool openElsewhere = incoming.openElsewhere;
  app.openMenu.Open(std::move(incoming));
  Grid grid = GridOf(app);
  ShowGridFromTop(grid, true);
  TellIfOpenElsewhere(app, openElsewhere);
  return true;
}

}  // namespace

std::string RescueUnsavedMenu(App& app) {
  const OpenMenu& open = app.openMenu;
  const MenuDocument& menu = open.Document();
  if (open.Saved()) return {};
  std::vector<std::pair<std::string, std::string>> places;  // directory and name
  if (kit::Contains(menu.fileName, "NONAME")) {
    places.emplace_back(dos::JoinPath(app.state.homeDirectory, "\\"), "NONAME.MNU");
  } else {
    std::string path = app.drives.Absolute(MenuFilePath(app, menu.fileName));
    places.emplace_back(DirectoryOf(path), NameOf(path));
    places.emplace_back(dos::JoinPath(app.state.homeDirectory, "\\"), NameOf(path));
  }
  const std::optional<dos::FilePermissions> like =
      kit::Contains(menu.fileName, "NONAME") ? std::nullopt
                                             : dos::PermissionsOf(app.drives, MenuFilePath(app, menu.fileName));
  int error = dos::AccessDenied;
  std::string tried = places.back().first;  // where the last try went
  for (const auto& [directory, name] : places) {
    std::string path = RescuePathIn(app, directory, name);
    if (path.empty()) continue;
    tried = path;
    // A name Kestrel picks: a link there gives way, and the rescue may be
    // read by whoever may read the menu, as its backup.
    error = dos::SaveFileSafely(app.drives, path, open.FileImage(), dos::SaveOptions::KestrelsName(like));
    if (error == 0) return "the unsaved menu " + menu.fileName + " is kept in " + HostName(app.drives, path);
  }
  return "the unsaved menu " + menu.fileName + " could not be kept: " +
         dos::FileErrorText(HostName(app.drives, tried), error);
}

void OfferRescuedMenus(App& app) {
  for (const std::string& path : RescueFilesAtStart(app)) {
    if (!Offerable(app, path)) continue;
    std::string menuName = MenuNameOf(app, NameOf(path));
    char answer = AskChoice(app.kit, 5, 12,
                            ShownName(NameOf(path), 22) + " holds an unsaved " + ShownName(menuName, 16) +
                                ". Load it (Y/N)",
                            YesNoEsc);
    if (answer == kit::ch::Esc) return;
    if (IsYes(answer) && LoadRescueFile(app, path, menuName)) return;
  }
}

}  // namespace kestrel
