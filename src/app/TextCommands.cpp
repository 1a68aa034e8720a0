/*
 * Connects the text screen commands to the open menu. The import, export, clear and prompt
 * commands go through the menu's Change, whose callback gets the document and text to work on and
 * returns whether they count as changed. The text editor is instead given the open menu itself,
 * with callbacks for preview and help.
 */
#include "app/TextCommands.h"

#include "app/App.h"
#include "help/HelpScreens.h"
#include "simulation/Simulation.h"
#include "text/PromptCommands.h"
#include "text/TextEditor.h"
#include "text/TextFileCommands.h"
#include "ui/Dialogs.h"

namespace kestrel {

void TextEditCommand(App& app) {
  // The callbacks hold app by reference and read the menu when called, so a preview shows the text
  // as it stands then. The level comes from the editor with each call, not from the program state.
  TextEditorServices services{
      .preview =
          [&app](uint16_t level) {
            ShowMenuScreen(app.kit, app.drives, app.bbs.textPath, app.openMenu.Document(), app.openMenu.Text(), level,
                           ".ANS");
          },
      .showHelp = [&app] { ShowHelpScreen(app.kit, app.helpImages, TextHelpScreen); },
  };
  EditTextScreen(app.kit, app.openMenu, app.levels, app.state.simulationLevel, services);
}

namespace {

// A file taken counts as a change; one that cannot be read is shown and
// left, and the menu in memory stays.
void Import(App& app, ImportOutcome (*import)(kit::Kit&, dos::Drives&, std::string_view, TextScreen&)) {
  // Declared outside the callback because Change is told only whether a file was taken; the error
  // and file name are needed after it returns.
  ImportOutcome outcome;
  app.openMenu.Change([&](MenuDocument&, TextScreen& text) {
    outcome = import(app.kit, app.drives, app.bbs.textPath, text);
    return outcome.taken;
  });
  if (outcome.error) ShowFileError(app.kit, outcome.file, outcome.error);
}

// An export changes nothing of the menu but the name it remembers.
void Export(App& app, void (*exportFile)(kit::Kit&, dos::Drives&, std::string_view, TextScreen&)) {
  app.openMenu.Change([&](MenuDocument&, TextScreen& text) {
    exportFile(app.kit, app.drives, app.bbs.textPath, text);
    // Returning false keeps an export from marking the menu unsaved, even though the text screen
    // is passed in writable.
    return false;
  });
}

}  // namespace

void ImportTextCommand(App& app) { Import(app, ImportTextFile); }
void ImportColourCommand(App& app) { Import(app, ImportColourFile); }
void ExportTextCommand(App& app) { Export(app, ExportTextFile); }
void ExportColourCommand(App& app) { Export(app, ExportColourFile); }
void ClearTextCommand(App& app) {
  // ClearText itself decides whether this was a change.
  app.openMenu.Change([&](MenuDocument&, TextScreen& text) { return ClearText(app.kit, text); });
}
void PromptLineCommand(App& app) {
  // Only the header is handed on, so the rest of the document is out of the prompt editor's reach.
  app.openMenu.Change([&](MenuDocument& menu, TextScreen&) { return EditPromptLine(app.kit, menu.header); });
}
void PromptColoursCommand(App& app) {
  app.openMenu.Change([&](MenuDocument& menu, TextScreen&) { return EditPromptColours(app.kit, menu.header); });
}

}  // namespace kestrel
