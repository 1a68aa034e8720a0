// KESTREL.CTL on disk.
#pragma once

namespace kestrel {

struct App;

// Reads KESTREL.CTL from the current directory into app.settings and sets
// the working switches from it (backupMode, manualMode and the grid's
// flagsEditMode; only an uppercase 'Y' is on). False, with nothing
// changed, when the file is missing, cannot be read or is shorter than one
// record; a longer file is read by its first record.
bool ReadSettingsFile(App& app);

// Writes app.settings as KESTREL.CTL in the home directory, replacing the
// old file only once the new one is complete. A failure ends Kestrel with
// its error number.
void WriteSettings(App& app);

}  // namespace kestrel
