// The settings and the BBS configuration as the program loads them: at
// start-up, after Setup, and where a failure ends Kestrel.
#pragma once

namespace kestrel {

struct App;

// At start-up: the settings and the BBS files, or the first-time dialog
// when KESTREL.CTL is missing, unreadable or short.
void LoadSettingsAtStartup(App& app);
// Reads KESTREL.CTL (a failure ends Kestrel), sets the working switches and
// the grid's layout, reads the BBS files and relabels the switch items;
// the home directory stays current.
void ReadConfiguration(App& app);
// Reads the four BBS files into the program's tables. A missing file ends
// Kestrel with its message and exit code 1; a file shorter than its block
// with error 100.
void LoadBbsConfiguration(App& app);
// Writes the settings into the home directory; a failure ends Kestrel.
void WriteSettings(App& app);
// The Setup dialog; in first-time mode Esc ends Kestrel, and so does a
// settings file that cannot be written. From the menu bar that failure is
// shown and Kestrel goes on with the settings the file holds.
void RunSetupDialog(App& app, bool firstTime);

}  // namespace kestrel
