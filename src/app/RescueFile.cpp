#include "app/RescueFile.h"

#include <filesystem>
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

// The directory part of an absolute DOS path, its backslash kept, and the
// name after it.
std::string DirectoryOf(const std::string& path) { return path.substr(0, path.find_last_of('\\') + 1); }
std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }

// Where the rescue of the menu named fileName goes in directory: the file
// this menu was rescued from before, or the first free name. Empty when
// every name is taken.
std::string RescuePathIn(const App& app, const std::string& directory, const std::string& fileName) {
  for (int n = 1; n <= MostRescueFiles; ++n) {
    std::string path = directory + fileName + std::string(RescueSuffix) + (n > 1 ? std::to_string(n) : "");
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

// The menu a rescue file holds is the name in front of its last dot.
std::string MenuNameOf(const std::string& rescueName) {
  return dos::AsciiUpper(dos::ForceExtension(rescueName.substr(0, rescueName.find_last_of('.')), "MNU"));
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
  int error = dos::AccessDenied;
  std::string tried = places.back().first;  // where the last try went
  for (const auto& [directory, name] : places) {
    std::string path = RescuePathIn(app, directory, name);
    if (path.empty()) continue;
    tried = path;
    error = dos::SaveFileSafely(app.drives, path, open.FileImage());
    if (error == 0) return "the unsaved menu " + menu.fileName + " is kept in " + HostName(app.drives, path);
  }
  return "the unsaved menu " + menu.fileName + " could not be kept: " +
         dos::FileErrorText(HostName(app.drives, tried), error);
}

void OfferRescuedMenus(App& app) {
  for (const std::string& path : RescueFilesAtStart(app)) {
    std::string menuName = MenuNameOf(NameOf(path));
    char answer = AskChoice(app.kit, 5, 12, NameOf(path) + " holds an unsaved " + menuName + ". Load it (Y/N)",
                            YesNoEsc);
    if (answer == kit::ch::Esc) return;
    if (IsYes(answer) && LoadRescueFile(app, path, menuName)) return;
  }
}

}  // namespace kestrel
