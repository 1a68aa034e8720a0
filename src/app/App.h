// Everything program-wide, in one place that the program and each test
// create: the kit, the DOS drives and the state of every part.
#pragma once

#include <string>
#include <vector>

#include "help/HelpImages.h"
#include "app/ProgramState.h"
#include "config/BbsConfig.h"
#include "config/Settings.h"
#include "dos/Drives.h"
#include "dos/Printer.h"
#include "editor/EntryClipboard.h"
#include "editor/Grid.h"
#include "editor/GridView.h"
#include "editor/MenuStack.h"
#include "editor/ReplaceMemory.h"
#include "global/GlobalCommands.h"
#include "kit/Kit.h"
#include "kit/PullDownMenu.h"
#include "menu/OpenMenu.h"

namespace kestrel {

struct App {
  App(kit::Kit& k, dos::Drives& d) : kit(k), drives(d) {}

  kit::Kit& kit;
  dos::Drives& drives;
  std::vector<std::string> parameters;  // command-line parameters after the options
  dos::Printer printer{"LPT1"};

  ProgramState state;
  OpenMenu openMenu;  // the menu being edited, its text screen and its history
  EntryClipboard clipboard;  // entries copied or cut, kept from menu to menu
  GridView grid;
  MenuStack menuStack;
  ReplaceMemory replaceMemory;  // what the replace commands used last
  ProgramSettings settings;
  BbsSetup bbs;
  BoardList boards;
  FileAreaList fileAreas;
  SecurityLevelTable levels;
  kit::PullDownMenu menuBar;
  kit::PullDownMenu typePicker;
  GlobalState global;  // the Global menu's patterns and wildcards
  HelpImageStore helpImages;  // readable once start-up has loaded them

  // Messages written just before Kestrel ends, repeated below the closing
  // screen so that they stay readable after the terminal is restored.
  std::vector<std::string> closingMessages;
  // The signal of a hang-up or a request to end (SIGTERM, SIGINT, SIGQUIT)
  // that ended the run.
  int endingSignal = 0;
};

// The grid as the program draws it: over the menu being edited.
inline Grid GridOf(App& app) { return Grid{app.kit, app.openMenu, app.grid}; }

}  // namespace kestrel
