#include "app/Lifecycle.h"

#include <exception>
#include <string>

#include "app/App.h"
#include "app/CurrentMenu.h"
#include "app/Dispatch.h"
#include "dos/Drives.h"
#include "dos/Errors.h"
#include "dos/PathText.h"
#include "help/HelpScreens.h"
#include "app/MenuBar.h"
#include "app/GlobalCommands.h"
#include "app/RescueFile.h"
#include "app/Termination.h"
#include "kit/ColoursAndCursor.h"
#include "app/Configuration.h"
#include "app/SaveQuestion.h"
#include "dos/File.h"
#include "editor/GridDisplay.h"
#include "app/FileCommands.h"
#include "menu/TypePicker.h"
#include "menu/TextScreen.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

// What happens after a command: true when Kestrel ends. The grid
// editor's quit key has asked its own question already.
bool QuitTest(App& app, CommandCode code) {
  if (code != CommandCode::Quit && !app.state.quitRequested) return false;
  if (app.state.quitRequested) return true;
  return AskToSaveMenu(app, app.openMenu.Document().previousFileName, 7, 15) != SaveAnswer::Cancelled;
}

// An unsaved menu into its rescue file, and where it went among the last
// words.
void KeepUnsavedMenu(App& app) {
  std::string kept = RescueUnsavedMenu(app);
  if (!kept.empty()) app.closingMessages.push_back(kept);
}

}  // namespace

void StartUp(App& app) {
  kit::Kit& kit = app.kit;
  InitGlobalOperations(app);
  if (kit.mouse.present) {
    if (kit.monochrome)
      kit.mouse.SetPointerLook(false, ' ', 0xF0);
    else
      kit.mouse.SetPointerLook(true, ' ', 0x2F);
    app.menuBar.mouse = true;
  }

  app.state.homeDirectory = app.drives.CurrentDirectory();
  dos::IgnoreError(ChangeDirectory(app.drives, app.state.homeDirectory));  // the directory we are in

  app.helpImages = LoadHelpImages();
  ShowHelpScreen(app.kit, app.helpImages, TitleScreen);
  app.kit.mouse.Show();  // the picture hid the pointer; the end of start-up shows it
  SetCursorLines(app.kit, 32, 0);

  app.state.quitRequested = false;
  app.menuStack.depth = 0;
  app.grid = GridView{};  // the first page, the flags layout until the settings say
  app.state.simulationLevel = 64000;

  BuildMenuBar(app);
  BuildTypePicker(app.typePicker);

  SetTextColours(app.kit, 15, 0);
  SetCursorLines(app.kit, 32, 0);
  ClearCurrentMenu(app);
  kit.screen.SetWindow(kit::WholeScreen);

  LoadSettingsAtStartup(app);
  RelabelSwitchItems(app);
  // A menu directory that is not there leaves us at home, and the first menu
  // is looked for by its whole path all the same.
  dos::IgnoreError(ChangeDirectory(app.drives, app.bbs.menuPath));

  std::string name = !app.parameters.empty() ? dos::ForceExtension(app.parameters.front(), "MNU")
                                             : app.settings.firstMenu + ".mnu";
  if (!LoadMenu(app, false, name)) {
    Grid grid = GridOf(app);
    DrawGridFrame(grid);
    RedrawVisibleRows(grid);
  }
  OfferRescuedMenus(app);
  app.state.currentCommand = CommandCode::Start;
  app.kit.mouse.Show();
}

void MainLoop(App& app) {
  for (;;) {
    CommandCode code = app.state.currentCommand == CommandCode::Start ? CommandCode::Edit : RunMenuBar(app);
    app.state.currentCommand = code;
    app.openMenu.SetPreviousFileName(app.openMenu.Document().fileName);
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
  dos::IgnoreError(ChangeDirectory(app.drives, app.state.homeDirectory));  // Kestrel ends: nothing is left to do there
  throw Termination{0};
}

int ExitHandler(App& app, int exitCode) {
  kit::Kit& kit = app.kit;
  // A failure that ends Kestrel (a BBS file gone when Setup reads them
  // again, say) keeps an unsaved menu as a hang-up does, beside its file.
  if (exitCode > 0) KeepUnsavedMenu(app);
  while (!kit.windows.Empty()) kit.windows.EraseTop(kit.screen);
  kit.screen.SetWindow(kit::WholeScreen);
  SetTextColours(app.kit, 15, 0);
  kit.screen.ClearWindow();
  dos::IgnoreError(ChangeDirectory(app.drives, app.state.homeDirectory));  // on the way out: nothing is done there
  ShowHelpScreen(app.kit, app.helpImages, ClosingScreen);
  kit.screen.SetWindow(kit::WholeScreen);
  SetTextColours(app.kit, 7, 0);  // as the closing screen leaves them
  kit.screen.SetCursorPosition(1, 22);
  if (exitCode > 0) {
    // A DOS error number with its meaning; 1 (a BBS file missing) and 255
    // have none, and their messages follow.
    kit.screen.Write(dos::HasMeaning(exitCode) ? dos::ErrorCodeText(exitCode) : "Error Code : " + std::to_string(exitCode));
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
  } catch (const kit::HangUp& end) {
    // No one is there to answer a question: what is unsaved is kept as it
    // is, and Kestrel ends by the signal, without its closing screen.
    KeepUnsavedMenu(app);
    app.endingSignal = end.signal;
    return 128 + end.signal;
  }
  return ExitHandler(app, exitCode);
}

}  // namespace kestrel
