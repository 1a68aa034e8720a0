#include "app/Configuration.h"

#include "app/App.h"
#include "app/MenuBar.h"
#include "app/Termination.h"
#include "config/ReadBbsConfiguration.h"
#include "config/SettingsFile.h"
#include "config/SetupDialog.h"
#include "dos/Drives.h"
#include "dos/Errors.h"
#include "dos/PathText.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr int MissingFileExit = 1;

std::string SettingsPath(const App& app) { return dos::PathIn(app.state.homeDirectory, SettingsFileName); }

void TakeSwitches(App& app) {
  app.settings.backupMode = app.settings.backupFlag == 'Y';
  app.settings.manualMode = app.settings.manualFlag == 'Y';
  SetGridLayout(app.grid, app.settings.flagsEditFlag == 'Y');
}

// The last words before Kestrel ends: on a clear screen, and kept for the
// closing screen.
[[noreturn]] void EndWithMessage(App& app, const std::string& message, int exitCode) {
  kit::Screen& screen = app.kit.screen;
  screen.SetWindow(kit::WholeScreen);
  screen.ClearWindow();
  screen.Write(message);
  screen.NewLine();
  screen.SetCursorShape(kit::CursorShape::Normal);
  app.closingMessages.push_back(message);
  throw Termination{exitCode};
}

// A settings file that cannot be read or written ends Kestrel, and the
// closing screen says which file and why.
void CheckSettingsFile(App& app, int error) {
  if (error == 0) return;
  app.closingMessages.push_back(dos::FileErrorText(SettingsPath(app), error));
  throw Termination{error};
}

}  // namespace

void LoadSettingsAtStartup(App& app) {
  // Start-up found home current a moment ago; KESTREL.CTL is named whole.
  dos::IgnoreError(ChangeDirectory(app.drives, app.state.homeDirectory));
  // Missing, unreadable or short: no settings, and the first-time dialog.
  if (ReadSettingsFile(app.drives, SettingsPath(app), app.settings) == 0) {
    TakeSwitches(app);
    LoadBbsConfiguration(app);
    RelabelSwitchItems(app);
    return;
  }
  app.settings = ProgramSettings{};
  RunSetupDialog(app, true);
}

void ReadConfiguration(App& app) {
  // KESTREL.CTL is named whole; a home that is gone fails its reading.
  dos::IgnoreError(ChangeDirectory(app.drives, app.state.homeDirectory));
  CheckSettingsFile(app, ReadSettingsFile(app.drives, SettingsPath(app), app.settings));
  TakeSwitches(app);
  LoadBbsConfiguration(app);
  // Home was entered above; the BBS files were read there.
  dos::IgnoreError(ChangeDirectory(app.drives, app.state.homeDirectory));
  RelabelSwitchItems(app);
}

void LoadBbsConfiguration(App& app) {
  BbsConfiguration read;
  BbsReadOutcome outcome = ReadBbsConfiguration(app.drives, read);
  if (!outcome.missingMessage.empty()) EndWithMessage(app, outcome.missingMessage, MissingFileExit);
  if (outcome.error) EndWithMessage(app, outcome.errorMessage, outcome.error);
  app.bbs = read.setup;
  app.boards = read.boards;
  app.fileAreas = read.fileAreas;
  app.levels = read.levels;
}

void WriteSettings(App& app) { CheckSettingsFile(app, WriteSettingsFile(app.drives, SettingsPath(app), app.settings)); }

void RunSetupDialog(App& app, bool firstTime) {
  bool completed = EditSettings(app.kit, app.settings);
  if (completed && firstTime) WriteSettings(app);
  // From the menu bar a menu may be unsaved: a settings file that cannot be
  // written is shown, and the read below brings back what it holds.
  if (completed && !firstTime) {
    if (int error = WriteSettingsFile(app.drives, SettingsPath(app), app.settings))
      ShowFileError(app.kit, SettingsFileName, error);
  }
  if (firstTime && !completed) {
    app.kit.screen.SetCursorPosition(1, 25);
    throw Termination{0};
  }
  // After Esc this brings back what the file holds, so an abandoned dialog
  // leaves no trace; the switches go back to their start-up values.
  ReadConfiguration(app);
}

}  // namespace kestrel
