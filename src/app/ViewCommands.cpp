#include "app/ViewCommands.h"

#include "app/App.h"
#include "app/SecurityLevel.h"
#include "app/SaveQuestion.h"
#include "dos/Drives.h"
#include "kit/ColoursAndCursor.h"
#include "kit/Input.h"
#include "kit/ModalScope.h"
#include "print/PrinterDumps.h"
#include "simulation/Simulation.h"
#include "text/ExternalEditors.h"
#include "text/RelatedFiles.h"
#include "text/TextViewer.h"
#include "ui/Dialogs.h"
#include "ui/FileSelector.h"

namespace kestrel {

namespace {

constexpr uint8_t WhiteOnBlack = 0x0F;

std::string_view DisplayExtension(bool ansi) { return ansi ? ".ANS" : ".ASC"; }

// The bar goes: the main loop shows it anew after an external program.
void AfterExternalProgram(App& app) { app.menuBar.Erase(app.kit); }

}  // namespace

void ViewTextFileCommand(App& app) {
  kit::Kit& kit = app.kit;
  // A text directory that is not there leaves the listing where we are; the
  // sysop sees what is listed and views only what is chosen there.
  dos::IgnoreError(ChangeDirectory(app.drives, app.bbs.textPath));
  std::optional<FileSelection> chosen = FileSelector(kit, app.drives, "*.a??", false);
  if (!chosen) return;
  kit::ModalScope screen(kit, kit::PlainWindow(kit::WholeScreen, WhiteOnBlack), {.dropLastClick = true});
  kit.screen.ClearWindow();
  SetTextColours(kit, 15, 0);
  BrowseTextFile(kit, app.drives, app.bbs.textPath, chosen->path);
  kit::DiscardKeys(kit);
}

void RunRelatedAnsiEditorCommand(App& app) {
  RunRelatedAnsiEditor(app.kit, app.drives, app.settings, app.bbs.textPath, app.openMenu.Document());
  AfterExternalProgram(app);
}

void RunRelatedAsciiEditorCommand(App& app) {
  RunRelatedAsciiEditor(app.kit, app.drives, app.settings, app.bbs.textPath, app.openMenu.Document());
  AfterExternalProgram(app);
}

void RunAsciiEditorCommand(App& app) {
  RunAsciiEditor(app.kit, app.drives, app.settings, app.bbs.textPath);
  AfterExternalProgram(app);
}

void SimulateTextCommand(App& app, CommandCode code) {
  if (!AskSecurityLevel(app, code)) return;
  kit::Kit& kit = app.kit;
  kit::ModalScope screen(kit, kit::PlainWindow(kit::WholeScreen, WhiteOnBlack), {.hidePointer = false});
  SetCursorLines(kit, 6, 7);
  MenuScreenResult shown = ShowMenuScreen(kit, app.drives, app.bbs.textPath, app.openMenu.Document(), app.openMenu.Text(),
                                          app.state.simulationLevel, DisplayExtension(code == CommandCode::SimulateTextAnsi));
  // A screen that ended without the prompt stays until the sysop has seen it.
  if (shown.key == NoKey) {
    kit::WaitForKeyOrClick(kit);
    kit::DiscardKeys(kit);
  }
  SetCursorLines(kit, 32, 0);
}

void SimulateBbsCommand(App& app, CommandCode code) {
  if (!AskSecurityLevel(app, code)) return;
  const bool ansi = code == CommandCode::SimulateBbsAnsi;
  SetCursorLines(app.kit, 6, 7);
  dos::IgnoreError(ChangeDirectory(app.drives, app.bbs.menuPath));  // the walk enters it itself
  if (AskSaveMenu(app, app.openMenu.Document().fileName, 29, ansi ? 12 : 13)) {
    // The walk reads the menus into its own document: the edited menu stays
    // as it is, saved or not.
    WalkFailure failure = SimulateBbs(app.kit, app.drives, app.bbs, app.settings.firstMenu,
                                      app.state.simulationLevel, DisplayExtension(ansi));
    if (failure.error != 0) ShowFileError(app.kit, failure.file, failure.error);
  }
  SetCursorLines(app.kit, 32, 0);
}

void PrintMenuTableCommand(App& app) { PrintMenuTable(app.kit, app.printer, app.openMenu.Document()); }

void PrintTextScreenCommand(App& app) { PrintTextScreen(app.kit, app.printer, app.openMenu.Document(), app.openMenu.Text()); }

void PrintRelatedTextsCommand(App& app) {
  PrintRelatedTexts(app.kit, app.drives, app.printer, app.bbs.textPath, app.openMenu.Document());
}

void EditRelatedFileCommand(App& app, const MenuEntry& entry, uint8_t functionKey) {
  EditRelatedFile(app.kit, app.drives, app.settings, app.fileAreas, app.state.homeDirectory, app.bbs.textPath,
                  entry, functionKey);
}

}  // namespace kestrel
