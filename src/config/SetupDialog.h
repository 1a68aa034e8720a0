// Loading the settings with the BBS configuration, and the Setup dialog.
#pragma once

namespace kestrel {

struct App;

// At start-up: the settings and the BBS files, or the first-time dialog
// when KESTREL.CTL is missing.
void LoadSettingsAtStartup(App& app);
// Reads KESTREL.CTL, sets the working switches, reads the BBS files and
// relabels the switch items; the home directory stays current.
void ReadConfiguration(App& app);
// In first-time mode Esc ends Kestrel.
void RunSetupDialog(App& app, bool firstTime);

struct YesNoResult {
  char letter;
  bool escaped;
};
// The Y/N field at column 48 of a row.
YesNoResult EditYesNo(App& app, int row, char current);

}  // namespace kestrel
