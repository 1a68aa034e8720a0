#include "app/TextCommands.h"

#include "app/App.h"
#include "app/MenuSteps.h"
#include "help/HelpScreens.h"
#include "simulation/Simulation.h"
#include "text/PromptCommands.h"
#include "text/TextEditor.h"
#include "text/TextFileCommands.h"
#include "ui/Dialogs.h"

namespace kestrel {

void TextEditCommand(App& app) {
  TextEditorServices services{
      .preview =
          [&app](uint16_t level) {
            ShowMenuScreen(app.kit, app.drives, app.bbs.textPath, app.document, app.textScreen, level, ".ANS");
          },
      .showHelp = [&app] { ShowHelpScreen(app.kit, app.helpImages, TextHelpScreen); },
  };
  EditTextScreen(app.kit, app.textScreen, app.document, app.history, app.levels, app.state.simulationLevel,
                 services);
}

// A file that cannot be read is shown and left; the menu in memory stays.
void ImportTextCommand(App& app) {
  int error = 0;
  AsOneStep(app, [&] { error = ImportTextFile(app.kit, app.drives, app.bbs.textPath, app.textScreen, app.document); });
  if (error) ShowErrorCode(app.kit, error);
}

void ImportColourCommand(App& app) {
  int error = 0;
  AsOneStep(app,
            [&] { error = ImportColourFile(app.kit, app.drives, app.bbs.textPath, app.textScreen, app.document); });
  if (error) ShowErrorCode(app.kit, error);
}

void ExportTextCommand(App& app) { ExportTextFile(app.kit, app.drives, app.bbs.textPath, app.textScreen); }
void ExportColourCommand(App& app) { ExportColourFile(app.kit, app.drives, app.bbs.textPath, app.textScreen); }
void ClearTextCommand(App& app) {
  AsOneStep(app, [&] { ClearText(app.kit, app.textScreen, app.document); });
}
void PromptLineCommand(App& app) {
  AsOneStep(app, [&] { EditPromptLine(app.kit, app.document); });
}
void PromptColoursCommand(App& app) {
  AsOneStep(app, [&] { EditPromptColours(app.kit, app.document); });
}

}  // namespace kestrel
