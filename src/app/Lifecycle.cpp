#include "app/Lifecycle.h"

#include <exception>
#include <string>

#include "app/App.h"
#include "app/CurrentMenu.h"
#include "app/Dispatch.h"
#include "app/GlobalCommands.h"
#include "app/HelpScreens.h"
#include "app/MainMenu.h"
#include "app/Termination.h"
#include "ui/Utilities.h"
#include "config/SetupDialog.h"
#include "dos/File.h"
#include "editor/GridDisplay.h"
#include "menu/MenuCommands.h"
#include "menu/TypePicker.h"
#include "text/TextScreen.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

// What happens after a command: false to go on with the next turn.
bool QuitTest(App& app, CommandCode code) {
  MenuDocument& doc = app.document;
  if (code != 62 && !app.state.quitRequested) return false;
  if (doc.saved || app.state.quitRequested) return true;

  char answer = AskChoice(app.kit, 7, 15, "Save menu " + doc.previousFileName + " (Y/N)", YesNoEsc);
  if (answer == 27) return false;
  if (answer == 'N' || answer == 'n') return true;
  if (Contains(doc.fileName, "NONAME")) {
    doc.fileName = "NONAME.MNU";
    std::string typed = InputLine(app.kit, true, 7, 15, 25, "Save Name", doc.fileName, FileNameInput);
    if (IsCancelled(typed)) return false;
    doc.fileName = ForceExtension(typed, "MNU");
  }
  doc.previousFileName = doc.fileName;
  return SaveMenuUnder(app, doc.fileName);
}

}  // namespace

void StartUp(App& app) {
  kit::Kit& kit = app.kit;
  InitGlobalOperations(app);
  app.state.monochrome = kit.monochrome;
  if (kit.mouse.present) {
    if (app.state.monochrome)
      kit.mouse.SetPointerLook(false, ' ', 0xF0);
    else
      kit.mouse.SetPointerLook(true, ' ', 0x2F);
    app.mainMenu.mouse = true;
  }

  app.state.homeDirectory = app.drives.CurrentDirectory();
  ChangeDirectory(app.drives, app.state.homeDirectory);

  app.helpImages = LoadHelpImages();
  ShowHelpScreen(app, app.helpImages, TitleScreen);
  SetCursorLines(app.kit, 32, 0);

  ClearTextLines(app.textScreen);
  app.state.quitRequested = false;
  app.menuStack.depth = 0;
  app.grid.forceRedraw = false;
  app.state.simulationLevel = 64000;
  app.textScreen.textFileName.clear();
  app.textScreen.colourFileName.clear();
  app.grid.flagsEditMode = true;

  BuildMainMenu(app);
  BuildTypePicker(app.typePicker);

  app.grid.lastDrawnTop = -1;
  app.document.saved = true;
  app.document.fileName = "NONAME.MNU";
  SetTextColours(app.kit, 15, 0);
  SetCursorLines(app.kit, 32, 0);
  app.document.previousFileName.clear();
  ClearCurrentMenu(app);
  kit.screen.SetWindow(kit::WholeScreen);
  app.grid.currentRow = 1;
  app.grid.topRow = 1;
  app.grid.currentColumn = 1;

  LoadSettingsAtStartup(app);
  RelabelSwitchItems(app);
  ChangeDirectory(app.drives, app.bbs.menuPath);

  std::string name = !app.parameters.empty() ? ForceExtension(app.parameters.front(), "MNU")
                                             : app.settings.firstMenu + ".mnu";
  if (!dos::FileExists(app.drives, name)) {
    DrawGridFrame(app);
    RedrawVisibleRows(app);
  } else {
    LoadMenu(app, false, name);
  }
  app.state.currentCommand = 255;
  ShowMouse(app.kit);
}

void MainLoop(App& app) {
  for (;;) {
    CommandCode code = app.state.currentCommand == 255 ? 21 : RunMainMenu(app);
    app.state.currentCommand = code;
    app.document.previousFileName = app.document.fileName;
    DispatchCommand(app, code);
    if (QuitTest(app, code)) ShutDown(app);
  }
}

void ShutDown(App& app) {
  kit::Screen& screen = app.kit.screen;
  screen.SetWindow(kit::WholeScreen);
  SetTextColours(app.kit, 15, 0);
  screen.ClearWindow();
  SetCursorLines(app.kit, 6, 7);
  ChangeDirectory(app.drives, app.state.homeDirectory);
  throw Termination{0};
}

int ExitHandler(App& app, int exitCode) {
  kit::Kit& kit = app.kit;
  while (!kit.windows.Empty()) kit.windows.EraseTop(kit.screen);
  kit.screen.SetWindow(kit::WholeScreen);
  SetTextColours(app.kit, 15, 0);
  kit.screen.ClearWindow();
  ChangeDirectory(app.drives, app.state.homeDirectory);
  ShowHelpScreen(app, app.helpImages, ClosingScreen);
  kit.screen.SetWindow(kit::WholeScreen);
  SetTextColours(app.kit, 7, 0);  // as the closing screen leaves them
  kit.screen.SetCursorPosition(1, 22);
  if (exitCode > 0) {
    kit.screen.Write("Error Code : " + std::to_string(exitCode));
    kit.screen.NewLine();
  }
  for (const std::string& message : app.closingMessages) {
    kit.screen.Write(message);
    kit.screen.NewLine();
  }
  SetCursorLines(app.kit, 6, 7);
  kit.Present();
  return exitCode;
}

int RunKestrel(App& app) {
  int exitCode = 0;
  try {
    StartUp(app);
    MainLoop(app);
  } catch (const Termination& end) {
    exitCode = end.exitCode;
  }
  return ExitHandler(app, exitCode);
}

}  // namespace kestrel
