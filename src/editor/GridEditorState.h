// What the grid editor works on: the open menu and the view, the lists
// its field editors offer, and what it needs of the program around it,
// which comes in as calls, so that the editor knows nothing of that
// program.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "check/Finding.h"
#include "config/BbsConfig.h"
#include "dos/Errors.h"
#include "editor/EntryClipboard.h"
#include "editor/Grid.h"
#include "editor/GridView.h"
#include "editor/MenuStack.h"
#include "help/HelpImages.h"
#include "menu/MenuRecord.h"
#include "menu/OpenMenu.h"

namespace dos {
class Drives;
}
namespace kit {
class Kit;
class PullDownMenu;
}

namespace kestrel {

// How loading a menu for the grid editor ended.
enum class LoadOutcome {
  Loaded,
  Missing,    // no menu file of that name
  NotLoaded,  // Esc at the save question, the selector cancelled, or a read failure already shown
};

struct GridEditorCalls {
  // Loads the named menu (an empty name: one chosen in the file selector)
  // after the save question. A load leaves the name the left menu was
  // saved under in the document's previousFileName.
  std::function<LoadOutcome(const std::string& name)> loadMenu;
  // The save question for the current menu at a column and row; false
  // when it was answered with Esc.
  std::function<bool(int x, int y)> askSaveMenu;
  std::function<void()> runShell;
  // F5 and F6: the file the entry names in the sysop's ASCII or ANSI
  // editor, the command line confirmed first.
  std::function<void(const MenuEntry& entry, uint8_t functionKey)> editRelatedFile;
  // F7: the menu checker over every menu of the menu directory, as the
  // menus are on disk; 0, or the error of CheckMenus (check/MenuCheck.h).
  std::function<dos::DosError(std::vector<Finding>& findings)> checkMenus;
};

struct GridEditor {
  kit::Kit& kit;
  OpenMenu& menu;  // its text lines travel with cut and pasted entries
  GridView& view;
  MenuStack& stack;
  EntryClipboard& clipboard;
  kit::PullDownMenu& typePicker;
  const BoardList& boards;
  const FileAreaList& fileAreas;
  dos::Drives& drives;
  std::string homeDirectory;
  const HelpImageStore& help;
  GridEditorCalls calls;

  Grid AsGrid() { return Grid{kit, menu, view}; }
};

}  // namespace kestrel
